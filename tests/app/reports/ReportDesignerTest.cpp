// The report designer: objects inserted, moved and resized with the mouse and the keys,
// every change undone back to the file byte for byte; alignment, the clipboard, the
// property panel, saving under a new name and the question before a changed report
// closes; the expression check and the data tree.

#include "AppTestSupport.h"
#include "ReportTestFiles.h"

#include "app/reports/DesignerDataTree.h"
#include "app/reports/DesignerPage.h"
#include "app/reports/DesignerPageSetup.h"
#include "app/reports/DesignerProperties.h"
#include "app/reports/ExpressionEditor.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/widgets/MessageBox.h"
#include "reports/model/FrfFile.h"
#include "reports/layout/BandLayout.h"
#include "reports/expressions/FunctionLibrary.h"
#include "reports/model/ReportProperties.h"
#include "reports/output/ReportRenderer.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move carries no button of its own: only the held-buttons mask says the left button is
    // down. A press or release names the left button, and after a release the mask is empty, as
    // with a real mouse.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is mapped from the widget point, so code that reads either the local or
    // the global position sees the same spot.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    // sendEvent runs the handler before it returns, so the report model has already changed when
    // the helper comes back and the caller can check it at once.
    QApplication::sendEvent(widget, &event);
}

// Press, a move to the midpoint, a move to the end, then release. There are always two moves, so
// the undo-count checks see a gesture made of several moves become one step.
void drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Press and release at the same point with no move between, so the page takes it as a click, not a
// drag. The modifiers go on both events, which lets a Control click add an object to the
// selection.
void click(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

// Looks only at the direct children, in order, and matches the text of column 0 exactly. The first
// match wins, and nullptr comes back when no child matches.
QTreeWidgetItem* child(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// A band with an object of each kind.
Report panelReport()
{
    // One band named Band1 holds a text, a line, a rectangle and a picture, in that order, all at
    // the same 20 x 5 mm rectangle. The order is what the rows of
    // everyObjectPropertyHasItsEditor_data index into.
    Report report;
    ReportBand band;
    band.name = QStringLiteral("Band1");
    for (const ObjectKind kind : {ObjectKind::Text, ObjectKind::Line, ObjectKind::Rectangle, ObjectKind::Picture}) {
        ReportObject object;
        object.kind = kind;
        // The count is read before the append, so the names run Object1 to Object4: the first
        // object sees a size of 0 and becomes Object1.
        object.name = QStringLiteral("Object%1").arg(band.objects.size() + 1);
        object.rect = QRectF(1, 1, 20, 5);
        band.objects.append(object);
    }
    report.bands.append(band);
    return report;
}

// The editors of a property: one, or one check box for each flag.
template <class Owner>
QList<QPair<const char*, const char*>> editorsOf(const ReportProperty<Owner>& property)
{
    // A property of any other type has a single editor under its own name and caption. Callers
    // that edit take the first pair, and callers that check presence walk all of them.
    if (property.type != PropertyType::Flags)
        return {{property.editorName, property.caption}};
    // A Flags property has no editor of its own here, only one check box per choice caption.
    QList<QPair<const char*, const char*>> flags;
    for (const ChoiceCaption& flag : property.choiceCaptions)
        flags.append(qMakePair(flag.editorName, flag.caption));
    return flags;
}

// Edits the property through its editor and checks the model took it as one step.
template <class Owner>
void editThroughThePanel(DesignerDocument& document, DesignerProperties& panel,
                         const ReportProperty<Owner>& property, const std::function<const Owner&()>& owner)
{
    // The value and the undo-stack size are read before the edit, so the expected value and the
    // one-step rule can be checked afterwards.
    const QVariant before = property.access.get(owner());
    const int steps = document.undoStack()->count();
    // For a Flags property this is the first check box; the Flags case below looks each box up by
    // its own name instead.
    QWidget* editor = panel.editor(QLatin1String(editorsOf(property).constFirst().first));
    QVariant expected;
    switch (property.type) {
    case PropertyType::Boolean:
        qobject_cast<QCheckBox*>(editor)->click();
        expected = !before.toBool();
        break;
    case PropertyType::Number: {
        auto* spin = qobject_cast<QDoubleSpinBox*>(editor);
        // Adds one and wraps to the minimum when that would pass the maximum, so the new value
        // always differs. For example, before 10 with maximum 10 gives the minimum.
        expected = before.toDouble() + 1 <= property.maximum ? before.toDouble() + 1 : property.minimum;
        spin->setValue(expected.toDouble());
        break;
    }
    case PropertyType::Text:
    case PropertyType::Template:
    case PropertyType::Expression:
    case PropertyType::Colour: {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        const bool colour = property.type == PropertyType::Colour;
        // A colour field gets the text #123456, which should come back as the colour 0x12, 0x34,
        // 0x56. Every other text-like field gets the text Head.
        edit->setText(colour ? QStringLiteral("#123456") : QStringLiteral("Head"));
        expected = colour ? QVariant::fromValue(QColor(0x12, 0x34, 0x56)) : QVariant(QStringLiteral("Head"));
        // setText does not raise editingFinished, which only the user's Return or a focus change
        // raises, so the signal is emitted by hand to make the panel commit.
        Q_EMIT edit->editingFinished();
        break;
    }
    case PropertyType::Choice: {
        auto* combo = qobject_cast<QComboBox*>(editor);
        QCOMPARE(combo->count(), int(property.words.size()));
        // Takes index 0, unless the current value already sits at index 0; then it takes the last
        // index. With three items and the value at 0, index 2 is chosen, so the choice always
        // changes.
        const int index = combo->findData(before) == 0 ? combo->count() - 1 : 0;
        expected = combo->itemData(index);
        // activated is the user-choice signal, which setCurrentIndex does not raise, so it is
        // emitted directly.
        Q_EMIT combo->activated(index);
        break;
    }
    case PropertyType::Flags: {
        // Every flag's check box is clicked once, so every flag flips. The expected value is the
        // old one XOR-ed with each word's value: 0b01 with words 1 and 2 gives 0b10.
        int flags = before.toInt();
        for (const auto& [name, caption] : editorsOf(property)) {
            auto* check = qobject_cast<QCheckBox*>(panel.editor(QLatin1String(name)));
            QVERIFY(check != nullptr);
            check->click();
        }
        for (const JsonChoice<int>& word : property.words)
            flags ^= word.value;
        expected = flags;
        break;
    }
    case PropertyType::Data:
        QFAIL("the panel shows no bytes");
    }
    QCOMPARE(property.access.get(owner()), expected);
    // Each box clicked is its own undo step, so a Flags property adds one step per word, and any
    // other property adds exactly one.
    const int flagSteps = property.type == PropertyType::Flags ? int(property.words.size()) : 1;
    QCOMPARE(document.undoStack()->count(), steps + flagSteps);
    // What the panel made, a file holds.
    QCOMPARE(ParseReport(SerializeReport(document.report())), document.report());
}

// Walks the table twice. The first pass checks that each property shown for this kind has each of
// its editors, labelled with PropertyCaption of its caption, and records the editor names. The
// second pass checks that hidden or other-kind properties have no editor, and edits each ByType
// property through the panel. The owner function is called again after each edit, so it sees the
// changed report.
template <class Owner>
void checkPanelTable(DesignerDocument& document, DesignerProperties& panel,
                     const QList<ReportProperty<Owner>>& table, quint32 kind,
                     const std::function<const Owner&()>& owner)
{
    QStringList shown;
    for (const ReportProperty<Owner>& property : table) {
        // objectKinds is a bit mask; a property that shares no bit with kind does not belong to
        // this selection.
        if (property.editing == PropertyEditing::Hidden || (property.objectKinds & kind) == 0)
            continue;
        for (const auto& [name, caption] : editorsOf(property)) {
            QWidget* editor = panel.editor(QLatin1String(name));
            QVERIFY2(editor != nullptr, name);
            QCOMPARE(editor->accessibleName(), PropertyCaption(caption));
            shown << QLatin1String(name);
        }
    }
    for (const ReportProperty<Owner>& property : table) {
        if (property.editing == PropertyEditing::Hidden || (property.objectKinds & kind) == 0) {
            // An editor name already shown by a visible property may also belong to a hidden one,
            // so only names nobody shows must be absent. A null name is skipped.
            for (const auto& [name, caption] : editorsOf(property))
                if (name != nullptr && !shown.contains(QLatin1String(name)))
                    QVERIFY2(panel.editor(QLatin1String(name)) == nullptr, name);
            continue;
        }
        // Only properties edited by their type are driven here; other editing modes are only
        // checked for presence.
        if (property.editing == PropertyEditing::ByType) {
            editThroughThePanel(document, panel, property, owner);
            // A failing QCOMPARE or QVERIFY inside the helper returns only from the helper. The
            // failure is read here so the loop stops, and the property's key is logged to say
            // which one failed.
            if (QTest::currentTestFailed()) {
                qWarning("property %s", property.key);
                return;
            }
        }
    }
}

}  // namespace

// Every test function runs against a fresh copy of the rolls report file, written by init, and a
// designer held in m_designer, which cleanup closes and destroys. The byte image kept at init is
// what every undo-to-the-start check compares against.
class ReportDesignerTest : public QObject
{
    Q_OBJECT

private:
    // One temporary directory lives as long as the test object. Files saved by the data rows,
    // named after their data tags, sit side by side in it.
    QTemporaryDir m_dir;
    QString m_file;
    // The serialized report kept at init. Comparing SerializeReport output with it checks an undo
    // down to the exact bytes of the file.
    QByteArray m_saved;
    // Assigning a new form destroys the previous one, and cleanup resets the pointer after
    // closing.
    std::unique_ptr<TReportDesignerForm> m_designer;

    // The designer on the rolls report as saved: bands Title1, Rolls1, Frames1 with the
    // objects Title (0, 0, 180 x 8), Roll (0, 0, 180 x 7), Frame (10, 0, 170 x 5).
    TReportDesignerForm* openDesigner()
    {
        // Loads the report from the file just written by init, so the designer starts unmodified
        // on exactly m_saved.
        m_designer = std::make_unique<TReportDesignerForm>(LoadReport(m_file), m_file, false);
        m_designer->show();
        return m_designer.get();
    }

    DesignerPage* page() const { return m_designer->page(); }

    // Gives the band's top-left corner in page pixels plus the millimetre offset, scaled and
    // rounded. At 4 pixels per mm, (20.4, 0.6) becomes an offset of (82, 2).
    QPoint at(int band, const QPointF& mm) const
    {
        // The scale is read at each call, so the point follows any zoom set earlier in the test.
        const double scale = page()->pixelsPerMillimetre();
        return page()->bandRect(band).topLeft() + QPoint(qRound(mm.x() * scale), qRound(mm.y() * scale));
    }
    // The same scaling without a band origin, for offsets that are added to a point, such as the
    // end of a drag.
    QPoint px(const QPointF& mm) const
    {
        const double scale = page()->pixelsPerMillimetre();
        return QPoint(qRound(mm.x() * scale), qRound(mm.y() * scale));
    }

    // Searches every band in order and returns the first object of that name, or nullptr when no
    // object has it.
    const ReportObject* object(const QString& name) const
    {
        for (const ReportBand& band : m_designer->report().bands)
            for (const ReportObject& candidate : band.objects)
                if (candidate.name == name)
                    return &candidate;
        return nullptr;
    }

private Q_SLOTS:
    // Runs before each test function, so a save by an earlier test never leaks into a later one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("Rolls.frf"));
        // The report is parsed and saved again, so the file holds the program's own serialization,
        // the same bytes that SerializeReport yields for an unchanged report.
        SaveReport(ParseReport(rktest::rollsReport()), m_file);
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_saved = file.readAll();
    }
    // A modified designer asks before it closes. The false answer declines saving, as the
    // "changed, not saved" row of closingAChangedReportAsks shows, so the file stays as written
    // and no question blocks.
    void cleanup()
    {
        if (m_designer) {
            CaughtMessages discard(false);
            m_designer->close();
        }
        m_designer.reset();
    }

    // The designer draws its objects through the report's renderer: a justified text with
    // its frame looks exactly as on a page the renderer draws.
    void objectsAreDrawnAsTheyPrint()
    {
        openDesigner();
        // At zoom 1, pixelsPerMillimetre fixes both the screen grab and the dots per inch given to
        // the renderer below.
        page()->setZoom(1.0);
        page()->setGridStep(1000);
        Report report = m_designer->report();
        report.bands[0].height = 30;
        ReportObject& title = report.bands[0].objects[0];
        title.rect = QRectF(10, 2, 80, 24);
        title.text = QStringLiteral("The quick brown fox jumps over the lazy dog and runs far away into the woods "
                                    "beyond the hills, where nobody follows it");
        title.align = HorizontalAlignment::Justify;
        title.frame.left = title.frame.top = title.frame.right = title.frame.bottom = true;
        // The whole edited report replaces the old one as a single change, and the events are then
        // processed so the page repaints before it is grabbed.
        m_designer->document().change(report, QStringLiteral("justify"));
        QCoreApplication::processEvents();

        const QImage shown = page()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        PreparedPage printed;
        // The object is laid out as it would be in a ReportTitle band. More than two lines are
        // required, because justification spreads every line but the last, so at least one spread
        // line appears.
        printed.objects << LayoutDesignedObject(m_designer->report().bands[0].objects[0], BandKind::ReportTitle);
        QVERIFY(printed.objects.constFirst().lines.size() > 2);
        // Pixels per mm times 25.4 gives dots per inch, so 4 px/mm renders at 101.6 dpi and one
        // millimetre covers the same pixels in both images.
        const QImage expected =
            RenderPageImage(printed, page()->pixelsPerMillimetre() * 25.4).convertToFormat(QImage::Format_RGB32);
        // The object's rectangle is grown by a pixel on each side so the frame lines are compared
        // too. The rendered page starts at the band's corner, so its copy is shifted back by the
        // band origin.
        const QRect inside = page()->objectRect(0, 0).adjusted(-1, -1, 1, 1);
        const QPoint origin = page()->bandRect(0).topLeft();
        QCOMPARE(shown.copy(inside), expected.copy(inside.translated(-origin)));
    }

    void editsUndoBackToTheSavedFile_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");  // mm, after the edit; the grid is 2 mm
        // The click lands at 20.4, 0.6 mm and the new text snaps to 20, 0 on the 2 mm grid, with
        // the designer's default size of 40 x 6.
        QTest::newRow("insert") << "insert" << "Text1" << QRectF(20, 0, 40, 6);
        // Roll is dragged by 10.2, 1.1 mm from 0, 0. On the 2 mm grid 10.2 snaps to 10, and 1.1
        // (0.55 steps) rounds to 2.
        QTest::newRow("move") << "move" << "Roll" << QRectF(10, 2, 180, 7);
        // Frame's right edge is dragged from 180 mm by -20.3 to 159.7, which snaps to 160, leaving
        // a width of 150. Its bottom moves from 5 by 2.9 to 7.9, which snaps to 8.
        QTest::newRow("resize") << "resize" << "Frame" << QRectF(10, 0, 150, 8);
        // Two Right presses and one Down press each move Title by one 2 mm grid step.
        QTest::newRow("arrows move") << "arrows" << "Title" << QRectF(4, 2, 180, 8);
        // With Shift, Left narrows Title from 180 to 178 and Down heightens it from 8 to 10: the
        // keys resize instead of move.
        QTest::newRow("shift arrows resize") << "shift arrows" << "Title" << QRectF(0, 0, 178, 10);
    }
    void editsUndoBackToTheSavedFile()
    {
        QFETCH(QString, edit);
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        openDesigner();
        QVERIFY(!m_designer->isModified());
        if (edit == QLatin1String("insert")) {
            m_designer->insert(ObjectKind::Text);
            // Band 1 is Rolls1. After the click the insert mode ends, so a second click would
            // select rather than insert.
            click(page(), at(1, {20.4, 0.6}));
            QVERIFY(!page()->insertKind());
        } else if (edit == QLatin1String("move")) {
            // The press lands inside Roll, so the drag moves it rather than opening a selection
            // rectangle.
            drag(page(), at(1, {50, 3}), at(1, {50, 3}) + px({10.2, 1.1}));
        } else if (edit == QLatin1String("resize")) {
            // The click selects Frame first; the resize handle exists only for a selected object.
            click(page(), at(2, {50, 2}));
            const QPoint handle = page()->resizeHandle(2, 0).center();
            drag(page(), handle, handle + px({-20.3, 2.9}));
        } else {
            click(page(), at(0, {50, 3}));
            // The keys go to the page, which holds the selection made by the click on Title.
            const Qt::KeyboardModifiers shift = edit == QLatin1String("shift arrows") ? Qt::ShiftModifier : Qt::NoModifier;
            if (shift) {
                QTest::keyClick(page(), Qt::Key_Left, shift);
            } else {
                QTest::keyClick(page(), Qt::Key_Right);
                QTest::keyClick(page(), Qt::Key_Right);
            }
            QTest::keyClick(page(), Qt::Key_Down, shift);
        }
        const ReportObject* changed = object(name);
        QVERIFY2(changed != nullptr, qPrintable(name));
        QCOMPARE(changed->rect, rect);
        QVERIFY(m_designer->isModified());
        QVERIFY(m_designer->windowTitle().endsWith(QLatin1String(" *")));
        const Report after = m_designer->report();

        QUndoStack* undo = m_designer->document().undoStack();
        // A drag is one step, however many moves it took.
        if (edit == QLatin1String("move") || edit == QLatin1String("resize") || edit == QLatin1String("insert"))
            QCOMPARE(undo->count(), 1);
        // Undoing down to an empty stack must give the file's bytes back and clear the modified
        // mark, so every step undoes fully.
        while (undo->canUndo())
            undo->undo();
        QCOMPARE(SerializeReport(m_designer->report()), m_saved);
        QVERIFY(!m_designer->isModified());
        // Redoing everything must rebuild the state after the edit exactly. The save that follows
        // must write that state and mark the designer unmodified.
        while (undo->canRedo())
            undo->redo();
        QCOMPARE(m_designer->report(), after);
        QVERIFY(m_designer->save());
        QCOMPARE(LoadReport(m_file), after);
        QVERIFY(!m_designer->isModified());
    }

    void alignAndSameSize_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QRectF>("expected");  // the second object's rectangle
        // First, the reference, spans 10 to 50 mm across and 2 to 8 mm down. Left alignment puts
        // Second's left edge at 10.
        QTest::newRow("left") << "actAlignLeft" << QRectF(10, 20, 20, 10);
        // Second's right edge meets First's right edge at 50, so its left edge is 50 - 20 = 30.
        QTest::newRow("right") << "actAlignRight" << QRectF(30, 20, 20, 10);
        // First's centre is 30 mm, so the 20 mm wide Second starts at 20.
        QTest::newRow("centre") << "actAlignCentre" << QRectF(20, 20, 20, 10);
        QTest::newRow("top") << "actAlignTop" << QRectF(60, 2, 20, 10);
        // Aligning Second's bottom to First's bottom at 8 would put its top at -2. The result
        // expected is 0, so the object stays inside the band.
        QTest::newRow("bottom") << "actAlignBottom" << QRectF(60, 0, 20, 10);
        QTest::newRow("same width") << "actSameWidth" << QRectF(60, 20, 40, 10);
        // Same size takes First's 40 x 6 mm for Second as well.
        QTest::newRow("same size") << "actSameSize" << QRectF(60, 20, 40, 6);
    }
    void alignAndSameSize()
    {
        QFETCH(QString, tool);
        QFETCH(QRectF, expected);
        // Only the selected objects are touched, and First stays put, which the last check
        // confirms.
        openDesigner();
        Report report = m_designer->report();
        // The band is made 40 mm high so Second, from 20 to 30 mm down, lies inside it.
        report.bands[1].height = 40;
        ReportObject first, second;
        first.name = QStringLiteral("First");
        first.rect = QRectF(10, 2, 40, 6);
        second.name = QStringLiteral("Second");
        second.rect = QRectF(60, 20, 20, 10);
        report.bands[1].objects = {first, second};
        m_designer->document().change(report, QStringLiteral("setup"));
        QAction* action = m_designer->action(tool);
        QVERIFY(action != nullptr);
        // With a single object selected, the alignment tools are disabled; the Control click on
        // Second enables them. First was selected first and serves as the reference.
        click(page(), at(1, {20, 4}));
        QVERIFY(!action->isEnabled());
        click(page(), at(1, {70, 25}), Qt::ControlModifier);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(m_designer->report().bands[1].objects[1].rect, expected);
        QCOMPARE(m_designer->report().bands[1].objects[0].rect, QRectF(10, 2, 40, 6));
    }

    void cutCopyAndPaste()
    {
        // Roll is selected and copied, and the paste goes into the same band, Rolls1.
        openDesigner();
        click(page(), at(1, {50, 3}));
        m_designer->action(QStringLiteral("actCopy"))->trigger();
        m_designer->action(QStringLiteral("actPaste"))->trigger();
        const QList<ReportObject>& objects = m_designer->report().bands[1].objects;
        QCOMPARE(objects.count(), 2);
        // A copy of its own name, a grid step down and right, selected.
        QCOMPARE(objects[1].name, QStringLiteral("Text1"));
        QCOMPARE(objects[1].text, objects[0].text);
        // The pasted copy sits one 2 mm grid step right of and below the original.
        QCOMPARE(objects[1].rect, objects[0].rect.translated(2, 2));
        QCOMPARE(m_designer->document().selection(), (DesignerSelection{1, {1}}));
        // Cut takes the selected pasted copy. The two undos reverse the cut and the paste; the
        // copy made no undo step, so that brings back the saved bytes.
        m_designer->action(QStringLiteral("actCut"))->trigger();
        QCOMPARE(m_designer->report().bands[1].objects.count(), 1);
        m_designer->action(QStringLiteral("actUndo"))->trigger();
        m_designer->action(QStringLiteral("actUndo"))->trigger();
        QCOMPARE(SerializeReport(m_designer->report()), m_saved);
    }

    void propertiesChangeTheSelection()
    {
        openDesigner();
        // A click on the band's title selects the band itself with no objects, so the panel shows
        // the band's properties.
        click(page(), page()->bandTitleRect(1).center());
        QCOMPARE(m_designer->document().selection(), (DesignerSelection{1, {}}));
        auto* height = qobject_cast<QDoubleSpinBox*>(m_designer->properties()->editor(QStringLiteral("edtHeight")));
        QVERIFY(height != nullptr);
        QCOMPARE(height->value(), 8.0);
        // A single value change is one undo step.
        height->setValue(12);
        QCOMPARE(m_designer->report().bands[1].height, 12.0);
        QCOMPARE(m_designer->document().undoStack()->count(), 1);

        // A name that another band or object has is refused.
        click(page(), at(1, {50, 3}));
        auto* name = qobject_cast<QLineEdit*>(m_designer->properties()->editor(QStringLiteral("edtName")));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("Roll"));
        CaughtMessages messages;
        // Title exists with a capital T, and the lower-case title is still refused, so names are
        // compared without regard to case. The refusal shows one message, adds no undo step and
        // puts the old name back in the field.
        name->setText(QStringLiteral("title"));
        Q_EMIT name->editingFinished();
        QCOMPARE(messages.texts.count(), 1);
        QCOMPARE(object(QStringLiteral("Roll"))->name, QStringLiteral("Roll"));
        QCOMPARE(name->text(), QStringLiteral("Roll"));
        name->setText(QStringLiteral("RollLine"));
        Q_EMIT name->editingFinished();
        QVERIFY(object(QStringLiteral("RollLine")) != nullptr);
        // The height change and the accepted rename are the two steps; the refused name added
        // none.
        QCOMPARE(m_designer->document().undoStack()->count(), 2);
    }

    // The property panel walks the report's property table: every property shown for a
    // band or an object of each kind has its editor under its caption, an edit there is one
    // undoable change of that property, and what the panel does not show has no editor.
    void everyBandPropertyHasItsEditor()
    {
        // The document and panel are used without a designer form, with no file name, on a single
        // band that holds one object of each kind.
        DesignerDocument document(panelReport(), QString(), false);
        DesignerProperties panel(document);
        // Band 0 is selected with no objects, so the panel shows band properties. kEveryObjectKind
        // lets no band property be filtered out by kind.
        document.setSelection({0, {}});
        checkPanelTable<ReportBand>(document, panel, BandProperties(), kEveryObjectKind,
                                    [&document]() -> const ReportBand& { return document.report().bands[0]; });
    }

    void everyObjectPropertyHasItsEditor_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("text") << 0;
        QTest::newRow("line") << 1;
        QTest::newRow("rectangle") << 2;
        QTest::newRow("picture") << 3;
    }
    void everyObjectPropertyHasItsEditor()
    {
        QFETCH(int, index);
        DesignerDocument document(panelReport(), QString(), false);
        DesignerProperties panel(document);
        document.setSelection({0, {index}});
        // Only the bit of this object's kind selects the rows of the object table.
        const ObjectKind kind = document.report().bands[0].objects[index].kind;
        checkPanelTable<ReportObject>(document, panel, ObjectProperties(), ObjectKindBit(kind),
                                      [&document, index]() -> const ReportObject& {
                                          return document.report().bands[0].objects[index];
                                      });
    }

    // A colour is typed as a file writes it or by its name; anything else is refused and
    // the colour kept.
    void aColourIsTypedOrRefused()
    {
        DesignerDocument document(panelReport(), QString(), false);
        DesignerProperties panel(document);
        document.setSelection({0, {0}});
        auto* fill = qobject_cast<QLineEdit*>(panel.editor(QStringLiteral("edtFill")));
        QVERIFY(fill != nullptr);
        // A fill that is not set shows as an empty field.
        QCOMPARE(fill->text(), QString());
        // A colour name is accepted and shown back in the file's #rrggbb form.
        fill->setText(QStringLiteral("yellow"));
        Q_EMIT fill->editingFinished();
        QCOMPARE(document.report().bands[0].objects[0].fill, QColor(Qt::yellow));
        QCOMPARE(fill->text(), QStringLiteral("#ffff00"));
        {
            CaughtMessages messages;
            // Five hex digits are neither a file form nor a name, so one message appears, the
            // colour stays yellow and no step is added.
            fill->setText(QStringLiteral("#12345"));
            Q_EMIT fill->editingFinished();
            QCOMPARE(messages.texts.count(), 1);
        }
        QCOMPARE(document.report().bands[0].objects[0].fill, QColor(Qt::yellow));
        QCOMPARE(fill->text(), QStringLiteral("#ffff00"));
        // Clearing the field removes the fill, leaving an invalid colour. The named colour and the
        // clearing are the two steps.
        fill->clear();
        Q_EMIT fill->editingFinished();
        QVERIFY(!document.report().bands[0].objects[0].fill.isValid());
        QCOMPARE(document.undoStack()->count(), 2);
    }

    void pageSetupIsOneStep()
    {
        openDesigner();
        // The user turns the page and narrows its margins to 5 mm, and leaves by the button.
        const auto setUp = [](const char* button) {
            return [button](DesignerPageSetup& dialog) {
                auto* orientation = dialog.findChild<QComboBox*>(QStringLiteral("cbOrientation"));
                auto* leave = dialog.findChild<QPushButton*>(QLatin1String(button));
                const QList<QDoubleSpinBox*> margins = dialog.findChildren<QDoubleSpinBox*>(
                    QRegularExpression(QStringLiteral("^edtMargin(Left|Top|Right|Bottom)$")));
                // The lambda returns int, and QVERIFY would need a void return, so a missing field
                // is reported through qFail with a Rejected result.
                if (orientation == nullptr || leave == nullptr || margins.size() != 4) {
                    QTest::qFail("the page setup's fields are missing", __FILE__, __LINE__);
                    return int(QDialog::Rejected);
                }
                orientation->setCurrentIndex(orientation->findData(int(PageOrientation::Landscape)));
                for (QDoubleSpinBox* margin : margins)
                    margin->setValue(5);
                leave->click();
                // The dialog's result tells the caller whether OK or Cancel left it.
                return dialog.result();
            };
        };
        TestDialogAnswers answers;
        answers.setNextAnswerTo<DesignerPageSetup>(setUp("btnOK"));
        // The band's width before the change shows that landscape widens the band.
        const int width = page()->bandRect(0).width();
        m_designer->action(QStringLiteral("actPageSetup"))->trigger();
        QCOMPARE(m_designer->report().page.orientation, PageOrientation::Landscape);
        // The bands are as wide as the page's printable width.
        QCOMPARE(page()->bandRect(0).width(), qRound(287 * page()->pixelsPerMillimetre()));
        QVERIFY(page()->bandRect(0).width() > width);
        // A single undo restores the saved bytes, so the orientation and all four margins went in
        // as one step.
        m_designer->action(QStringLiteral("actUndo"))->trigger();
        QCOMPARE(SerializeReport(m_designer->report()), m_saved);
        // Cancel changes nothing: the report stays unmodified. No answer is left pending, which
        // shows the dialog opened both times.
        answers.setNextAnswerTo<DesignerPageSetup>(setUp("btnCancel"));
        m_designer->action(QStringLiteral("actPageSetup"))->trigger();
        QVERIFY(!m_designer->isModified());
        QCOMPARE(answers.pending(), 0);
    }

    // A page that could not be printed is named in the dialog and cannot be accepted.
    void pageSetupRefusesAPageThatCannotPrint()
    {
        // The dialog starts from a default PageSetup, on its own with no designer.
        DesignerPageSetup dialog(PageSetup{});
        auto* left = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("edtMarginLeft"));
        auto* right = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("edtMarginRight"));
        auto* order = dialog.findChild<QComboBox*>(QStringLiteral("cbColumnOrder"));
        auto* fault = dialog.findChild<QLabel*>(QStringLiteral("lblFault"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
        QVERIFY(left && right && order && fault && ok);
        QVERIFY(ok->isEnabled());
        // With left 110 and right 100 the OK button is disabled. The fault text lists the four
        // margins, left first and right third, with the other two at their unchanged 10.
        left->setValue(110);
        right->setValue(100);
        QVERIFY(!ok->isEnabled());
        QVERIFY2(fault->text().contains(QStringLiteral("110, 10, 100, 10")), qPrintable(fault->text()));
        right->setValue(10);
        QVERIFY(ok->isEnabled());
        QVERIFY(fault->isHidden());
        // The column order is read from page() while the dialog is still open, so page() follows
        // the fields without OK.
        order->setCurrentIndex(order->findData(int(ColumnOrder::Across)));
        QCOMPARE(dialog.page().columnOrder, ColumnOrder::Across);
    }

    void variablesAndQueriesAreEdited()
    {
        // The variable and query tables live in the panel while the report itself is selected,
        // which is the designer's state on opening.
        openDesigner();
        DesignerProperties* panel = m_designer->properties();
        auto* variables = qobject_cast<QTableWidget*>(panel->editor(QStringLiteral("tblVariables")));
        auto* queries = qobject_cast<QTableWidget*>(panel->editor(QStringLiteral("tblQueries")));
        QVERIFY(variables && queries);
        // A new variable is named Variable1 with the expression 0.
        qobject_cast<QPushButton*>(panel->editor(QStringLiteral("btnAddVariable")))->click();
        QCOMPARE(m_designer->report().variables, (QList<ReportVariable>{{QStringLiteral("Variable1"), QStringLiteral("0")}}));
        // Changing column 1 of the cell changes the variable's expression at once, with no
        // separate commit.
        variables->item(0, 1)->setText(QStringLiteral("PAGE# + 1"));
        QCOMPARE(m_designer->report().variables.constFirst().expression, QStringLiteral("PAGE# + 1"));
        // The data tree offers it at once.
        QTreeWidgetItem* tree = child(m_designer->dataTree()->tree()->invisibleRootItem(), QStringLiteral("Variables"));
        QVERIFY(tree && child(tree, QStringLiteral("Variable1")));

        // A new query is named Query1 and uses the DB.DB database.
        qobject_cast<QPushButton*>(panel->editor(QStringLiteral("btnAddQuery")))->click();
        QCOMPARE(m_designer->report().queries.count(), 1);
        QCOMPARE(m_designer->report().queries[0].name, QStringLiteral("Query1"));
        QCOMPARE(m_designer->report().queries[0].database, QStringLiteral("DB.DB"));
        {
            // A query without a name would make a file that no longer loads.
            CaughtMessages messages;
            // An empty name brings one message, and the cell is restored to Query1.
            queries->item(0, 0)->setText(QString());
            QCOMPARE(messages.texts.count(), 1);
        }
        QCOMPARE(m_designer->report().queries[0].name, QStringLiteral("Query1"));
        QCOMPARE(queries->item(0, 0)->text(), QStringLiteral("Query1"));
        // Remove acts on the current row, so a cell is made current first.
        queries->setCurrentCell(0, 0);
        qobject_cast<QPushButton*>(panel->editor(QStringLiteral("btnRemoveQuery")))->click();
        QVERIFY(m_designer->report().queries.isEmpty());
        // Adding the variable, editing its expression, adding the query and removing it are the
        // four steps; the refused rename added none.
        QCOMPARE(m_designer->document().undoStack()->count(), 4);
        QVERIFY(m_designer->save());
        QCOMPARE(LoadReport(m_file), m_designer->report());
        while (m_designer->document().undoStack()->canUndo())
            m_designer->document().undoStack()->undo();
        QCOMPARE(SerializeReport(m_designer->report()), m_saved);
        // After the undos the variables table is empty again, so the panel follows undo as well as
        // edits.
        QCOMPARE(variables->rowCount(), 0);
    }

    // A field chosen in the data tree goes into the selected text object's text.
    void dataTreeInsertsIntoTheSelectedText()
    {
        // Roll, a text object in Rolls1, is selected to receive the field.
        openDesigner();
        click(page(), at(1, {50, 3}));
        QTreeWidget* tree = m_designer->dataTree()->tree();
        QTreeWidgetItem* field =
            child(child(child(tree->invisibleRootItem(), QStringLiteral("Data sets")), QStringLiteral("DB.Rolls")),
                  QStringLiteral("Photographer"));
        QVERIFY(field != nullptr);
        // Activation appends the field in brackets, as in [DB.Rolls."Photographer"], and it is one
        // undo step.
        Q_EMIT tree->itemActivated(field, 0);
        QVERIFY(object(QStringLiteral("Roll"))->text.endsWith(QLatin1String("[DB.Rolls.\"Photographer\"]")));
        // The tree is not filled again under the item chosen: the item lives on.
        QCOMPARE(field->text(0), QStringLiteral("Photographer"));
        QCOMPARE(m_designer->document().undoStack()->count(), 1);
    }

    // A double click on a text opens its editor; what it gives back is one step.
    void doubleClickEditsTheText()
    {
        openDesigner();
        QString edited;
        TestDialogAnswers answers;
        answers.setNextAnswerTo<ExpressionEditor>([&](ExpressionEditor& editor) {
            edited = editor.windowTitle() + QLatin1Char('|') + editor.text();
            editor.setText(QStringLiteral("Roll [PAGE#]"));
            if (auto* ok = editor.findChild<QPushButton*>(QStringLiteral("btnOK")))
                ok->click();
            return editor.result();
        });
        // Press, release, double-click, release is the sequence a real double click delivers.
        const QPoint on = at(1, {50, 3});
        mouse(page(), QEvent::MouseButtonPress, on, Qt::LeftButton);
        mouse(page(), QEvent::MouseButtonRelease, on, Qt::NoButton);
        mouse(page(), QEvent::MouseButtonDblClick, on, Qt::LeftButton);
        mouse(page(), QEvent::MouseButtonRelease, on, Qt::NoButton);
        QCOMPARE(answers.pending(), 0);
        // The editor is titled with the object's name and opens on Roll's current text, which
        // already holds both fields.
        QCOMPARE(edited, QStringLiteral("Text of Roll|Roll [frDBRolls.\"RollNumber\"] [DB.Rolls.\"Photographer\"]"));
        QCOMPARE(object(QStringLiteral("Roll"))->text, QStringLiteral("Roll [PAGE#]"));
        QCOMPARE(m_designer->document().undoStack()->count(), 1);
    }

    void saveAsNamesANeverSavedReport()
    {
        // The form is created with no file name and is not shown, so its title reads Untitled.
        m_designer = std::make_unique<TReportDesignerForm>(Report(), QString(), false);
        QVERIFY(m_designer->windowTitle().contains(QLatin1String("Untitled")));
        // A new band is named after its kind with a counter, so the first report title is
        // ReportTitle1.
        m_designer->addBand(BandKind::ReportTitle);
        QCOMPARE(m_designer->report().bands.constFirst().name, QStringLiteral("ReportTitle1"));
        const QString chosen = m_dir.filePath(QStringLiteral("New"));
        int dialogs = 0;
        DialogAnswers answers;
        answers.setNextFileAnswer([&](QFileDialog&) {
            ++dialogs;
            return FileDialogChoice{{chosen}, {}};
        });
        // Save of a report never saved asks for the name.
        QVERIFY(m_designer->save());
        QCOMPARE(dialogs, 1);
        // The chosen name has no extension, and .frf is added to it.
        QCOMPARE(m_designer->fileName(), chosen + QStringLiteral(".frf"));
        QCOMPARE(LoadReport(chosen + QStringLiteral(".frf")), m_designer->report());
        QVERIFY(!m_designer->isModified());
        QVERIFY(m_designer->windowTitle().endsWith(QLatin1String("New.frf")));
    }

    void closingAChangedReportAsks_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("saveIt");
        QTest::addColumn<bool>("chooseFile");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // An unchanged report closes without a question and saves nothing.
        QTest::newRow("unchanged") << false << true << true << 0 << true << false;
        QTest::newRow("changed, not saved") << true << false << true << 1 << true << false;
        QTest::newRow("changed, saved") << true << true << true << 1 << true << true;
        // An empty file choice cancels the save, and with it the close: the form stays visible and
        // no file appears.
        QTest::newRow("changed, save cancelled") << true << true << false << 1 << false << false;
    }
    void closingAChangedReportAsks()
    {
        QFETCH(bool, changed);
        QFETCH(bool, saveIt);
        QFETCH(bool, chooseFile);
        QFETCH(int, questions);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        // The form is shown, so a completed close shows up as the form no longer being visible.
        m_designer = std::make_unique<TReportDesignerForm>(Report(), QString(), false);
        m_designer->show();
        if (changed)
            m_designer->addBand(BandKind::PageHeader);
        // The file is named after the data tag, so the rows do not find each other's files in the
        // shared directory.
        const QString chosen = m_dir.filePath(QLatin1String(QTest::currentDataTag()) + QStringLiteral(".frf"));
        // Only a changed report that the user saves asks for its name.
        DialogAnswers answers;
        if (changed && saveIt)
            answers.setNextFileNames(chooseFile ? QStringList{chosen} : QStringList{});
        {
            // saveIt is the answer to the save question.
            CaughtMessages messages(saveIt);
            m_designer->close();
            QCOMPARE(messages.texts.count(), questions);
            if (questions > 0)
                QVERIFY(messages.texts.constFirst().contains(QLatin1String("\"Untitled\"")));
        }
        QCOMPARE(!m_designer->isVisible(), closed);
        QCOMPARE(QFileInfo::exists(chosen), saved);
    }

    void expressionCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // Columns count from 1.
        QTest::addColumn<QString>("fault");  // empty: correct
        QTest::addColumn<int>("column");
        QTest::newRow("text") << "Roll [frDBRolls.\"RollNumber\"]" << int(ExpressionKind::Template) << QString() << 0;
        // Roll [1 +] is 10 characters long, and it ends at the closing bracket, column 10, with
        // the sum unfinished.
        QTest::newRow("text ends early") << "Roll [1 +]" << int(ExpressionKind::Template)
                                         << "Text1, column 10: the expression ends too early" << 10;
        // The unclosed [ is the sixth character.
        QTest::newRow("bracket open") << "Roll [PAGE#" << int(ExpressionKind::Template)
                                      << "Text1, column 6: \"[\" is not closed by \"]\"" << 6;
        QTest::newRow("expression") << "IF(PAGE# > 1, 'a', 'b')" << int(ExpressionKind::Expression) << QString() << 0;
        // In 1 + * 2 the * is the fifth character.
        QTest::newRow("unexpected") << "1 + * 2" << int(ExpressionKind::Expression)
                                    << "Text1, column 5: unexpected \"*\"" << 5;
        // An empty required expression is reported at column 1, while an optional expression may
        // be empty.
        QTest::newRow("empty") << "" << int(ExpressionKind::Expression) << "Text1, column 1: empty expression" << 1;
        QTest::newRow("empty allowed") << "" << int(ExpressionKind::OptionalExpression) << QString() << 0;
    }
    void expressionCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, fault);
        QFETCH(int, column);
        // No starting text; the name Text1 opens every fault message, and the report is empty.
        ExpressionEditor editor(QString(), ExpressionKind(kind), QStringLiteral("Text1"), Report());
        auto* edit = editor.findChild<QPlainTextEdit*>(QStringLiteral("edtExpression"));
        auto* check = editor.findChild<QLabel*>(QStringLiteral("lblCheck"));
        auto* ok = editor.findChild<QPushButton*>(QStringLiteral("btnOK"));
        QVERIFY(edit && check && ok);
        // Typed, as the user does: checked at every key.
        edit->clear();
        // keyClicks types one character at a time, so the check runs after every key as it does
        // for the user.
        QTest::keyClicks(edit, text);
        QCOMPARE(editor.text(), text);
        QCOMPARE(ok->isEnabled(), fault.isEmpty());
        if (fault.isEmpty()) {
            QVERIFY(edit->extraSelections().isEmpty());
            return;
        }
        QCOMPARE(check->text(), fault);
        QCOMPARE(editor.check().column, column);
        // The fault's character is marked (the last one when the text ends too early).
        if (!text.isEmpty()) {
            QCOMPARE(edit->extraSelections().count(), 1);
            // The marked character is column - 1, counted from 0, but never past the last
            // character. For Roll [1 +] with column 10 that is index 9, the closing bracket.
            QCOMPARE(edit->extraSelections().constFirst().cursor.selectionStart(),
                     qMin(column - 1, int(text.size()) - 1));
        }
    }

    void dataTreeListsFieldsVariablesAndFunctions()
    {
        // The registration makes the program's function library known while it is in scope, so the
        // tree lists its functions next to the engine's.
        TRKFunctionLibrary library;
        FunctionLibraryRegistration registration(library);
        DesignerDataTree tree;
        // The callback supplies a query's field names, giving Lens and Count for Lenses and
        // nothing for any other query.
        tree.setQueryFields([](const ReportQuery& query) {
            return query.name == QLatin1String("Lenses") ? QStringList{QStringLiteral("Lens"), QStringLiteral("Count")}
                                                         : QStringList();
        });
        Report report;
        report.queries << ReportQuery{QStringLiteral("Lenses"), QStringLiteral("DB.DB"),
                                      QStringLiteral("SELECT Lens, COUNT(*) AS Count FROM Frames GROUP BY Lens")};
        report.variables << ReportVariable{QStringLiteral("Total"), QStringLiteral("1 + 1")};
        tree.showReport(report);
        QTreeWidgetItem* root = tree.tree()->invisibleRootItem();

        QTreeWidgetItem* sets = child(root, QStringLiteral("Data sets"));
        QVERIFY(sets);
        // These data sets are listed even though the report defines no query that would produce
        // them.
        for (const char* set : {"frDBRolls", "frDBFrames", "DB.Rolls", "DB.Frames"})
            QVERIFY2(child(sets, QLatin1String(set)), set);
        // For a field, the text to insert is the data set name plus the quoted field name, without
        // brackets.
        QCOMPARE(DesignerDataTree::insertText(child(child(sets, QStringLiteral("DB.Frames")), QStringLiteral("Lens"))),
                 QStringLiteral("DB.Frames.\"Lens\""));
        QTreeWidgetItem* lenses = child(child(root, QStringLiteral("Queries")), QStringLiteral("Lenses"));
        QVERIFY(lenses && child(lenses, QStringLiteral("Count")));
        QTreeWidgetItem* variables = child(root, QStringLiteral("Variables"));
        QVERIFY(child(variables, QStringLiteral("PAGE#")) && child(variables, QStringLiteral("Total")));

        // The program's functions under the engine's categories, with their descriptions.
        QTreeWidgetItem* functions = child(root, QStringLiteral("Functions"));
        QTreeWidgetItem* dates = child(functions, QStringLiteral("Date and time"));
        QTreeWidgetItem* interpreter = child(functions, QStringLiteral("Interpreter"));
        QVERIFY(dates && interpreter);
        for (const char* name : {"CURRENCYDECIMALS", "CURRENCYFORMAT", "CURRENCYSTRING", "DATESEPARATOR",
                                 "DECIMALSEPARATOR", "LONGDATEFORMAT", "NEGCURRFORMAT", "SHORTDATEFORMAT",
                                 "SHORTTIMEFORMAT", "THOUSANDSEPARATOR", "TIMEAMSTRING", "TIMEPMSTRING",
                                 "TIMESEPARATOR"}) {
            QTreeWidgetItem* item = child(dates, QLatin1String(name));
            QVERIFY2(item, name);
            tree.tree()->setCurrentItem(item);
            // The description label shows the call, a slash, and the description text, which is
            // empty for these functions.
            QCOMPARE(tree.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                     QLatin1String(name) + QStringLiteral("()/"));
            QCOMPARE(DesignerDataTree::insertText(item), QLatin1String(name) + QStringLiteral("()"));
        }
        QTreeWidgetItem* newPage = child(interpreter, QStringLiteral("NEWPAGENOW"));
        QVERIFY(newPage);
        tree.tree()->setCurrentItem(newPage);
        QCOMPARE(tree.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("NEWPAGENOW()/Starts new page immediately"));
        // The engine's own, too.
        QVERIFY(child(interpreter, QStringLiteral("IF")));
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("object");
        QTest::newRow("report") << -1 << -1;
        QTest::newRow("band") << 1 << -1;
        QTest::newRow("text") << 1 << 0;
    }
    void everyControlIsNamed()
    {
        QFETCH(int, band);
        QFETCH(int, object);
        openDesigner();
        // A row of -1 selects nothing, so the report itself is selected; a band with no object
        // index selects the band alone.
        m_designer->document().setSelection(band < 0 ? DesignerSelection{} : DesignerSelection{band, object < 0 ? QList<int>{} : QList<int>{object}});
        // The editors of the selection before are on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList unnamed;
        // Only controls a user can act on must have both an object name and an accessible name.
        for (QWidget* widget : m_designer->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                                 || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                                 || qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
            // The parts Qt builds inside a control are named by Qt.
            bool inside = false;
            // The walk climbs the ancestors up to the designer, and a widget inside a spin box,
            // combo box or item view counts as built by Qt.
            for (QWidget* up = widget->parentWidget(); up != nullptr && up != m_designer.get(); up = up->parentWidget())
                inside = inside || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up)
                         || qobject_cast<QAbstractItemView*>(up);
            if (!control || inside || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // An empty object name or an empty accessible name puts the control's class and object
            // name in the failure message.
            if (widget->objectName().isEmpty() || widget->accessibleName().isEmpty())
                unnamed << QStringLiteral("%1 '%2'").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init and
// cleanup around each one. The moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(ReportDesignerTest)
#include "ReportDesignerTest.moc"
