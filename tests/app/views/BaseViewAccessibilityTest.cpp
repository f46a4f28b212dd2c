// What an accessibility client gets of the database view's lists on a large archive: a
// table that reaches every row, whose children a client walks stay a screenful, with
// the current row focused and the cells following the filter and the view's end.

#include "AppTestSupport.h"

#include "DbFixture.h"

#include "app/views/BaseView.h"
#include "app/MainFrm.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// 2,000 rolls make a list far longer than a screen. Three frames fit on one screen in the frames
// list.
constexpr int kRolls = 2000;
constexpr int kFramesPerRoll = 3;

QList<rktest::RollRows> archive()
{
    QList<rktest::RollRows> rows;
    for (int roll = 1; roll <= kRolls; ++roll) {
        rktest::RollRows entry;
        entry.roll.RollNumber = roll;
        // Photographer and comment carry the roll number, so each roll's texts are unique and the
        // filter text "p1999" matches roll 1999 alone.
        entry.roll.Photographer = QStringLiteral("P%1").arg(roll);
        entry.roll.Comment = QStringLiteral("C%1").arg(roll);
        entry.roll.CameraType = QStringLiteral("F100");
        entry.roll.ISO = QStringLiteral("400");
        entry.roll.Date = QDate(2004, 1, 1).addDays(roll);
        for (int frame = 1; frame <= kFramesPerRoll; ++frame) {
            StoredFrame stored;
            stored.RollNumber = roll;
            stored.FrameNumber = frame;
            stored.ShutterSpeed = QStringLiteral("1/250");
            stored.Date = entry.roll.Date;
            entry.frames << stored;
        }
        rows << entry;
    }
    return rows;
}

QAccessibleInterface* accessible(QTreeView* list)
{
    return QAccessible::queryAccessibleInterface(list);
}

QString text(QTreeView* list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

}  // namespace

class BaseViewAccessibilityTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TMainForm> m_form;
    QString m_file;
    TBaseView* m_view = nullptr;

    QTreeView* list(const QString& name) const { return m_view->findChild<QTreeView*>(name); }

private Q_SLOTS:
    // The large archive is built once for all tests; each test opens it again in init.
    void initTestCase()
    {
        m_store = std::make_unique<TempSettings>();
        m_file = m_store->path(QStringLiteral("archive.rkdb"));
        rktest::createDatabase(m_file, archive());
    }
    void init()
    {
        m_form = std::make_unique<TMainForm>(m_store->settings());
        m_form->setDemoPort(QStringLiteral("/dev/null"));
        QVERIFY(m_form->OpenDatabaseFile(m_file));
        m_view = qobject_cast<TBaseView*>(m_form->childWindows().windows().last());
        QVERIFY(m_view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }
    void cleanup()
    {
        // Resetting the form destroys its windows, the view among them.
        m_view = nullptr;
        m_form.reset();
    }

    void listIsATableOfAScreenfulOfChildren_data();
    void listIsATableOfAScreenfulOfChildren();
    void tableReachesEveryRow();
    void currentRowIsFocusedAndSelected();
    void choosingARowMakesItsRollCurrent();
    void cellsFollowTheFilter();
    void cellsGoWithTheView();
};

void BaseViewAccessibilityTest::listIsATableOfAScreenfulOfChildren_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rows");
    // Rolls lists every roll, while frames lists the current roll's three frames.
    QTest::newRow("rolls") << QStringLiteral("lvRolls") << QStringLiteral("Rolls") << kRolls;
    QTest::newRow("frames") << QStringLiteral("lvFrames") << QStringLiteral("Frames") << kFramesPerRoll;
}

void BaseViewAccessibilityTest::listIsATableOfAScreenfulOfChildren()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, rows);
    QTreeView* view = list(name);
    QAccessibleInterface* table = accessible(view);
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), caption);
    const int columns = view->model()->columnCount();
    QVERIFY(table->tableInterface() != nullptr);
    QCOMPARE(table->tableInterface()->columnCount(), columns);

    // The header, then as many rows as the list shows at once.
    const int shown = view->viewport()->height() / view->sizeHintForRow(0) + 1;
    // A header row, then min(rows, shown) rows of cells: all three frame rows, but only a
    // screenful of the 2,000 rolls.
    QCOMPARE(table->childCount(), (1 + std::min(rows, shown)) * columns);
    QVERIFY(table->childCount() < (1 + rows) * columns || rows < shown);
    for (int column = 0; column < columns; ++column) {
        // Header cells take child indices 0 to columns − 1.
        QAccessibleInterface* header = table->child(column);
        QCOMPARE(header->role(), QAccessible::ColumnHeader);
        QCOMPARE(header->text(QAccessible::Name), view->model()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(table->indexOfChild(header), column);
        QCOMPARE(header->parent(), table);
    }
    for (int index = columns; index < table->childCount(); ++index) {
        QAccessibleInterface* cell = table->child(index);
        QCOMPARE(cell->role(), QAccessible::Cell);
        // With five columns, child 7 is row 7/5 − 1 = 0, column 7 % 5 = 2, and its column header
        // is child 2.
        QCOMPARE(cell->text(QAccessible::Name), text(view, index / columns - 1, index % columns));
        QCOMPARE(table->indexOfChild(cell), index);
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0), table->child(index % columns));
    }
}

void BaseViewAccessibilityTest::tableReachesEveryRow()
{
    QTreeView* rolls = list(QStringLiteral("lvRolls"));
    QAccessibleTableInterface* table = accessible(rolls)->tableInterface();
    // Row count covers the whole list even though the children stop at a screenful.
    QCOMPARE(table->rowCount(), kRolls);
    QCOMPARE(table->cellAt(kRolls - 1, 0)->text(QAccessible::Name), QString::number(kRolls));
    QVERIFY(table->cellAt(kRolls, 0) == nullptr);
    for (int row = 0; row < kRolls; ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        QCOMPARE(cell->text(QAccessible::Name), text(rolls, row, 0));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        // The index a cell has among the children is the one the view's focus and
        // selection events give it, for rows off the screen as well.
        const int index = (row + 1) * rolls->model()->columnCount();
        QCOMPARE(accessible(rolls)->indexOfChild(cell), index);
        QCOMPARE(accessible(rolls)->child(index), cell);
    }
    QAccessibleInterface* last = table->cellAt(kRolls - 1, 0);
    QVERIFY(last->state().offscreen);
    QVERIFY(!table->cellAt(0, 0)->state().offscreen);
}

void BaseViewAccessibilityTest::currentRowIsFocusedAndSelected()
{
    QTreeView* rolls = list(QStringLiteral("lvRolls"));
    QAccessibleInterface* list = accessible(rolls);
    // Rolls are numbered from 1 in list order, so row 1500 is roll 1501.
    rolls->setCurrentIndex(rolls->model()->index(1500, 0));
    QAccessibleInterface* focus = list->focusChild();
    QVERIFY(focus != nullptr);
    QCOMPARE(focus->tableCellInterface()->rowIndex(), 1500);
    QCOMPARE(focus->text(QAccessible::Name), QStringLiteral("1501"));
    // Every cell of the current row reports focused and selected, and row 1500 is the only
    // selected row.
    for (int column = 0; column < rolls->model()->columnCount(); ++column) {
        const QAccessible::State state = list->tableInterface()->cellAt(1500, column)->state();
        QVERIFY(state.focused);
        QVERIFY(state.selected);
    }
    QVERIFY(!list->tableInterface()->cellAt(0, 0)->state().focused);
    QVERIFY(!list->tableInterface()->cellAt(0, 0)->state().selected);
    QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{1500});
    QVERIFY(list->tableInterface()->isRowSelected(1500));
    QCOMPARE(list->tableInterface()->selectedCells().value(0)->tableCellInterface()->rowIndex(), 1500);
}

void BaseViewAccessibilityTest::choosingARowMakesItsRollCurrent()
{
    QTreeView* rolls = list(QStringLiteral("lvRolls"));
    // Selecting through the accessibility table makes roll 2000 current, and the frames list
    // reloads that roll's three frames.
    QVERIFY(accessible(rolls)->tableInterface()->selectRow(kRolls - 1));
    QCOMPARE(m_view->database().rolls().field(QStringLiteral("RollNumber")).asInteger(), kRolls);
    QCOMPARE(list(QStringLiteral("lvFrames"))->model()->rowCount(), kFramesPerRoll);
    QVERIFY(accessible(rolls)->tableInterface()->cellAt(kRolls - 1, 0)->state().focused);
}

void BaseViewAccessibilityTest::cellsFollowTheFilter()
{
    QTreeView* rolls = list(QStringLiteral("lvRolls"));
    QAccessibleTableInterface* table = accessible(rolls)->tableInterface();
    QAccessibleInterface* before = table->cellAt(0, 0);
    QCOMPARE(before->text(QAccessible::Name), QStringLiteral("1"));
    // The id is kept so the same interface can be looked up again after the filter hides its row.
    const QAccessible::Id id = QAccessible::uniqueId(before);
    // The lowercase "p1999" matches the photographer "P1999", leaving one row, roll 1999.
    m_view->findChild<QLineEdit*>(QStringLiteral("edtRollFilter"))->setText(QStringLiteral("p1999"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1999"));
    // A client still holding the cell of a row the filter hid never reads another roll.
    if (QAccessibleInterface* kept = QAccessible::accessibleInterface(id))
        QVERIFY(!kept->isValid() || kept->text(QAccessible::Name) == QStringLiteral("1"));
    // Clearing the filter brings back all 2,000 rows, up to the last roll.
    m_view->findChild<QLineEdit*>(QStringLiteral("edtRollFilter"))->clear();
    QCOMPARE(table->rowCount(), kRolls);
    QCOMPARE(table->cellAt(kRolls - 1, 0)->text(QAccessible::Name), QString::number(kRolls));
}

void BaseViewAccessibilityTest::cellsGoWithTheView()
{
    QTreeView* rolls = list(QStringLiteral("lvRolls"));
    // Ids of a cell and of the first header; neither resolves to an interface once the view has
    // been deleted.
    const QAccessible::Id cell = QAccessible::uniqueId(accessible(rolls)->tableInterface()->cellAt(10, 2));
    const QAccessible::Id header = QAccessible::uniqueId(accessible(rolls)->child(0));
    QPointer<TBaseView> gone(m_view);
    m_view->close();
    QTRY_VERIFY(gone.isNull());
    m_view = nullptr;
    QCOMPARE(QAccessible::accessibleInterface(cell), nullptr);
    QCOMPARE(QAccessible::accessibleInterface(header), nullptr);
}

QTEST_MAIN(BaseViewAccessibilityTest)
#include "BaseViewAccessibilityTest.moc"
