/*
 * Runs the report designer: a modal dialog that owns a DesignerDocument and arranges the page
 * canvas, the property panel and the data tree around it, with a menu bar and two toolbars built
 * from one action list. Each edit makes a changed copy of the report and passes it to
 * m_document.change with a caption, so it becomes one undo step; the document's signals then
 * refresh the title, the enabled actions and the data tree. Objects travel over the clipboard
 * under designer::kObjectsMimeType. The preview and the query fields come from the caller through
 * setPreviewRunner and setQueryFields, and closing asks to save a modified report.
 */
#include "app/reports/ReportDesignerFrm.h"

#include "app/reports/DesignerCommands.h"
#include "app/reports/DesignerDataTree.h"
#include "app/reports/DesignerPage.h"
#include "app/reports/DesignerPageSetup.h"
#include "app/reports/DesignerProperties.h"
#include "app/reports/ExpressionEditor.h"
#include "app/widgets/MessageBox.h"
#include "model/Errors.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

TReportDesignerForm::TReportDesignerForm(Report report, QString fileName, bool modified, QWidget* parent)
    : QDialog(parent)
    , m_document(std::move(report), std::move(fileName), modified)
{
    setObjectName(QStringLiteral("ReportDesignerForm"));
    setModal(true);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuDesigner"));
    menus->setAccessibleName(tr("Menu"));
    // buildMenus gets this bar back through layout()->menuBar(), so it must be set as the layout's
    // menu bar.
    layout->setMenuBar(menus);
    auto* palette = new QToolBar(this);
    palette->setObjectName(QStringLiteral("tbPalette"));
    palette->setAccessibleName(tr("Objects"));
    palette->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tbAlign"));
    tools->setAccessibleName(tr("Alignment"));
    // Two rows: where the icon theme lacks the icons the tools show as captions, and one
    // row would cut them off.
    layout->addWidget(palette);
    layout->addWidget(tools);

    m_page = new DesignerPage(m_document, this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbPage"));
    scroll->setAccessibleName(tr("Page"));
    scroll->setWidget(m_page);
    // The page keeps its own size and the scroll area scrolls it, while the property panel below
    // follows its scroll area's width.
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Mid);

    m_properties = new DesignerProperties(m_document, this);
    auto* propertiesScroll = new QScrollArea(this);
    propertiesScroll->setObjectName(QStringLiteral("sbProperties"));
    propertiesScroll->setAccessibleName(tr("Properties"));
    propertiesScroll->setWidget(m_properties);
    propertiesScroll->setWidgetResizable(true);
    m_data = new DesignerDataTree(this);
    m_data->showReport(m_document.report());

    auto* side = new QSplitter(Qt::Vertical, this);
    side->setObjectName(QStringLiteral("splSide"));
    side->addWidget(propertiesScroll);
    side->addWidget(m_data);
    side->setStretchFactor(0, 3);
    side->setStretchFactor(1, 2);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splDesigner"));
    splitter->addWidget(scroll);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // The property panel as wide as its captions and editors need, the page the rest.
    propertiesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The side panel starts at its minimum width of 380 and the page gets 720; within the side,
    // properties get 460 and the data tree 300.
    side->setMinimumWidth(380);
    side->setSizes({460, 300});
    splitter->setSizes({720, side->minimumWidth()});
    layout->addWidget(splitter, 1);

    // Runs after m_page exists, since the snap action reads it and the insert tools call it;
    // updateStates below needs actDelete and actPreview, which only buildMenus creates.
    buildMenus(palette, tools);

    connect(&m_document, &DesignerDocument::stateChanged, this, &TReportDesignerForm::updateTitle);
    connect(&m_document, &DesignerDocument::selectionChanged, this, &TReportDesignerForm::updateStates);
    connect(&m_document, &DesignerDocument::reportChanged, this, [this] {
        // Queries and variables may have changed; the tree keeps nothing else of the report.
        m_data->showReport(m_document.report());
        updateStates();
    });
    connect(m_page, &DesignerPage::editRequested, this, &TReportDesignerForm::editSelectedText);
    // After an object is placed every insert tool is unchecked, and the toggle handlers clear the
    // page's insert kind, so each insertion needs its tool picked again.
    connect(m_page, &DesignerPage::inserted, this, [this] {
        for (QAction* item : m_insertActions)
            item->setChecked(false);
    });
    // A field, variable or function chosen in the data tree goes into the text of the
    // selected text object, at its end.
    connect(m_data, &DesignerDataTree::insertRequested, this, [this](const QString& text) {
        // Only a single selected text object takes the name; any other selection ignores the
        // request.
        const QList<const ReportObject*> objects = m_document.selectedObjects();
        if (objects.size() != 1 || objects[0]->kind != ObjectKind::Text)
            return;
        Report report = m_document.report();
        const DesignerSelection& selection = m_document.selection();
        // The selected object is changed through the selection's band and object indices in a copy
        // of the report, because selectedObjects gives const pointers into the document's report.
        report.bands[selection.band].objects[selection.objects[0]].text += QLatin1Char('[') + text + QLatin1Char(']');
        m_document.change(report, tr("Change %1").arg(tr("Text")));
    });
    updateTitle();
    updateStates();
    resize(1100, 720);
    m_page->setFocus();
}

// Linear search of the registered actions; null when no action has that name, and updateStates
// dereferences the result only for names that buildMenus always registers.
QAction* TReportDesignerForm::action(const QString& objectName) const
{
    for (QAction* item : m_actions)
        if (item->objectName() == objectName)
            return item;
    return nullptr;
}

// Registers an action on the dialog and in m_actions, which action() and the toolbar loop in
// buildMenus search. The accessible name drops the mnemonic markers, so "Save &as..." becomes
// "Save as...". WidgetWithChildrenShortcut limits the shortcut to focus inside this dialog, and
// adding the action to the dialog itself keeps the shortcut working when it sits only on a
// toolbar.
QAction* TReportDesignerForm::addAction(QMenu* menu, const char* name, const QString& caption, const QString& icon,
                                        const QKeySequence& shortcut)
{
    auto* item = new QAction(icon.isEmpty() ? QIcon() : QIcon::fromTheme(icon), caption, this);
    item->setObjectName(QLatin1String(name));
    item->setProperty("accessibleName", QString(caption).remove(QLatin1Char('&')));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QWidget::addAction(item);
    if (menu != nullptr)
        menu->addAction(item);
    m_actions << item;
    return item;
}

void TReportDesignerForm::buildMenus(QToolBar* palette, QToolBar* tools)
{
    QMenuBar* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    auto menu = [bar](const char* name, const QString& caption) {
        QMenu* item = bar->addMenu(caption);
        item->setObjectName(QLatin1String(name));
        item->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        return item;
    };

    QMenu* file = menu("mnuFile", tr("&File"));
    connect(addAction(file, "actSave", tr("&Save"), QStringLiteral("document-save"), QKeySequence::Save),
            &QAction::triggered, this, [this] { save(); });
    connect(addAction(file, "actSaveAs", tr("Save &as..."), QStringLiteral("document-save-as"), QKeySequence::SaveAs),
            &QAction::triggered, this, [this] { saveAs(); });
    file->addSeparator();
    connect(addAction(file, "actPageSetup", tr("Page set&up..."), QStringLiteral("document-page-setup")),
            &QAction::triggered, this, &TReportDesignerForm::pageSetup);
    connect(addAction(file, "actPreview", tr("Pre&view"), QStringLiteral("document-print-preview"),
                      QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &TReportDesignerForm::preview);
    file->addSeparator();
    connect(addAction(file, "actClose", tr("&Close"), QStringLiteral("window-close")), &QAction::triggered, this,
            &QDialog::reject);

    QMenu* edit = menu("mnuEdit", tr("&Edit"));
    // Undo and redo come from the document's undo stack, so their texts follow the commands'
    // captions; they bypass addAction, so its setup is repeated by hand in the loop below.
    QAction* undo = m_document.undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_document.undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    redo->setShortcut(QKeySequence::Redo);
    for (QAction* item : {undo, redo}) {
        item->setProperty("accessibleName", QString(item->text()).remove(QLatin1Char('&')));
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QWidget::addAction(item);
        edit->addAction(item);
        m_actions << item;
    }
    edit->addSeparator();
    QAction* cutItem = addAction(edit, "actCut", tr("Cu&t"), QStringLiteral("edit-cut"), QKeySequence::Cut);
    connect(cutItem, &QAction::triggered, this, &TReportDesignerForm::cut);
    QAction* copyItem = addAction(edit, "actCopy", tr("&Copy"), QStringLiteral("edit-copy"), QKeySequence::Copy);
    connect(copyItem, &QAction::triggered, this, &TReportDesignerForm::copy);
    connect(addAction(edit, "actPaste", tr("&Paste"), QStringLiteral("edit-paste"), QKeySequence::Paste),
            &QAction::triggered, this, &TReportDesignerForm::paste);
    QAction* deleteItem = addAction(edit, "actDelete", tr("&Delete"), QStringLiteral("edit-delete"), QKeySequence::Delete);
    connect(deleteItem, &QAction::triggered, this, &TReportDesignerForm::removeSelection);
    connect(addAction(edit, "actSelectAll", tr("Select &all"), QStringLiteral("edit-select-all"), QKeySequence::SelectAll),
            &QAction::triggered, this, &TReportDesignerForm::selectAll);
    // Cut and copy need selected objects; delete is handled apart in updateStates because a band
    // alone can also be deleted.
    m_selectionActions << cutItem << copyItem;

    QMenu* objects = menu("mnuInsert", tr("&Insert"));
    auto* group = new QActionGroup(this);
    // At most one insert tool is checked, and clicking the checked one unchecks it, which leaves
    // the page with no insert kind.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::array<std::tuple<const char*, QString, QString, ObjectKind>, 4> kinds{{
        {"actInsertText", tr("&Text"), QStringLiteral("insert-text"), ObjectKind::Text},
        {"actInsertLine", tr("&Line"), QStringLiteral("draw-line"), ObjectKind::Line},
        {"actInsertRectangle", tr("&Rectangle"), QStringLiteral("draw-rectangle"), ObjectKind::Rectangle},
        {"actInsertPicture", tr("&Picture"), QStringLiteral("insert-image"), ObjectKind::Picture},
    }};
    for (const auto& [name, caption, icon, kind] : kinds) {
        QAction* item = addAction(objects, name, caption, icon);
        item->setCheckable(true);
        group->addAction(item);
        palette->addAction(item);
        palette->widgetForAction(item)->setObjectName(QLatin1String(name));
        palette->widgetForAction(item)->setAccessibleName(item->property("accessibleName").toString());
        m_insertActions << item;
        // Toggled also fires when another tool or insert() unchecks this one, so the page's insert
        // kind is cleared in every case.
        connect(item, &QAction::toggled, this, [this, kind](bool on) {
            m_page->setInsertKind(on ? std::optional<ObjectKind>(kind) : std::nullopt);
        });
    }

    QMenu* bands = menu("mnuBands", tr("&Bands"));
    QMenu* add = bands->addMenu(tr("&Add band"));
    add->setObjectName(QStringLiteral("mnuAddBand"));
    add->setAccessibleName(tr("Add band"));
    // Every band kind numbered from ReportTitle to Child gets an entry, whose object name is
    // "actAddBand" followed by the kind's stem.
    for (int kind = int(BandKind::ReportTitle); kind <= int(BandKind::Child); ++kind) {
        const QByteArray name = "actAddBand" + designer::BandStem(BandKind(kind)).toLatin1();
        QAction* item = addAction(add, name.constData(), BandKindCaption(BandKind(kind)));
        connect(item, &QAction::triggered, this, [this, kind] { addBand(BandKind(kind)); });
    }

    QMenu* align = menu("mnuAlign", tr("&Align"));
    using designer::Alignment;
    using designer::SameSize;
    const std::array<std::tuple<const char*, QString, QString, Alignment>, 6> alignments{{
        {"actAlignLeft", tr("Left edges"), QStringLiteral("align-horizontal-left"), Alignment::Left},
        {"actAlignCentre", tr("Horizontal centres"), QStringLiteral("align-horizontal-center"), Alignment::HorizontalCentre},
        {"actAlignRight", tr("Right edges"), QStringLiteral("align-horizontal-right"), Alignment::Right},
        {"actAlignTop", tr("Top edges"), QStringLiteral("align-vertical-top"), Alignment::Top},
        {"actAlignMiddle", tr("Vertical centres"), QStringLiteral("align-vertical-center"), Alignment::VerticalCentre},
        {"actAlignBottom", tr("Bottom edges"), QStringLiteral("align-vertical-bottom"), Alignment::Bottom},
    }};
    for (const auto& [name, caption, icon, alignment] : alignments) {
        QAction* item = addAction(align, name, caption, icon);
        // The selection is read when the action fires, and the undo caption joins the entry's
        // caption, as in "Align Left edges".
        connect(item, &QAction::triggered, this, [this, caption, alignment] {
            m_document.change(designer::AlignObjects(m_document.report(), m_document.selection(), alignment),
                              tr("Align %1").arg(caption));
        });
        m_alignActions << item;
    }
    align->addSeparator();
    const std::array<std::tuple<const char*, QString, SameSize>, 3> sizes{{
        {"actSameWidth", tr("Same width"), SameSize::Width},
        {"actSameHeight", tr("Same height"), SameSize::Height},
        {"actSameSize", tr("Same size"), SameSize::Both},
    }};
    for (const auto& [name, caption, size] : sizes) {
        QAction* item = addAction(align, name, caption);
        connect(item, &QAction::triggered, this, [this, caption, size] {
            m_document.change(designer::SameSizeObjects(m_document.report(), m_document.selection(), size), caption);
        });
        m_alignActions << item;
    }
    align->addSeparator();
    QAction* snap = addAction(align, "actSnapToGrid", tr("&Snap to grid"));
    snap->setCheckable(true);
    snap->setChecked(m_page->snapToGrid());
    connect(snap, &QAction::toggled, m_page, &DesignerPage::setSnapToGrid);

    palette->addSeparator();
    // action() finds these names because addAction and the undo loop both add to m_actions.
    for (const char* name : {"actSave", "actPreview", "actUndo", "actRedo"}) {
        QAction* item = action(QLatin1String(name));
        palette->addAction(item);
        palette->widgetForAction(item)->setObjectName(item->objectName());
        palette->widgetForAction(item)->setAccessibleName(item->property("accessibleName").toString());
    }
    // Walking m_actions keeps the menu order on the alignment toolbar: the six edges, the three
    // sizes, then snap to grid.
    for (QAction* item : std::as_const(m_actions)) {
        if (!m_alignActions.contains(item) && item != snap)
            continue;
        tools->addAction(item);
        if (QWidget* button = tools->widgetForAction(item)) {
            button->setObjectName(item->objectName());
            button->setAccessibleName(item->property("accessibleName").toString());
        }
    }
}

void TReportDesignerForm::updateTitle()
{
    setWindowTitle(tr("Report designer - %1").arg(m_document.displayName())
                   + (m_document.isModified() ? QStringLiteral(" *") : QString()));
    setAccessibleName(windowTitle());
}

// Cut and copy need at least one object, the alignment and size tools at least two, delete any
// selection, band or object, and preview a runner.
void TReportDesignerForm::updateStates()
{
    const DesignerSelection& selection = m_document.selection();
    for (QAction* item : std::as_const(m_selectionActions))
        item->setEnabled(!selection.objects.isEmpty());
    for (QAction* item : std::as_const(m_alignActions))
        item->setEnabled(selection.objects.size() > 1);
    action(QStringLiteral("actDelete"))->setEnabled(!selection.isEmpty());
    action(QStringLiteral("actPreview"))->setEnabled(bool(m_previewRunner));
}

void TReportDesignerForm::setPreviewRunner(PreviewRunner runner)
{
    m_previewRunner = std::move(runner);
    updateStates();
}

// The lister is copied to the property panel for its expression editors and moved into the data
// tree, which is then rebuilt so its query nodes use it.
void TReportDesignerForm::setQueryFields(std::function<QStringList(const ReportQuery&)> fields)
{
    m_properties->queryFields = fields;
    m_data->setQueryFields(std::move(fields));
    m_data->showReport(m_document.report());
}

// A failed write is reported to the user and returns false, which save and done pass on.
bool TReportDesignerForm::saveTo(const QString& fileName)
{
    try {
        m_document.saveTo(fileName);
        return true;
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Couldn't create \"%1\": ").arg(QDir::toNativeSeparators(fileName)) + error.describe());
        return false;
    }
}

// With no file name yet, saving becomes "Save as"; false means cancelled or failed.
bool TReportDesignerForm::save()
{
    if (m_document.fileName().isEmpty())
        return saveAs();
    return saveTo(m_document.fileName());
}

bool TReportDesignerForm::saveAs()
{
    QFileDialog dialog(this, tr("Save report as"));
    dialog.setObjectName(QStringLiteral("dlgSaveReport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Rollkeeper report (*.frf)"));
    dialog.setDefaultSuffix(QStringLiteral("frf"));
    // A saved report proposes its own path; a new one proposes the untitled name in saveFolder,
    // which is created first when it does not exist.
    if (!m_document.fileName().isEmpty()) {
        dialog.selectFile(m_document.fileName());
    } else {
        if (!saveFolder.isEmpty()) {
            QDir().mkpath(saveFolder);
            dialog.setDirectory(saveFolder);
        }
        dialog.selectFile(DesignerDocument::untitledName() + QStringLiteral(".frf"));
    }
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (choice.Files.isEmpty())
        return false;
    // A chosen name without a suffix gets ".frf", so "report" is saved as "report.frf", while
    // "a.txt" keeps its own suffix.
    QString path = QFileInfo(choice.Files.constFirst()).absoluteFilePath();
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".frf");
    return saveTo(path);
}

// Nothing reaches the clipboard when CopyObjects returns no bytes; the clipboard takes ownership
// of the mime data. The paste count is reset, so the first paste of a new copy is offset by one
// grid step.
void TReportDesignerForm::copy()
{
    const QByteArray copied = designer::CopyObjects(m_document.report(), m_document.selection());
    if (copied.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(designer::kObjectsMimeType), copied);
    QApplication::clipboard()->setMimeData(data);
    m_pasteCount = 0;
}

// The objects are copied before they are removed; the band stays selected with no objects.
void TReportDesignerForm::cut()
{
    if (m_document.selection().objects.isEmpty())
        return;
    copy();
    m_document.change(designer::RemoveSelection(m_document.report(), m_document.selection()),
                      DesignerSelection{m_document.selection().band, {}}, tr("Cut"));
}

void TReportDesignerForm::paste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(QLatin1String(designer::kObjectsMimeType)))
        return;
    // Pasting goes into the selected band, or into band 0 when nothing is selected.
    const int band = m_document.selection().isEmpty() ? 0 : m_document.selection().band;
    // Each paste a little further down, so that copies do not hide each other.
    ++m_pasteCount;
    DesignerSelection pasted;
    const Report report = designer::PasteObjects(m_document.report(), band,
                                                 data->data(QLatin1String(designer::kObjectsMimeType)),
                                                 m_pasteCount * m_page->gridStep(), pasted);
    // A paste that yields no objects makes no undo step.
    if (!pasted.objects.isEmpty())
        m_document.change(report, pasted, tr("Paste"));
}

void TReportDesignerForm::removeSelection()
{
    const DesignerSelection& selection = m_document.selection();
    if (selection.isEmpty())
        return;
    // When objects are selected they are removed and their band stays selected; when a band alone
    // is selected, it is the band that goes and the selection is cleared.
    const DesignerSelection after = selection.objects.isEmpty() ? DesignerSelection{} : DesignerSelection{selection.band, {}};
    m_document.change(designer::RemoveSelection(m_document.report(), selection), after, tr("Delete"));
}

void TReportDesignerForm::selectAll()
{
    const int band = m_document.selection().isEmpty() ? 0 : m_document.selection().band;
    // With no bands (index 0 out of range) there is nothing to select.
    if (band >= m_document.report().bands.size())
        return;
    DesignerSelection all{band, {}};
    for (int i = 0; i < m_document.report().bands[band].objects.size(); ++i)
        all.objects << i;
    m_document.setSelection(all);
}

void TReportDesignerForm::insert(ObjectKind kind)
{
    for (QAction* item : std::as_const(m_insertActions))
        item->setChecked(false);
    // The kind's number picks its action in the order buildMenus added the insert tools; checking
    // it goes through the toggle handler to the page.
    m_insertActions[int(kind)]->setChecked(true);
}

// Adds a band of a kind with a name made unique from the kind's stem and a height of 10;
// MasterData and DetailData bands get a data set preset. It goes after the selected band: band 2
// selected gives 3, nothing selected with 4 bands gives 4, the end. The new band is selected, and
// the whole addition is one undo step.
void TReportDesignerForm::addBand(BandKind kind)
{
    Report report = m_document.report();
    ReportBand band;
    band.kind = kind;
    band.name = designer::UniqueName(report, designer::BandStem(kind));
    band.height = 10;
    if (kind == BandKind::MasterData)
        band.dataSet = QStringLiteral("frDBRolls");
    if (kind == BandKind::DetailData)
        band.dataSet = QStringLiteral("frDBFrames");
    // After the selected band, or at the end.
    const int at = m_document.selection().isEmpty() ? int(report.bands.size()) : m_document.selection().band + 1;
    report.bands.insert(at, band);
    m_document.change(report, DesignerSelection{at, {}}, tr("Add %1").arg(band.name));
}

void TReportDesignerForm::pageSetup()
{
    // The dialog edits a copy of the page; cancelling leaves the report as it was.
    DesignerPageSetup dialog(m_document.report().page, this);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    Report report = m_document.report();
    report.page = dialog.page();
    m_document.change(report, tr("Page setup"));
}

void TReportDesignerForm::preview()
{
    if (m_previewRunner)
        m_previewRunner(m_document.report(), this);
}

// Opens the expression editor for the single selected text object or picture: a text object's text
// as a template, a picture's file name as an optional expression. Any other selection, or a
// cancelled editor, changes nothing.
void TReportDesignerForm::editSelectedText()
{
    const QList<const ReportObject*> objects = m_document.selectedObjects();
    if (objects.size() != 1)
        return;
    const ReportObject& object = *objects[0];
    const bool picture = object.kind == ObjectKind::Picture;
    if (object.kind != ObjectKind::Text && !picture)
        return;
    QString text = picture ? object.pictureExpression : object.text;
    if (!m_properties->editExpression(text, picture ? ExpressionKind::OptionalExpression : ExpressionKind::Template,
                                      object.name))
        return;
    Report report = m_document.report();
    const DesignerSelection& selection = m_document.selection();
    // Located through the selection's indices in a copy of the report, because the object found
    // above belongs to the document's report.
    ReportObject& changed = report.bands[selection.band].objects[selection.objects[0]];
    (picture ? changed.pictureExpression : changed.text) = text;
    m_document.change(report, tr("Change %1").arg(picture ? tr("File name") : tr("Text")));
}

// Every way of closing passes through here, including the Close action via reject; a modified
// report asks first. Yes then a failed or cancelled save keeps the dialog open, while No closes it
// without saving.
void TReportDesignerForm::done(int result)
{
    if (m_document.isModified()) {
        const QString question =
            tr("The report \"%1\" has been changed.\nSave the changes?").arg(m_document.displayName());
        if (AskQuestion(this, question) && !save())
            return;
    }
    QDialog::done(result);
}
