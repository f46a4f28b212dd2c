// The list models over the roll and frame tables, checked by Qt's model tester through
// every kind of change a table makes.

#include "DbFixture.h"

#include "db/FramesModel.h"
#include "db/RollsModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <functional>

namespace {

using rktest::DbFixture;

// Field names for locate and field.
const QString kRoll = QStringLiteral("RollNumber");
const QString kFrame = QStringLiteral("FrameNumber");

// Collects what Qt's model tester reports (it warns in this mode) while it lives.
class TesterWarnings
{
public:
    // A message handler is a plain function with no context, so the collected messages and the
    // handler it replaces are static and shared by every instance.
    TesterWarnings() { s_previous = qInstallMessageHandler(&TesterWarnings::handle); }
    ~TesterWarnings()
    {
        // Restores the earlier handler and drops anything not taken, so nothing leaks into the
        // next test.
        qInstallMessageHandler(s_previous);
        s_messages.clear();
    }
    // Empties the list as it returns it, so each step sees only the warnings raised during its own
    // act.
    QStringList take() { return std::exchange(s_messages, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Warnings and criticals are kept and not passed on; other messages go to the earlier
        // handler, or are dropped when there was none.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_messages << message;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

// The rows of a model before a change, with the text that names each row, so that
// afterwards every persistent index can be checked to still point at its row (a row the
// model reports as changed may have a new name).
class RowsBefore
{
public:
    // Takes a persistent index and the identity text of every row now. The connections use m_guard
    // as context, so they end with this object.
    RowsBefore(const QAbstractItemModel& model, int identity) : m_model(model), m_identity(identity)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            m_indexes << QPersistentModelIndex(model.index(row, identity));
            m_names << model.index(row, identity).data().toString();
        }
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_guard, [this] { m_reset = true; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_guard,
                         [this](const QModelIndex& first, const QModelIndex& last) {
                             // The indexes are taken when the signal arrives, so they follow the
                             // changed rows through later moves in the same step.
                             for (int row = first.row(); row <= last.row(); ++row)
                                 m_changed << QPersistentModelIndex(m_model.index(row, m_identity));
                         });
    }

    // A row that is still there is still found by its index, unless the model was reset.
    void expectFollowed() const
    {
        // Rows skipped as changed may carry a new name. A valid index must still show its old
        // text. An invalid one means its row went, so unless the model was reset its name must be
        // gone, as "two" must be after roll 2 is removed.
        QStringList now;
        for (int row = 0; row < m_model.rowCount(); ++row)
            now << m_model.index(row, m_identity).data().toString();
        for (qsizetype i = 0; i < m_indexes.size(); ++i) {
            if (m_changed.contains(m_indexes.at(i)))
                continue;
            if (m_indexes.at(i).isValid()) {
                EXPECT_EQ(m_indexes.at(i).data().toString(), m_names.at(i));
            } else if (!m_reset) {
                EXPECT_FALSE(now.contains(m_names.at(i))) << "lost track of " << qPrintable(m_names.at(i));
            }
        }
    }

    bool wasReset() const { return m_reset; }
    // The connected lambdas capture this, so a copy would leave them reporting to the original.
    RowsBefore(const RowsBefore&) = delete;
    RowsBefore& operator=(const RowsBefore&) = delete;

private:
    const QAbstractItemModel& m_model;
    int m_identity;
    QList<QPersistentModelIndex> m_indexes;
    QStringList m_names;
    QList<QPersistentModelIndex> m_changed;
    bool m_reset = false;
    QObject m_guard;
};

// Every cell of the model shows the table's stored value as text (these rows hold no day).
void expectModelShowsTable(const TableModel& model)
{
    // Each section is mapped to its table column by field name; a null value must show as an empty
    // string.
    const DbTable& table = *model.table();
    ASSERT_EQ(model.rowCount(), table.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int section = 0; section < model.columnCount(); ++section) {
            const QVariant value = table.value(row, table.columnIndex(model.fieldName(section)));
            EXPECT_EQ(model.index(row, section).data().toString(), value.isNull() ? QString() : value.toString())
                << row << "," << section;
        }
    }
}

// Steps run in order on one fixture, each starting from the state the step before left.
struct Step
{
    const char* name;
    std::function<void(DbFixture&)> act;
    bool rollsReset;   // the roll list may be rebuilt; otherwise it must follow row by row
    // Whether the frame list may be rebuilt, as for rolls.
    bool framesReset;
};

TEST(TableModel, ModelsFollowEveryChangeOfTheirTables)
{
    // Created before the testers, so it catches their warnings from the start and is destroyed
    // after them.
    TesterWarnings warnings;
    DbFixture db;
    db.addRollsOneThreeFive();
    RollsModel rolls(db.rolls);
    FramesModel frames(db.frames);
    // In warning mode a broken model rule becomes a warning, which TesterWarnings collects,
    // instead of stopping the run.
    QAbstractItemModelTester rollsTester(&rolls, QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester framesTester(&frames, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Roll rows are tracked by comment, which renumbering leaves alone; frame rows by frame
    // number, whose renumbering the model reports as a change.
    const int comment = RollsModel::section(RollColumn::Comment);
    const int frameNumber = FramesModel::section(FrameColumn::FrameNumber);

    // Every roll step expects a frames reset, since any change of the current roll makes the
    // detail reload.
    const Step steps[] = {
        {"insert a roll", [](DbFixture& db) { db.addRoll(2, QStringLiteral("two")); }, false, true},
        {"renumber a roll so it moves later",
         [](DbFixture& db) {
             ASSERT_TRUE(db.rolls.locate(kRoll, {3}));
             db.rolls.edit();
             db.rolls.field(kRoll).setInteger(7);
             db.rolls.post();
         },
         false, true},
        {"renumber it so it moves to the front",
         [](DbFixture& db) {
             // Edits the row the step before left current, roll 7.
             db.rolls.edit();
             db.rolls.field(kRoll).setInteger(0);
             db.rolls.post();
         },
         false, true},
        {"change a roll in place",
         [](DbFixture& db) {
             ASSERT_TRUE(db.rolls.locate(kRoll, {5}));
             db.rolls.edit();
             db.rolls.field(QStringLiteral("Photographer")).setString(QStringLiteral("Ann"));
             db.rolls.post();
         },
         false, true},
        {"insert a frame",
         [](DbFixture& db) {
             // Roll 5 is current from the step before, so its frames 1, 2, 3 become 1, 2, 3, 9;
             // the next step makes them 0, 1, 2, 3.
             db.frames.insert();
             db.frames.field(kFrame).setInteger(9);
             db.frames.post();
         },
         false, false},
        {"renumber a frame so it moves to the front",
         [](DbFixture& db) {
             db.frames.edit();
             db.frames.field(kFrame).setInteger(0);
             db.frames.post();
         },
         false, false},
        {"remove a frame in the middle", [](DbFixture& db) { db.frames.removeRow(2); }, false, false},
        {"remove the current roll",
         [](DbFixture& db) {
             // Roll 2 was added with no frames; a roll that still has frames would not be removed.
             ASSERT_TRUE(db.rolls.locate(kRoll, {2}));
             db.rolls.remove();
         },
         false, true},
        {"select a roll by its row", [](DbFixture& db) { ASSERT_TRUE(db.rolls.seek(0)); }, false, true},
        {"refresh", [](DbFixture& db) { db.rolls.refresh(); }, true, true},
        {"close and open again",
         [](DbFixture& db) {
             // Reopening is expected to reset both lists.
             db.database.CloseDatabase();
             db.database.OpenDatabase();
         },
         true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Built before each act, so each step is checked against the rows just before it.
        RowsBefore rollsBefore(rolls, comment);
        RowsBefore framesBefore(frames, frameNumber);
        step.act(db);
        // Any tester or model warning raised during this step fails it.
        EXPECT_EQ(warnings.take(), QStringList());
        expectModelShowsTable(rolls);
        expectModelShowsTable(frames);
        rollsBefore.expectFollowed();
        framesBefore.expectFollowed();
        EXPECT_EQ(rollsBefore.wasReset(), step.rollsReset);
        EXPECT_EQ(framesBefore.wasReset(), step.framesReset);
        db.expectTablesMatchTheFile();
    }
}

TEST(TableModel, HeadersAreTheListColumnsAndDaysShowInTheLocalesShortForm)
{
    DbFixture db;
    db.addRollsOneThreeFive();
    const RollsModel rolls(db.rolls);
    const FramesModel frames(db.frames);
    // Reads the horizontal header text of each section.
    const auto captions = [](const QAbstractItemModel& model) {
        QStringList texts;
        for (int section = 0; section < model.columnCount(); ++section)
            texts << model.headerData(section, Qt::Horizontal).toString();
        return texts;
    };
    EXPECT_EQ(captions(rolls).join(u'|'), QStringLiteral("Roll|Photographer|Camera type|ISO|Comment|Date"));
    EXPECT_EQ(captions(frames).join(u'|'),
              QStringLiteral("Frame|Shutter speed|Aperture|Lens|Focal|Max Aperture|Exposure mode|Meter mode|"
                             "Exposure value diff.|Exposure comp.|Flash type|Flash mode|Flash comp.|Date|"
                             "Comment|Picture"));
    // Section and column must map to each other both ways; only the three difference and
    // compensation columns are right-aligned, and each cell aligns as its header does.
    for (int section = 0; section < frames.columnCount(); ++section) {
        const FrameColumn column = FramesModel::column(section);
        EXPECT_EQ(FramesModel::section(column), section);
        EXPECT_EQ(frames.fieldName(section), ColumnName(column));
        const bool right = column == FrameColumn::ExposureValueDiff || column == FrameColumn::ExposureComp
                           || column == FrameColumn::FlashComp;
        EXPECT_EQ(frames.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                  right ? Qt::AlignRight : 0);
        EXPECT_EQ(frames.index(0, section).data(Qt::TextAlignmentRole),
                  frames.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole));
    }
    // The frames list has no section for the roll number, so section answers -1.
    EXPECT_EQ(FramesModel::section(FrameColumn::RollNumber), -1);
    EXPECT_EQ(rolls.headerData(RollsModel::section(RollColumn::Comment), Qt::Horizontal,
                               TableModel::DesignWidthRole),
              668);
    EXPECT_EQ(frames.headerData(0, Qt::Horizontal, TableModel::MinimumWidthRole), 30);

    db.rolls.edit();
    // The date is set as text and must show in the locale's short form.
    db.rolls.field(QStringLiteral("Date")).setString(QStringLiteral("2004-07-09"));
    db.rolls.post();
    EXPECT_EQ(rolls.index(0, RollsModel::section(RollColumn::Date)).data().toString(),
              QLocale().toString(QDate(2004, 7, 9), QLocale::ShortFormat));
    EXPECT_EQ(rolls.index(0, RollsModel::section(RollColumn::RollNumber)).data().toString(), QStringLiteral("1"));
    // A null ISO value shows as an empty string.
    EXPECT_EQ(rolls.index(0, RollsModel::section(RollColumn::ISO)).data().toString(), QString());
}

}  // namespace
