// The database view: creation, opening, the commands the main window runs on it,
// activation and closing.

#include "app/views/BaseView.h"
#include "pictures/SaneSession.h"
#include "ui_BaseView.h"

#include "app/widgets/DbComboBox.h"
#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/widgets/DpiScaling.h"
#include "app/views/FramePicturePanel.h"
#include "app/Help.h"
#include "app/ChildHost.h"
#include "app/WindowFrame.h"
#include "app/views/Download.h"
#include "db/Database.h"
#include "db/DatabaseErrors.h"
#include "db/FramesModel.h"
#include "db/RollsModel.h"
#include "settings/Settings.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>

namespace {

// Design width of each list beside its detail panel, at 96 dots per inch.
constexpr int kRollListDesignWidth = 320;
constexpr int kFrameListDesignWidth = 320;

}  // namespace

TBaseView::TBaseView(ChildHost* host)
    : DatabaseWindow(host)
    , m_database(std::make_unique<Database>())
    , m_download(std::make_unique<Download>(*m_database))
{
    setObjectName(QStringLiteral("BaseView"));
    setProperty("helpContext", helpcontext::DatabaseView);
    // 1. State: see the member initialisers; CanClose is true.
    // A row being removed moves the list's current row while the table is between its two
    // signals; the view's selection handlers must not act on that move. Connected before
    // the models, so this runs before the lists hear of the removal.
    for (DbTable* table : {&m_database->rolls(), &m_database->frames()})
        connect(table, &DbTable::rowAboutToBeRemoved, this, [table] { table->disableControls(); });
    m_rollsModel = new RollsModel(m_database->rolls(), this);
    m_framesModel = new FramesModel(m_database->frames(), this);
    createRollFilter();
    for (DbTable* table : {&m_database->rolls(), &m_database->frames()})
        connect(table, &DbTable::rowRemoved, this, [table] { table->enableControls(); });
    dsRolls = new DataSource(this);
    dsRolls->setObjectName(QStringLiteral("dsRolls"));
    dsFrames = new DataSource(this);
    dsFrames->setObjectName(QStringLiteral("dsFrames"));

    // 2. The panels; the download panel stays hidden until a download runs.
    buildLayout();
    // 3. Column layouts and the roll panel's height.
    loadLayoutSettings();
    // 4. Design widths and the full column sets.
    m_rollPane->keepDesignedLayout(DpiScaled(this, kRollListDesignWidth));
    m_framePane->keepDesignedLayout(DpiScaled(this, kFrameListDesignWidth));
    // 5. Toggling from the opposite brings each list to its setting.
    Settings& settings = host->settings();
    m_rollPane->initDetails(settings.readViewRollDetails());
    m_framePane->initDetails(settings.readViewFrameDetails());
    // 6. and 7. List widths, window position and state.
    placeWindow();
    // 8. The picture area.
    m_picturePanel->layOut();
    // 9. The tables' events and the data sources.
    connectTables();
    connectDownload();
    // The scanners, as far as they are known yet.
    setSaneSession(SaneSession::program());
    // 10. Which fields may be edited.
    EditAllFields = settings.readCanEditAllFields();
    ApplyEditPermission();
}

TBaseView::~TBaseView()
{
    stopBackgroundWork();
    // The tables go before the child widgets: nothing may answer their last signals.
    m_database->rolls().disconnect(this);
    m_database->frames().disconnect(this);
    lvRolls->selectionModel()->disconnect(this);
    lvFrames->selectionModel()->disconnect(this);
    dsRolls->setTable(nullptr);
    dsFrames->setTable(nullptr);
    m_database.reset();
}

void TBaseView::loadLayoutSettings()
{
    const Settings& settings = host()->settings();
    m_rollPane->loadColumnLayout(settings);
    m_framePane->loadColumnLayout(settings);
    const int top = settings.readTopPanel();
    m_pendingTopPanel = top > 0 ? DpiScaled(this, top) : DpiScaled(this, 174);
    Splitter->setSizes({m_pendingTopPanel, std::max(Splitter->sizes().value(1), BottomPanel->minimumHeight())});
}

void TBaseView::placeWindow()
{
    const Settings& settings = host()->settings();
    if (const std::optional<WindowRect> rect = settings.readDatabaseRect()) {
        WindowFrame::Place(this, QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    } else {
        // Below the main window's frame, across the rest of its screen's work area.
        const QWidget* owner = host()->ownerWindow();
        QScreen* screen = owner->screen();
        const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const int top = WindowFrame::OuterRect(owner).bottom() + 1;
        WindowFrame::Place(this, QRect(work.left(), top, work.width(), work.bottom() + 1 - top));
    }
    m_rollPane->placeList(settings.readLvRollsWidth());
    m_framePane->placeList(settings.readLvFramesWidth());
    setWindowState(settings.readMaximized() ? (windowState() | Qt::WindowMaximized)
                                            : (windowState() & ~Qt::WindowMaximized));
}

void TBaseView::connectTables()
{
    DbTable& rolls = m_database->rolls();
    DbTable& frames = m_database->frames();
    connect(&rolls, &DbTable::afterOpen, this, &TBaseView::UpdateRollListView);
    connect(&rolls, &DbTable::afterRefresh, this, &TBaseView::UpdateRollListView);
    connect(&rolls, &DbTable::afterScroll, this, &TBaseView::RollTableAfterScroll);
    connect(&frames, &DbTable::afterOpen, this, &TBaseView::UpdateFrameListView);
    connect(&frames, &DbTable::afterRefresh, this, &TBaseView::UpdateFrameListView);
    connect(&frames, &DbTable::afterScroll, this, &TBaseView::FrameTableAfterScroll);
    dsRolls->setTable(&rolls);
    dsFrames->setTable(&frames);

    connect(lvRolls->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TBaseView::lvRollsSelectItem);
    connect(lvFrames->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TBaseView::lvFramesSelectItem);
    m_rollPane->watchListResizes();
    m_framePane->watchListResizes();
    connect(edtRollFilter, &QLineEdit::textChanged, this, &TBaseView::applyRollFilter);
    connectArchiveChanges();

    for (DbLineEdit* edit : {dbeISO, dbePhotographer})
        connect(edit, &DbLineEdit::changed, this, [this, edit] { RollDataChanged(edit); });
    connect(dbmRollComment, &DbPlainTextEdit::changed, this, [this] { RollDataChanged(dbmRollComment); });
    connect(dbdtpRoll, &DbDateEdit::changed, this, [this] { RollDataChanged(dbdtpRoll); });
    connect(dbdtpRoll, &DbDateEdit::closeUp, this, &TBaseView::dbdtpRollCloseUp);
    for (DbLineEdit* edit : {dbeShutterSpeed, dbeAperture, dbeLens, dbeFocal, dbeMaxAperture,
                          dbeExposureValueDiff, dbeExposureComp, dbeFlashComp, dbePicture})
        connect(edit, &DbLineEdit::changed, this, [this, edit] { FrameDataChanged(edit); });
    for (DbComboBox* combo : {dbcbExposureMode, dbcbMeterMode, dbcbFlashType, dbcbFlashMode})
        connect(combo, &DbComboBox::changed, this, [this, combo] { FrameDataChanged(combo); });
    connect(dbmFrameComment, &DbPlainTextEdit::changed, this, [this] { FrameDataChanged(dbmFrameComment); });
    connect(dbdtpFrame, &DbDateEdit::changed, this, [this] { FrameDataChanged(dbdtpFrame); });
    connect(dbdtpFrame, &DbDateEdit::closeUp, this, &TBaseView::dbdtpFrameCloseUp);
    for (DbPlainTextEdit* memo : {dbmRollComment, dbmFrameComment})
        connect(memo, &DbPlainTextEdit::textDropped, this, [this, memo](const QString& text) { commentDropped(memo, text); });
    connect(btnSelectFile, &QToolButton::clicked, this, &TBaseView::ChoosePictureFile);
    connect(btnCancelShootingDataDownload, &QAbstractButton::clicked, this, &TBaseView::CancelDownload);
}

bool TBaseView::OpenDatabase()
{
    m_database->FileName = FileName;
    bool opened = false;
    try {
        opened = m_database->OpenDatabase(DbAccess::ReadWrite);
    } catch (const EDatabaseReadOnly&) {
        // Set first, so that the tables' open events never start an edit.
        setReadOnly(true);
        opened = m_database->OpenDatabase(DbAccess::ReadOnly);
    }
    if (!opened) {
        setReadOnly(false);
        return false;
    }
    m_opened = true;
    updateCaption();
    m_statusReadOnly->setVisible(m_readOnly);
    ApplyEditPermission();
    return true;
}

void TBaseView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_rollPane->setReadOnly(readOnly);
    m_framePane->setReadOnly(readOnly);
}

void TBaseView::updateCaption()
{
    const QString name = QFileInfo(FileName).completeBaseName();
    setWindowTitle(m_readOnly ? tr("%1 (read-only)").arg(name) : name);
    m_statusReadOnly->setText(m_readOnly ? tr("Read-only: the file or its folder cannot be written") : QString());
}

void TBaseView::ApplyEditPermission()
{
    const bool all = EditAllFields && !m_readOnly;
    for (DbLineEdit* edit : {dbeISO, dbeShutterSpeed, dbeAperture, dbeLens, dbeFocal, dbeMaxAperture,
                          dbeExposureValueDiff, dbeExposureComp, dbeFlashComp}) {
        edit->setReadOnlyField(!all);
        edit->setFocusPolicy(all ? Qt::StrongFocus : Qt::ClickFocus);
        edit->deselect();
    }
    for (DbComboBox* combo : {dbcbExposureMode, dbcbMeterMode, dbcbFlashType, dbcbFlashMode}) {
        combo->setReadOnlyField(!all);
        combo->setFocusPolicy(all ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // A file that cannot be written offers no edit at all.
    dbePhotographer->setReadOnlyField(m_readOnly);
    dbdtpRoll->setReadOnlyField(m_readOnly);
    dbmRollComment->setReadOnlyField(m_readOnly);
    dbdtpFrame->setReadOnlyField(m_readOnly);
    dbmFrameComment->setReadOnlyField(m_readOnly);
    dbePicture->setReadOnlyField(m_readOnly);
    dbmRollComment->setAcceptDrops(!m_readOnly);
    dbmFrameComment->setAcceptDrops(!m_readOnly);
    pnlFrame->setAcceptDrops(!m_readOnly);
    btnSelectFile->setEnabled(!m_readOnly && !m_database->frames().isEmpty());
}

void TBaseView::FormActivate()
{
    // A report run takes the active view's tables when it starts, so the report data
    // follow the activation without a binding of their own.
    const bool canEdit = host()->settings().readCanEditAllFields();
    if (canEdit != EditAllFields) {
        EditAllFields = canEdit;
        ApplyEditPermission();
    }
}

DbTable* TBaseView::rollTable() const
{
    return m_opened && m_database->rolls().isOpen() ? &m_database->rolls() : nullptr;
}

DbTable* TBaseView::frameTable() const
{
    return m_opened && m_database->frames().isOpen() ? &m_database->frames() : nullptr;
}

void TBaseView::SuspendDataSets()
{
    m_database->rolls().beginQuiet();
    m_database->frames().beginQuiet();
}

void TBaseView::ResumeDataSets()
{
    DbTable& rolls = m_database->rolls();
    DbTable& frames = m_database->frames();
    rolls.endQuiet();
    frames.endQuiet();
    // The walk may have left the tables elsewhere: the lists and the edit state follow.
    if (!rolls.isQuiet() && !frames.isQuiet() && rolls.isOpen()) {
        m_rollPane->syncSelection();
        m_framePane->syncSelection();
        m_rollPane->enterEditState();
        m_framePane->enterEditState();
    }
}

ChildCommandState TBaseView::CommandState(ChildCommand command) const
{
    using S = ChildCommandState;
    const bool busy = Adding() || Downloading();
    const bool noRolls = !m_opened || m_database->rolls().isEmpty();
    const int frames = m_opened ? m_database->frames().rowCount() : 0;
    const auto enabledUnless = [](bool disabled) { return disabled ? S::Disabled : S::Enabled; };
    switch (command) {
    case ChildCommand::Copy:
    case ChildCommand::Print:
    case ChildCommand::PrintPreview:
    case ChildCommand::Export:
        return enabledUnless(noRolls || busy);
    case ChildCommand::Import:
    case ChildCommand::DownloadShootingData:
        return enabledUnless(busy || m_readOnly);
    case ChildCommand::ViewRollDetails:
        return busy ? S::Disabled : RollDetailsVisible() ? S::Checked : S::Enabled;
    case ChildCommand::ViewFrameDetails:
        return busy ? S::Disabled : FrameDetailsVisible() ? S::Checked : S::Enabled;
    case ChildCommand::AddImageFile:
        return enabledUnless(frames == 0 || busy || m_readOnly);
    case ChildCommand::AddImageBatch:
        return enabledUnless(frames < 2 || busy || m_readOnly);
    case ChildCommand::AddImageTWAIN:
        return TWAINAvailable() ? enabledUnless(frames == 0 || busy || m_readOnly) : S::NotOffered;
    case ChildCommand::AddImageWIA:
        return WIAAvailable() ? enabledUnless(frames == 0 || busy || m_readOnly) : S::NotOffered;
    case ChildCommand::DeleteRoll:
    case ChildCommand::DeleteFrame:
        return deleteCommandState(command);
    }
    return DatabaseWindow::CommandState(command);
}

void TBaseView::ExecuteCommand(ChildCommand command)
{
    const ChildCommandState state = CommandState(command);
    // A download asked for while busy is answered by StartDownload itself: it tells why
    // it cannot run while adding.
    const bool answersItself = command == ChildCommand::DownloadShootingData;
    if (!answersItself && state != ChildCommandState::Enabled && state != ChildCommandState::Checked)
        return;
    switch (command) {
    case ChildCommand::Copy: CopyToClipboard(); break;
    case ChildCommand::Print:
    case ChildCommand::PrintPreview: break;  // the main window runs the reports
    case ChildCommand::Import: ImportFiles(); break;
    case ChildCommand::Export: OpenExportWindow(); break;
    case ChildCommand::DownloadShootingData: StartDownload(); break;
    case ChildCommand::ViewRollDetails: ToggleRollDetails(); break;
    case ChildCommand::ViewFrameDetails: ToggleFrameDetails(); break;
    case ChildCommand::AddImageFile: ChoosePictureFile(); break;
    case ChildCommand::AddImageBatch: AddPicturesInABatch(); break;
    case ChildCommand::AddImageTWAIN: AttachTWAINPicture(); break;
    case ChildCommand::AddImageWIA: AttachWIAPicture(); break;
    case ChildCommand::DeleteRoll: DeleteRoll(); break;
    case ChildCommand::DeleteFrame: DeleteFrame(); break;
    }
}

bool TBaseView::FormCloseQuery()
{
    // Busy: refused without a message. Otherwise the edits are settled now, while the
    // window can still stay open for one the file refuses; the program's end asks every
    // view here before any closes.
    return CanClose() && settleEdits(SettleFor::Closing);
}

void TBaseView::FormClose()
{
    Settings& settings = host()->settings();
    if (m_opened && settings.readStartupAction() == 1)
        settings.writeStartupFilename(FileName);

    settings.writeTopPanel(DpiUnscaled(this, isVisible() ? TopPanel->height() : m_pendingTopPanel));
    if (RollDetailsVisible())
        settings.writeLvRollsWidth(DpiUnscaled(this, m_rollPane->listWidth()));
    if (FrameDetailsVisible())
        settings.writeLvFramesWidth(DpiUnscaled(this, m_framePane->listWidth()));

    // The close query settled the edits; what is left is what a control still holds.
    leaveEditingControls();
    PostOrCancelFrame();
    PostOrCancelRoll();
    hide();

    if (settings.readSaveWindowPositions()) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
            settings.writeMaximized(true);
        } else {
            const QRect rect = WindowFrame::OuterRect(this);
            settings.writeDatabaseRect({rect.top(), rect.top() + rect.height(), rect.left(),
                                        rect.left() + rect.width()});
            settings.writeMaximized(false);
        }
        // Each list holds all its columns again before its layout is stored.
        if (RollDetailsVisible())
            ToggleRollDetails();
        if (FrameDetailsVisible())
            ToggleFrameDetails();
        m_rollPane->writeColumnLayout(settings);
        m_framePane->writeColumnLayout(settings);
    }

    m_download->stop();
    m_database->CloseDatabase();
}

void TBaseView::changeEvent(QEvent* event)
{
    DatabaseWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    else if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_rollPane->followColumnRule();
        m_framePane->followColumnRule();
    }
}

void TBaseView::resizeEvent(QResizeEvent* event)
{
    DatabaseWindow::resizeEvent(event);
    // Below the frame panel's minimum the window cuts the panel off instead of resizing it.
    m_picturePanel->layOut();
}

bool TBaseView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == pnlDownloadAnimation)
        placeDownloadAnimation();
    return DatabaseWindow::eventFilter(watched, event);
}
