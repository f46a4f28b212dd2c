// The database view's widgets: the panels, splitters and lists, the detail controls
// bound to the tables, the picture area, the download panel and the popup menus.

#include "app/views/BaseView.h"

#include "app/widgets/DbComboBox.h"
#include "app/widgets/DbDateEdit.h"
#include "app/widgets/DbLineEdit.h"
#include "app/widgets/DbPlainTextEdit.h"
#include "app/widgets/DpiScaling.h"
#include "app/views/DownloadAnimation.h"
#include "app/views/ListAccessibility.h"
#include "app/widgets/PictureBox.h"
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

// The caption of every label and control, by object name; set again on a language
// switch. Each control's accessible name is its caption.
struct Caption
{
    const char* objectName;
    const char* text;
};

constexpr Caption kCaptions[] = {
    {"lblISO", QT_TRANSLATE_NOOP("TBaseView", "ISO")},
    {"lblPhotographer", QT_TRANSLATE_NOOP("TBaseView", "Photographer")},
    {"lblRollDate", QT_TRANSLATE_NOOP("TBaseView", "Date")},
    {"lblRollComment", QT_TRANSLATE_NOOP("TBaseView", "Comment")},
    {"lblShutterSpeed", QT_TRANSLATE_NOOP("TBaseView", "Shutter Speed")},
    {"lblAperture", QT_TRANSLATE_NOOP("TBaseView", "Aperture")},
    {"lblLens", QT_TRANSLATE_NOOP("TBaseView", "Lens")},
    {"lblFocal", QT_TRANSLATE_NOOP("TBaseView", "Focal")},
    {"lblMaxAperture", QT_TRANSLATE_NOOP("TBaseView", "Max Aperture")},
    {"lblExposureMode", QT_TRANSLATE_NOOP("TBaseView", "Exposure Mode")},
    {"lblMeterMode", QT_TRANSLATE_NOOP("TBaseView", "Meter Mode")},
    {"lblExposureValueDiff", QT_TRANSLATE_NOOP("TBaseView", "Exposure Value Diff")},
    {"lblExposureComp", QT_TRANSLATE_NOOP("TBaseView", "Exposure Comp")},
    {"lblFlashType", QT_TRANSLATE_NOOP("TBaseView", "Flash Type")},
    {"lblFlashMode", QT_TRANSLATE_NOOP("TBaseView", "Flash Mode")},
    {"lblFlashComp", QT_TRANSLATE_NOOP("TBaseView", "Flash Comp")},
    {"lblFrameDate", QT_TRANSLATE_NOOP("TBaseView", "Date")},
    {"lblFrameComment", QT_TRANSLATE_NOOP("TBaseView", "Comment")},
    {"lblPicture", QT_TRANSLATE_NOOP("TBaseView", "Picture")},
    {"dbeISO", QT_TRANSLATE_NOOP("TBaseView", "ISO")},
    {"dbePhotographer", QT_TRANSLATE_NOOP("TBaseView", "Photographer")},
    {"dbdtpRoll", QT_TRANSLATE_NOOP("TBaseView", "Date")},
    {"dbmRollComment", QT_TRANSLATE_NOOP("TBaseView", "Comment")},
    {"dbeShutterSpeed", QT_TRANSLATE_NOOP("TBaseView", "Shutter Speed")},
    {"dbeAperture", QT_TRANSLATE_NOOP("TBaseView", "Aperture")},
    {"dbeLens", QT_TRANSLATE_NOOP("TBaseView", "Lens")},
    {"dbeFocal", QT_TRANSLATE_NOOP("TBaseView", "Focal")},
    {"dbeMaxAperture", QT_TRANSLATE_NOOP("TBaseView", "Max Aperture")},
    {"dbcbExposureMode", QT_TRANSLATE_NOOP("TBaseView", "Exposure Mode")},
    {"dbcbMeterMode", QT_TRANSLATE_NOOP("TBaseView", "Meter Mode")},
    {"dbeExposureValueDiff", QT_TRANSLATE_NOOP("TBaseView", "Exposure Value Diff")},
    {"dbeExposureComp", QT_TRANSLATE_NOOP("TBaseView", "Exposure Comp")},
    {"dbcbFlashType", QT_TRANSLATE_NOOP("TBaseView", "Flash Type")},
    {"dbcbFlashMode", QT_TRANSLATE_NOOP("TBaseView", "Flash Mode")},
    {"dbeFlashComp", QT_TRANSLATE_NOOP("TBaseView", "Flash Comp")},
    {"dbdtpFrame", QT_TRANSLATE_NOOP("TBaseView", "Date")},
    {"dbmFrameComment", QT_TRANSLATE_NOOP("TBaseView", "Comment")},
    {"dbePicture", QT_TRANSLATE_NOOP("TBaseView", "Picture")},
    {"btnSelectFile", "..."},
    {"lblErrorPicture", QT_TRANSLATE_NOOP("TBaseView", "Error opening picture")},
    {"btnCancelShootingDataDownload", QT_TRANSLATE_NOOP("TBaseView", "Cancel")},
    {"edtRollFilter", QT_TRANSLATE_NOOP("TBaseView", "Filter rolls")},
    {"lvRolls", QT_TRANSLATE_NOOP("TBaseView", "Rolls")},
    {"lvFrames", QT_TRANSLATE_NOOP("TBaseView", "Frames")},
    {"miHideRollDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
    {"miShowRollDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miHideFrameDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
    {"miShowFrameDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miDeleteRoll", QT_TRANSLATE_NOOP("TBaseView", "Delete roll")},
    {"miDeleteFrame", QT_TRANSLATE_NOOP("TBaseView", "Delete frame")},
    {"miChooseFile", QT_TRANSLATE_NOOP("TBaseView", "Choose file...")},
    {"miTWAIN", QT_TRANSLATE_NOOP("TBaseView", "TWAIN...")},
    {"miWIA", QT_TRANSLATE_NOOP("TBaseView", "WIA...")},
    {"miClearPicture", QT_TRANSLATE_NOOP("TBaseView", "Clear")},
    {"miAcquireShowDetails", QT_TRANSLATE_NOOP("TBaseView", "Show details")},
    {"miAcquireHideDetails", QT_TRANSLATE_NOOP("TBaseView", "Hide details")},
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
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    Splitter = new QSplitter(Qt::Vertical, DataPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(DpiScaled(this, 3));
    Splitter->setChildrenCollapsible(false);
    auto* dataLayout = new QVBoxLayout(DataPanel);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->addWidget(Splitter);

    TopPanel = new QWidget(Splitter);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    BottomPanel = new QWidget(Splitter);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setMinimumHeight(DpiScaled(this, 232));
    Splitter->addWidget(TopPanel);
    Splitter->addWidget(BottomPanel);
    // A larger window gives its height to the frames; the roll panel keeps its own.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({DpiScaled(this, 174), DpiScaled(this, 400)});

    RollSplitter = new QSplitter(Qt::Horizontal, TopPanel);
    RollSplitter->setObjectName(QStringLiteral("RollSplitter"));
    FrameSplitter = new QSplitter(Qt::Horizontal, BottomPanel);
    FrameSplitter->setObjectName(QStringLiteral("FrameSplitter"));
    for (auto [panel, splitter] : {std::pair{TopPanel, RollSplitter}, std::pair{BottomPanel, FrameSplitter}}) {
        splitter->setHandleWidth(DpiScaled(this, 3));
        splitter->setChildrenCollapsible(false);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(splitter);
    }

    m_rollListPane = new QWidget(RollSplitter);
    m_rollListPane->setObjectName(QStringLiteral("RollListPane"));
    edtRollFilter = new QLineEdit(m_rollListPane);
    edtRollFilter->setObjectName(QStringLiteral("edtRollFilter"));
    edtRollFilter->setClearButtonEnabled(true);
    // Before the lists exist: an accessibility client that asked for a list once keeps
    // the interface it got.
    InstallListAccessibility();
    lvRolls = new QTreeView(m_rollListPane);
    lvRolls->setObjectName(QStringLiteral("lvRolls"));
    lvRolls->setMinimumHeight(DpiScaled(this, 94));
    setUpList(lvRolls);
    lvRolls->setModel(m_rollsFilter);
    auto* paneLayout = new QVBoxLayout(m_rollListPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(DpiScaled(this, 2));
    paneLayout->addWidget(edtRollFilter);
    paneLayout->addWidget(lvRolls);

    lvFrames = new QTreeView(FrameSplitter);
    lvFrames->setObjectName(QStringLiteral("lvFrames"));
    lvFrames->setMinimumHeight(DpiScaled(this, 232));
    setUpList(lvFrames);
    lvFrames->setModel(m_framesModel);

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

    buildRollPanel();
    buildFramePanel();
    RollSplitter->addWidget(m_rollListPane);
    RollSplitter->addWidget(pnlRoll);
    FrameSplitter->addWidget(lvFrames);
    FrameSplitter->addWidget(pnlFrame);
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
    buildPopupMenus();
    retranslateUi();
}

void TBaseView::buildRollPanel()
{
    pnlRoll = new QWidget(RollSplitter);
    pnlRoll->setObjectName(QStringLiteral("pnlRoll"));
    pnlRoll->setMinimumSize(DpiScaled(this, 449), DpiScaled(this, 94));
    pnlRoll->setContextMenuPolicy(Qt::CustomContextMenu);

    auto label = [this](const char* name, QWidget* buddy) {
        auto* result = new QLabel(pnlRoll);
        result->setObjectName(QLatin1StringView(name));
        result->setBuddy(buddy);
        return result;
    };
    dbeISO = new DbLineEdit(pnlRoll);
    dbeISO->setDataSource(dsRolls, ColumnName(RollColumn::ISO));
    dbePhotographer = new DbLineEdit(pnlRoll);
    dbePhotographer->setDataSource(dsRolls, ColumnName(RollColumn::Photographer));
    dbdtpRoll = new DbDateEdit(pnlRoll);
    dbdtpRoll->setDataSource(dsRolls, ColumnName(RollColumn::Date));
    dbmRollComment = new DbPlainTextEdit(pnlRoll);
    dbmRollComment->setDataSource(dsRolls, ColumnName(RollColumn::Comment));
    dbmRollComment->setMaxLength(kTextColumnLength);
    const std::pair<QWidget*, const char*> controls[] = {
        {dbeISO, "dbeISO"}, {dbePhotographer, "dbePhotographer"}, {dbdtpRoll, "dbdtpRoll"},
        {dbmRollComment, "dbmRollComment"}};
    for (auto [control, name] : controls)
        control->setObjectName(QLatin1StringView(name));
    dbeISO->setMaximumWidth(DpiScaled(this, 64));
    dbdtpRoll->setMaximumWidth(DpiScaled(this, 120));

    auto* grid = new QGridLayout(pnlRoll);
    grid->setContentsMargins(DpiScaled(this, 8), DpiScaled(this, 6), DpiScaled(this, 8), DpiScaled(this, 6));
    grid->setHorizontalSpacing(DpiScaled(this, 8));
    grid->setVerticalSpacing(DpiScaled(this, 4));
    grid->addWidget(label("lblISO", dbeISO), 0, 0);
    grid->addWidget(dbeISO, 0, 1);
    grid->addWidget(label("lblPhotographer", dbePhotographer), 1, 0);
    grid->addWidget(dbePhotographer, 1, 1);
    grid->addWidget(label("lblRollDate", dbdtpRoll), 2, 0);
    grid->addWidget(dbdtpRoll, 2, 1);
    grid->addWidget(label("lblRollComment", dbmRollComment), 0, 2);
    grid->addWidget(dbmRollComment, 1, 2, 3, 1);
    grid->setColumnMinimumWidth(1, DpiScaled(this, 140));
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
}

void TBaseView::buildFramePanel()
{
    pnlFrame = new QWidget(FrameSplitter);
    pnlFrame->setObjectName(QStringLiteral("pnlFrame"));
    // At least as wide as its fields and the picture need (set with the captions).
    pnlFrame->setMinimumSize(DpiScaled(this, 449), DpiScaled(this, 238));
    pnlFrame->setContextMenuPolicy(Qt::CustomContextMenu);
    pnlFrame->setAcceptDrops(true);
    pnlFrame->installEventFilter(this);

    auto edit = [this](DbLineEdit*& control, const char* name, FrameColumn column) {
        control = new DbLineEdit(pnlFrame);
        control->setObjectName(QLatin1StringView(name));
        control->setDataSource(dsFrames, ColumnName(column));
        control->setMaximumWidth(DpiScaled(this, 90));
    };
    auto combo = [this](DbComboBox*& control, const char* name, FrameColumn column,
                        const QStringList& items) {
        control = new DbComboBox(pnlFrame);
        control->setObjectName(QLatin1StringView(name));
        control->setDataSource(dsFrames, ColumnName(column));
        // The stored texts themselves: what the camera's codes are written as.
        control->setFixedItems(items);
    };
    edit(dbeShutterSpeed, "dbeShutterSpeed", FrameColumn::ShutterSpeed);
    edit(dbeAperture, "dbeAperture", FrameColumn::Aperture);
    edit(dbeLens, "dbeLens", FrameColumn::Lens);
    edit(dbeFocal, "dbeFocal", FrameColumn::Focal);
    edit(dbeMaxAperture, "dbeMaxAperture", FrameColumn::MaxAperture);
    edit(dbeExposureValueDiff, "dbeExposureValueDiff", FrameColumn::ExposureValueDiff);
    edit(dbeExposureComp, "dbeExposureComp", FrameColumn::ExposureComp);
    edit(dbeFlashComp, "dbeFlashComp", FrameColumn::FlashComp);
    combo(dbcbExposureMode, "dbcbExposureMode", FrameColumn::ExposureMode,
          {QString(), QStringLiteral("Aperture priority"), QStringLiteral("Manual"),
           QStringLiteral("Program"), QStringLiteral("Shutter priority")});
    combo(dbcbMeterMode, "dbcbMeterMode", FrameColumn::MeterMode,
          {QStringLiteral("Centre"), QStringLiteral("Matrix"), QStringLiteral("Spot")});
    combo(dbcbFlashType, "dbcbFlashType", FrameColumn::FlashType,
          {QStringLiteral("Non-TTL"), QStringLiteral("OFF"), QStringLiteral("TTL"), QStringLiteral("UNKNOWN")});
    combo(dbcbFlashMode, "dbcbFlashMode", FrameColumn::FlashMode,
          {QStringLiteral("NORMAL"), QStringLiteral("REAR"), QStringLiteral("RED-EYE"),
           QStringLiteral("RED-EYE+SLOW"), QStringLiteral("SLOW")});
    dbdtpFrame = new DbDateEdit(pnlFrame);
    dbdtpFrame->setObjectName(QStringLiteral("dbdtpFrame"));
    dbdtpFrame->setDataSource(dsFrames, ColumnName(FrameColumn::Date));
    dbmFrameComment = new DbPlainTextEdit(pnlFrame);
    dbmFrameComment->setObjectName(QStringLiteral("dbmFrameComment"));
    dbmFrameComment->setDataSource(dsFrames, ColumnName(FrameColumn::Comment));
    dbmFrameComment->setMaxLength(kTextColumnLength);
    dbmFrameComment->setMinimumWidth(DpiScaled(this, 120));
    dbmFrameComment->setMaximumWidth(DpiScaled(this, 200));
    dbePicture = new DbLineEdit(pnlFrame);
    dbePicture->setObjectName(QStringLiteral("dbePicture"));
    dbePicture->setDataSource(dsFrames, ColumnName(FrameColumn::PictureFileName));
    btnSelectFile = new QToolButton(pnlFrame);
    btnSelectFile->setObjectName(QStringLiteral("btnSelectFile"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DpiScaled(this, 6));
    grid->setVerticalSpacing(DpiScaled(this, 3));
    auto row = [this, grid](int line, int pair, const char* labelName, QWidget* control) {
        auto* label = new QLabel(pnlFrame);
        label->setObjectName(QLatin1StringView(labelName));
        label->setBuddy(control);
        grid->addWidget(label, line, pair * 2);
        grid->addWidget(control, line, pair * 2 + 1);
    };
    row(0, 0, "lblShutterSpeed", dbeShutterSpeed);
    row(1, 0, "lblAperture", dbeAperture);
    row(2, 0, "lblLens", dbeLens);
    row(3, 0, "lblFocal", dbeFocal);
    row(4, 0, "lblMaxAperture", dbeMaxAperture);
    row(5, 0, "lblExposureMode", dbcbExposureMode);
    row(6, 0, "lblMeterMode", dbcbMeterMode);
    row(0, 1, "lblExposureValueDiff", dbeExposureValueDiff);
    row(1, 1, "lblExposureComp", dbeExposureComp);
    row(2, 1, "lblFlashType", dbcbFlashType);
    row(3, 1, "lblFlashMode", dbcbFlashMode);
    row(4, 1, "lblFlashComp", dbeFlashComp);
    row(5, 1, "lblFrameDate", dbdtpFrame);
    // The picture's path across the whole width of the fields: a path is long, and it
    // is told apart by its end, which the field keeps in view.
    dbePicture->setShowsEnd(true);
    auto* picture = new QHBoxLayout;
    picture->setSpacing(DpiScaled(this, 2));
    picture->addWidget(dbePicture, 1);
    picture->addWidget(btnSelectFile);
    auto* pictureLabel = new QLabel(pnlFrame);
    pictureLabel->setObjectName(QStringLiteral("lblPicture"));
    pictureLabel->setBuddy(dbePicture);
    grid->addWidget(pictureLabel, 7, 0);
    grid->addLayout(picture, 7, 1, 1, 3);
    grid->setRowStretch(8, 1);

    auto* comment = new QVBoxLayout;
    comment->setSpacing(DpiScaled(this, 3));
    auto* commentLabel = new QLabel(pnlFrame);
    commentLabel->setObjectName(QStringLiteral("lblFrameComment"));
    commentLabel->setBuddy(dbmFrameComment);
    comment->addWidget(commentLabel);
    comment->addWidget(dbmFrameComment, 1);

    auto* panel = new QHBoxLayout(pnlFrame);
    panel->setContentsMargins(DpiScaled(this, 8), DpiScaled(this, 6), DpiScaled(this, 8), DpiScaled(this, 8));
    panel->setSpacing(DpiScaled(this, 8));
    panel->addLayout(grid);
    panel->addLayout(comment);
    // The rest, right of the comment, is the picture's (LayoutPicture places it). It
    // never gets narrower than a picture one can still make out: the panel's minimum
    // width includes it, so a narrower window takes the width from the frame list first.
    panel->addSpacerItem(new QSpacerItem(DpiScaled(this, kPictureMinimumWidth), 0, QSizePolicy::MinimumExpanding));
    panel->setStretch(panel->count() - 1, 1);

    Image = new PictureBox(pnlFrame);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setContextMenuPolicy(Qt::CustomContextMenu);
    Image->hide();
    lblErrorPicture = new QLabel(pnlFrame);
    lblErrorPicture->setObjectName(QStringLiteral("lblErrorPicture"));
    lblErrorPicture->setWordWrap(true);
    lblErrorPicture->setAlignment(Qt::AlignCenter);
    lblErrorPicture->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont larger = lblErrorPicture->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    lblErrorPicture->setFont(larger);
    lblErrorPicture->hide();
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
    pmAcquirePicture = new QMenu(this);
    pmAcquirePicture->setObjectName(QStringLiteral("pmAcquirePicture"));
    QAction* chooseFile = item(pmAcquirePicture, "miChooseFile");
    QAction* twain = item(pmAcquirePicture, "miTWAIN");
    QAction* wia = item(pmAcquirePicture, "miWIA");
    QAction* clear = item(pmAcquirePicture, "miClearPicture");
    QAction* showAcquire = item(pmAcquirePicture, "miAcquireShowDetails");
    QAction* hideAcquire = item(pmAcquirePicture, "miAcquireHideDetails");
    // No scanner interface is available on this platform yet.
    twain->setVisible(false);
    wia->setVisible(false);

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
        const bool editable = !m_readOnly && !m_database->frames().isEmpty();
        chooseFile->setEnabled(editable);
        clear->setEnabled(editable);
    });
    for (QAction* action : {hideRolls, showRolls})
        connect(action, &QAction::triggered, this, &TBaseView::ToggleRollDetails);
    for (QAction* action : {hideFrames, showFrames, hideAcquire, showAcquire})
        connect(action, &QAction::triggered, this, &TBaseView::ToggleFrameDetails);
    connect(chooseFile, &QAction::triggered, this, &TBaseView::ChoosePictureFile);
    connect(clear, &QAction::triggered, this, &TBaseView::ClearPicture);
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
    popup(Image, pmAcquirePicture);
    popup(lblErrorPicture, pmAcquirePicture);
}

void TBaseView::retranslateUi()
{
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
        else if (auto* line = qobject_cast<QLineEdit*>(widget); line == edtRollFilter)
            line->setPlaceholderText(tr("Filter: roll, photographer, comment, camera, year"));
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
