// The database view's widgets: the fixed panels of the form (BaseView.ui) joined to the
// models and data sources, the picture area, the download panel, the status bar and the
// popup menus.

#include "app/views/BaseView.h"
#include "ui_BaseView.h"

#include "app/widgets/DbComboBox.h"
#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/widgets/DpiScaling.h"
#include "app/views/DownloadAnimation.h"
#include "app/views/ListAccessibility.h"
#include "app/views/ListFilters.h"
#include "app/views/FramePicturePanel.h"
#include "db/Columns.h"
#include "db/Database.h"
#include "db/FramesModel.h"
#include "db/RollsModel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The caption of every control and menu item the form does not hold, by object name;
// set again on a language switch. Each control's accessible name is its caption, as in
// the form.
struct Caption
{
    const char* objectName;
    const char* text;
};

constexpr Caption kCaptions[] = {
    {"btnCancelShootingDataDownload", QT_TRANSLATE_NOOP("TBaseView", "Cancel")},
    {"miHideRollDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
    {"miShowRollDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miHideFrameDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
    {"miShowFrameDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miDeleteRoll", QT_TRANSLATE_NOOP("TBaseView", "Delete roll")},
    {"miDeleteFrame", QT_TRANSLATE_NOOP("TBaseView", "Delete frame")},
    {"miWriteShootingData", QT_TRANSLATE_NOOP("TBaseView", "Write shooting data to pictures...")},
    {"miChooseFile", QT_TRANSLATE_NOOP("TBaseView", "Choose file...")},
    {"miTWAIN", QT_TRANSLATE_NOOP("TBaseView", "Scan...")},
    {"miWIA", QT_TRANSLATE_NOOP("TBaseView", "Acquire...")},
    {"miClearPicture", QT_TRANSLATE_NOOP("TBaseView", "Clear")},
    {"miAcquireShowDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miAcquireHideDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
    {"miStatistics", QT_TRANSLATE_NOOP("TBaseView", "Statistics...")},
    {"miShowAllRows", QT_TRANSLATE_NOOP("TBaseView", "Show all rolls and frames")},
    {"btnShowAllRows", QT_TRANSLATE_NOOP("TBaseView", "Show all")},
};

// Lists in the report style: whole rows, no tree decoration, never edited in place, and
// the selection drawn as strongly without the focus as with it.
void setUpList(QTreeView* list)
{
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->header()->setMinimumSectionSize(0);
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
}

}  // namespace

void TBaseView::buildLayout()
{
    setMinimumSize(DpiScaled(this, 256), DpiScaled(this, 128));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    m_statusActivity = new QLabel(StatusBar);
    m_statusActivity->setObjectName(QStringLiteral("StatusBarPanel0"));
    m_statusActivity->setMinimumWidth(DpiScaled(this, 175));
    m_statusCount = new QLabel(StatusBar);
    m_statusCount->setObjectName(QStringLiteral("StatusBarPanel1"));
    m_statusCount->setMinimumWidth(DpiScaled(this, 50));
    m_statusProgress = new QProgressBar(StatusBar);
    m_statusProgress->setObjectName(QStringLiteral("StatusBarProgress"));
    m_statusProgress->setMaximumWidth(DpiScaled(this, 160));
    m_statusProgress->hide();
    m_statusReadOnly = new QLabel(StatusBar);
    m_statusReadOnly->setObjectName(QStringLiteral("StatusBarReadOnly"));
    m_statusReadOnly->hide();
    StatusBar->addWidget(m_statusActivity);
    StatusBar->addWidget(m_statusCount);
    StatusBar->addWidget(m_statusProgress);
    StatusBar->addPermanentWidget(m_statusReadOnly);

    DataPanel = new QWidget(this);
    m_ui = std::make_unique<Ui::TBaseView>();
    // Before the lists exist: an accessibility client that asked for a list once keeps
    // the interface it got.
    InstallListAccessibility();
    m_ui->setupUi(DataPanel);
    DpiScaleForm(DataPanel);
    Splitter = m_ui->Splitter;
    TopPanel = m_ui->TopPanel;
    BottomPanel = m_ui->BottomPanel;
    RollSplitter = m_ui->RollSplitter;
    FrameSplitter = m_ui->FrameSplitter;
    m_rollListPane = m_ui->RollListPane;
    edtRollFilter = m_ui->edtRollFilter;
    buildShownRowsBar();
    lvRolls = m_ui->lvRolls;
    lvFrames = m_ui->lvFrames;
    pnlRoll = m_ui->pnlRoll;
    pnlFrame = m_ui->pnlFrame;
    dbeISO = m_ui->dbeISO;
    dbePhotographer = m_ui->dbePhotographer;
    dbdtpRoll = m_ui->dbdtpRoll;
    dbmRollComment = m_ui->dbmRollComment;
    dbeShutterSpeed = m_ui->dbeShutterSpeed;
    dbeAperture = m_ui->dbeAperture;
    dbeLens = m_ui->dbeLens;
    dbeFocal = m_ui->dbeFocal;
    dbeMaxAperture = m_ui->dbeMaxAperture;
    dbeExposureValueDiff = m_ui->dbeExposureValueDiff;
    dbeExposureComp = m_ui->dbeExposureComp;
    dbeFlashComp = m_ui->dbeFlashComp;
    dbcbExposureMode = m_ui->dbcbExposureMode;
    dbcbMeterMode = m_ui->dbcbMeterMode;
    dbcbFlashType = m_ui->dbcbFlashType;
    dbcbFlashMode = m_ui->dbcbFlashMode;
    dbdtpFrame = m_ui->dbdtpFrame;
    dbmFrameComment = m_ui->dbmFrameComment;
    dbePicture = m_ui->dbePicture;
    btnSelectFile = m_ui->btnSelectFile;
    // A larger window gives its height to the frames; the roll panel keeps its own.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({DpiScaled(this, 174), DpiScaled(this, 400)});
    setUpList(lvRolls);
    lvRolls->setModel(m_rollsFilter);
    setUpList(lvFrames);
    lvFrames->setModel(m_framesFilter);

    // A column the model gives a minimum width is never made narrower by the user.
    for (QTreeView* list : {lvRolls, lvFrames}) {
        QHeaderView* header = list->header();
        QAbstractItemModel* model = list->model();
        connect(header, &QHeaderView::sectionResized, this, [this, header, model](int section, int, int size) {
            const int minimum = DpiScaled(this, model->headerData(section, Qt::Horizontal, TableModel::MinimumWidthRole).toInt());
            if (size > 0 && size < minimum && !header->isSectionHidden(section))
                header->resizeSection(section, minimum);
        });
    }

    bindRollPanel();
    bindFramePanel();
    // A wider window widens the detail panels; the lists keep their widths.
    for (QSplitter* splitter : {RollSplitter, FrameSplitter}) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }

    pnlDownloadAnimation = new QWidget(this);
    pnlDownloadAnimation->setObjectName(QStringLiteral("pnlDownloadAnimation"));
    taDownloadAnimation = new DownloadAnimation(pnlDownloadAnimation);
    taDownloadAnimation->setObjectName(QStringLiteral("taDownloadAnimation"));
    btnCancelShootingDataDownload = new QPushButton(pnlDownloadAnimation);
    btnCancelShootingDataDownload->setObjectName(QStringLiteral("btnCancelShootingDataDownload"));
    // A shortcut of its own: setText, on every language switch, resets a button's
    // shortcut to the caption's mnemonic. It fires only while the button is shown.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), btnCancelShootingDataDownload);
    connect(escape, &QShortcut::activated, btnCancelShootingDataDownload, &QPushButton::click);
    pnlDownloadAnimation->installEventFilter(this);
    pnlDownloadAnimation->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window may be made smaller than its panels (down to its own minimum); the
    // panels are then cut off rather than the window held large.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(DataPanel, 1);
    layout->addWidget(pnlDownloadAnimation, 1);
    layout->addWidget(StatusBar);

    createPanes();
    createPicturePanel();
    buildPopupMenus();
    retranslateUi();
}

void TBaseView::bindRollPanel()
{
    dbeISO->setDataSource(dsRolls, ColumnName(RollColumn::ISO));
    dbePhotographer->setDataSource(dsRolls, ColumnName(RollColumn::Photographer));
    dbdtpRoll->setDataSource(dsRolls, ColumnName(RollColumn::Date));
    dbmRollComment->setDataSource(dsRolls, ColumnName(RollColumn::Comment));
    dbmRollComment->setMaxLength(kTextColumnLength);
}

void TBaseView::bindFramePanel()
{
    const std::pair<DbLineEdit*, FrameColumn> fields[] = {
        {dbeShutterSpeed, FrameColumn::ShutterSpeed}, {dbeAperture, FrameColumn::Aperture},
        {dbeLens, FrameColumn::Lens}, {dbeFocal, FrameColumn::Focal}, {dbeMaxAperture, FrameColumn::MaxAperture},
        {dbeExposureValueDiff, FrameColumn::ExposureValueDiff}, {dbeExposureComp, FrameColumn::ExposureComp},
        {dbeFlashComp, FrameColumn::FlashComp}};
    for (auto [edit, column] : fields)
        edit->setDataSource(dsFrames, ColumnName(column));
    // The stored texts themselves, as the form lists them: what the camera's codes are
    // written as. In the form, so that the combo boxes are sized by them from the start.
    const std::pair<DbComboBox*, FrameColumn> combos[] = {
        {dbcbExposureMode, FrameColumn::ExposureMode}, {dbcbMeterMode, FrameColumn::MeterMode},
        {dbcbFlashType, FrameColumn::FlashType}, {dbcbFlashMode, FrameColumn::FlashMode}};
    for (auto [combo, column] : combos) {
        QStringList items;
        for (int index = 0; index < combo->count(); ++index)
            items << combo->itemText(index);
        combo->setDataSource(dsFrames, ColumnName(column));
        combo->setFixedItems(items);
    }
    dbdtpFrame->setDataSource(dsFrames, ColumnName(FrameColumn::Date));
    dbmFrameComment->setDataSource(dsFrames, ColumnName(FrameColumn::Comment));
    dbmFrameComment->setMaxLength(kTextColumnLength);
    dbePicture->setDataSource(dsFrames, ColumnName(FrameColumn::PictureFileName));
    // The picture's path across the whole width of the fields: a path is long, and it
    // is told apart by its end, which the field keeps in view.
    dbePicture->setShowsEnd(true);
    // The room right of the comment is the picture's (FramePicturePanel, made once the
    // frame half is). It never gets narrower than a picture one can still make out: the
    // panel's minimum width includes it, so a narrower window takes the width from the
    // frame list first.
}

void TBaseView::buildPopupMenus()
{
    auto item = [this](QMenu* menu, const char* name) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1StringView(name));
        return action;
    };
    pmRollListView = new QMenu(this);
    pmRollListView->setObjectName(QStringLiteral("pmRollListView"));
    QAction* hideRolls = item(pmRollListView, "miHideRollDetails");
    QAction* showRolls = item(pmRollListView, "miShowRollDetails");
    pmFrameListView = new QMenu(this);
    pmFrameListView->setObjectName(QStringLiteral("pmFrameListView"));
    QAction* hideFrames = item(pmFrameListView, "miHideFrameDetails");
    QAction* showFrames = item(pmFrameListView, "miShowFrameDetails");
    pmRollListView->addSeparator();
    QAction* deleteRoll = item(pmRollListView, "miDeleteRoll");
    pmFrameListView->addSeparator();
    QAction* deleteFrame = item(pmFrameListView, "miDeleteFrame");
    // Both lists offer it: it works on the current roll or on all of them.
    pmRollListView->addSeparator();
    QAction* writeShootingData = item(pmRollListView, "miWriteShootingData");
    pmFrameListView->addSeparator();
    pmFrameListView->addAction(writeShootingData);
    for (QMenu* menu : {pmRollListView, pmFrameListView}) {
        connect(menu, &QMenu::aboutToShow, this,
                [=, this] { writeShootingData->setEnabled(m_database && !m_database->rolls().isEmpty()); });
    }
    connect(writeShootingData, &QAction::triggered, this, &TBaseView::WriteShootingDataToPictures);
    // Both lists open the statistics of the database, and undo the hold on their rows
    // that a click on a bar of it put on them.
    pmRollListView->addSeparator();
    QAction* statistics = item(pmRollListView, "miStatistics");
    QAction* showAll = item(pmRollListView, "miShowAllRows");
    pmFrameListView->addSeparator();
    pmFrameListView->addAction(statistics);
    pmFrameListView->addAction(showAll);
    for (QMenu* menu : {pmRollListView, pmFrameListView})
        connect(menu, &QMenu::aboutToShow, this, [=, this] { showAll->setVisible(ShowsOnlySomeRows()); });
    connect(statistics, &QAction::triggered, this, &TBaseView::ShowStatistics);
    connect(showAll, &QAction::triggered, this, &TBaseView::ClearShownRows);
    pmAcquirePicture = new QMenu(this);
    pmAcquirePicture->setObjectName(QStringLiteral("pmAcquirePicture"));
    QAction* chooseFile = item(pmAcquirePicture, "miChooseFile");
    QAction* twain = item(pmAcquirePicture, "miTWAIN");
    QAction* wia = item(pmAcquirePicture, "miWIA");
    QAction* clear = item(pmAcquirePicture, "miClearPicture");
    QAction* showAcquire = item(pmAcquirePicture, "miAcquireShowDetails");
    QAction* hideAcquire = item(pmAcquirePicture, "miAcquireHideDetails");
    // "Scan..." is there once a scanner was found; "Acquire..." always, and tells why
    // it cannot run when SANE does not start.
    twain->setVisible(false);

    connect(pmRollListView, &QMenu::aboutToShow, this, [=, this] {
        hideRolls->setVisible(RollDetailsVisible());
        showRolls->setVisible(!RollDetailsVisible());
        deleteRoll->setEnabled(deleteCommandState(ChildCommand::DeleteRoll) == ChildCommandState::Enabled);
    });
    connect(pmFrameListView, &QMenu::aboutToShow, this, [=, this] {
        hideFrames->setVisible(FrameDetailsVisible());
        showFrames->setVisible(!FrameDetailsVisible());
        deleteFrame->setEnabled(deleteCommandState(ChildCommand::DeleteFrame) == ChildCommandState::Enabled);
    });
    connect(pmAcquirePicture, &QMenu::aboutToShow, this, [=, this] {
        hideAcquire->setVisible(FrameDetailsVisible());
        showAcquire->setVisible(!FrameDetailsVisible());
        clear->setVisible(!dbePicture->text().isEmpty());
        const bool editable = m_picturePanel->canLink();
        chooseFile->setEnabled(editable);
        twain->setEnabled(editable);
        wia->setEnabled(editable);
        clear->setEnabled(editable);
    });
    for (QAction* action : {hideRolls, showRolls})
        connect(action, &QAction::triggered, this, &TBaseView::ToggleRollDetails);
    for (QAction* action : {hideFrames, showFrames, hideAcquire, showAcquire})
        connect(action, &QAction::triggered, this, &TBaseView::ToggleFrameDetails);
    connect(chooseFile, &QAction::triggered, this, &TBaseView::ChoosePictureFile);
    connect(clear, &QAction::triggered, m_picturePanel, &FramePicturePanel::clearLink);
    connect(twain, &QAction::triggered, this, &TBaseView::AttachTWAINPicture);
    connect(wia, &QAction::triggered, this, &TBaseView::AttachWIAPicture);
    connect(deleteRoll, &QAction::triggered, this, [this] { ExecuteCommand(ChildCommand::DeleteRoll); });
    connect(deleteFrame, &QAction::triggered, this, [this] { ExecuteCommand(ChildCommand::DeleteFrame); });

    auto popup = [this](QWidget* widget, QMenu* menu) {
        connect(widget, &QWidget::customContextMenuRequested, this,
                [widget, menu](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
    };
    popup(lvRolls, pmRollListView);
    popup(pnlRoll, pmRollListView);
    popup(lvFrames, pmFrameListView);
    popup(pnlFrame, pmFrameListView);
    connect(m_picturePanel, &FramePicturePanel::menuRequested, pmAcquirePicture,
            [this](const QPoint& at) { pmAcquirePicture->popup(at); });
}

void TBaseView::retranslateUi()
{
    m_ui->retranslateUi(DataPanel);
    for (const Caption& caption : kCaptions) {
        const QString text = tr(caption.text);
        const QString name = QLatin1StringView(caption.objectName);
        if (auto* action = findChild<QAction*>(name)) {
            action->setText(text);
            continue;
        }
        QWidget* widget = findChild<QWidget*>(name);
        if (widget == nullptr)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        widget->setAccessibleName(text);
    }
    // The captions decide the width the frame's fields need, and with it the panel's.
    // Every layout of the panel forgets the sizes it computed with the old captions.
    if (QLayout* panel = pnlFrame->layout()) {
        for (QLayout* layout : pnlFrame->findChildren<QLayout*>())
            layout->invalidate();
        pnlFrame->setMinimumWidth(std::max(DpiScaled(this, 449), panel->minimumSize().width()));
    }
    if (m_opened)
        updateCaption();
}

void TBaseView::placeDownloadAnimation()
{
    // The clip centred; the button centred below it, 8 pixels under its bottom edge.
    const QSize area = pnlDownloadAnimation->size();
    const QSize clip = taDownloadAnimation->size();
    const QPoint clipAt((area.width() - clip.width()) / 2, (area.height() - clip.height()) / 2);
    taDownloadAnimation->move(clipAt);
    const QSize button = btnCancelShootingDataDownload->sizeHint();
    btnCancelShootingDataDownload->setGeometry((area.width() - button.width()) / 2,
                                               clipAt.y() + clip.height() + DpiScaled(this, 8),
                                               button.width(), button.height());
}
