// Reading the frames in chunks of rolls on two connections gives exactly what one
// connection reads: every frame once, those of a roll where two chunks meet too, the same
// text indexes in the same order; and a commit between the two connections' starts is
// not read halfway.

#include "stats/ArchiveRows.h"

#include "DbFixture.h"

#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using rktest::RollRows;

// A roll with frames of the given numbers; its lens and each frame's texts differ from
// roll to roll, so that some texts are first met in a later chunk and some in several.
RollRows roll(int number, const QList<int>& frames, QDate date = QDate(2010, 1, 1))
{
    static const char* const lenses[] = {"50mm", "28-105mm", "85mm", "", "UNKNOWN"};
    RollRows made;
    made.roll.RollNumber = number;
    made.roll.Photographer = QStringLiteral("Ann");
    made.roll.CameraType = QStringLiteral("F100");
    made.roll.ISO = QStringLiteral("100");
    made.roll.Date = date;
    for (const int each : frames) {
        StoredFrame frame;
        frame.RollNumber = number;
        frame.FrameNumber = each;
        frame.Lens = QString::fromUtf8(lenses[unsigned(number) % 5]);
        frame.ShutterSpeed = QStringLiteral("1/%1").arg(60 << (each % 4));
        frame.Aperture = each % 2 ? QStringLiteral("f4") : QStringLiteral("f5.6");
        frame.Focal = QStringLiteral("%1mm").arg(28 + unsigned(number) % 7);
        frame.ExposureMode = QStringLiteral("Program");
        frame.Date = each % 3 ? QDate() : date.addDays(each);
        made.frames.append(frame);
    }
    return made;
}

// Every roll with the numbers of the frames read for it: "1:1,2 2: 3:1".
QString numbers(const ArchiveRows& rows)
{
    QStringList shown;
    for (const ArchiveRoll& each : rows.Rolls) {
        QStringList frames;
        for (int i = each.FirstFrame; i < each.FirstFrame + each.FrameCount; ++i)
            frames << QString::number(rows.Frames[i].Number);
        shown << QString::number(each.Number) + QLatin1Char(':') + frames.join(QLatin1Char(','));
    }
    return shown.join(QLatin1Char(' '));
}

// All that was read, indexes as they are.
QString everything(const ArchiveRows& rows)
{
    QStringList shown;
    for (const TextDictionary* texts :
         {&rows.Photographers, &rows.CameraTypes, &rows.ISOs, &rows.ShutterSpeeds, &rows.Apertures, &rows.Lenses,
          &rows.Focals, &rows.MaxApertures, &rows.ExposureModes, &rows.MeterModes, &rows.ExposureComps,
          &rows.FlashTypes, &rows.FlashModes, &rows.FlashComps})
        shown << QLatin1Char('[') + texts->texts().join(QLatin1Char('|')) + QLatin1Char(']');
    for (const ArchiveRoll& each : rows.Rolls)
        shown << QStringLiteral("roll %1 %2 %3 %4 %5 %6+%7")
                     .arg(each.Number)
                     .arg(each.Photographer)
                     .arg(each.CameraType)
                     .arg(each.ISO)
                     .arg(each.Date.toString(Qt::ISODate))
                     .arg(each.FirstFrame)
                     .arg(each.FrameCount);
    for (const ArchiveFrame& each : rows.Frames) {
        QStringList ids;
        for (const int id : {each.ShutterSpeed, each.Aperture, each.Lens, each.Focal, each.MaxAperture,
                             each.ExposureMode, each.MeterMode, each.ExposureComp, each.FlashType, each.FlashMode,
                             each.FlashComp})
            ids << QString::number(id);
        shown << QStringLiteral("frame %1/%2 %3 %4").arg(each.Roll).arg(each.Number).arg(each.Date.toString(Qt::ISODate), ids.join(QLatin1Char(',')));
    }
    return shown.join(QLatin1Char('\n'));
}

// Runs the SQL from a connection of its own when the second "PRAGMA data_version" of any
// connection starts: after the reader's snapshot has started, before the second
// connection's has.
class CommitOnSecondLook
{
public:
    CommitOnSecondLook(QString file, QString sql)
    {
        s_file = std::move(file);
        s_sql = std::move(sql);
        s_looks = 0;
        s_committed = false;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    ~CommitOnSecondLook() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install)); }
    CommitOnSecondLook(const CommitOnSecondLook&) = delete;
    CommitOnSecondLook& operator=(const CommitOnSecondLook&) = delete;

    bool committed() const { return s_committed; }

private:
    static int install(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &trace, nullptr);
        return SQLITE_OK;
    }
    static int trace(unsigned, void*, void* statement, void*)
    {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql && std::strcmp(sql, "PRAGMA data_version") == 0 && ++s_looks == 2) {
            rktest::runSql(s_file, s_sql);
            s_committed = true;
        }
        return 0;
    }

    static inline QString s_file, s_sql;
    static inline int s_looks = 0;
    static inline bool s_committed = false;
};

}  // namespace

TEST(TextDictionary, EachDistinctTextHasOneIndex)
{
    // Texts of each length the dictionary keys apart, each next to one differing in a
    // single byte: first, middle, last, and in the middle of a text longer than 16 bytes
    // whose first and last 8 bytes agree.
    const QList<QByteArray> texts = {"", "a", "b", "ab", "ba", "abc", "acc", "abd", "f5.6", "f4.6", "1/250", "1/251",
                                     "28-105mm", "28-135mm", "f3.5-f4.5", "f3.5-f5.6", "0123456789abcdef",
                                     "0123456789abcdeF", "Aperture priority", "Aperture priorit_",
                                     "01234567XXXX89abcdef", "01234567YYYY89abcdef"};
    TextDictionary dictionary;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(dictionary.addUtf8(texts[i]), i) << texts[i].constData();
    }
    EXPECT_EQ(dictionary.addUtf8(QByteArrayView()), 0);  // null bytes are the empty text
    ASSERT_EQ(dictionary.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(dictionary.text(i), QString::fromUtf8(texts[i]));

    // Two byte forms of one text: an invalid byte reads as the replacement character.
    const int replacement = dictionary.addUtf8("\xEF\xBF\xBD");
    EXPECT_EQ(dictionary.addUtf8("\xFF"), replacement);
    EXPECT_EQ(dictionary.add(QString(QChar(0xFFFD))), replacement);

    // Many more texts than the table first holds are each found again.
    for (int i = 0; i < 1000; ++i)
        dictionary.addUtf8(QByteArray::number(i * 7919));
    for (int i = 999; i >= 0; --i)
        EXPECT_EQ(dictionary.text(dictionary.addUtf8(QByteArray::number(i * 7919))), QString::number(i * 7919));
    EXPECT_EQ(dictionary.size(), texts.size() + 1 + 1000);
}

TEST(ArchiveRows, TwoConnectionsReadEveryFrameOnceAsOneConnectionDoes)
{
    // More rolls than chunks: rolls 1 to count, roll n with frames 1 to n % 3.
    const auto manyRolls = [](int count) {
        QList<RollRows> rolls;
        for (int number = 1; number <= count; ++number) {
            QList<int> frames;
            for (int frame = 1; frame <= number % 3; ++frame)
                frames << frame;
            rolls << roll(number, frames, QDate(2000, 1, 1).addDays(number * 11));
        }
        return rolls;
    };
    const auto manyNumbers = [](int count) {
        QStringList shown;
        for (int number = 1; number <= count; ++number)
            shown << QStringLiteral("%1:%2").arg(number).arg(QStringList({"", "1", "1,2"})[number % 3]);
        return shown.join(QLatin1Char(' ')).toStdString();
    };
    const struct
    {
        const char* what;
        QList<RollRows> rolls;
        const char* damage;  // SQL run on the file afterwards, as another program might
        std::string expected;
    } cases[] = {
        {"each roll starts a chunk of its own",
         {roll(1, {1, 2, 3}), roll(2, {1, 2}), roll(3, {1, 2, 36}), roll(4, {1})}, "", "1:1,2,3 2:1,2 3:1,2,36 4:1"},
        {"two rolls", {roll(5, {1, 2}), roll(9, {1, 2, 3})}, "", "5:1,2 9:1,2,3"},
        {"a chunk's roll holds none", {roll(1, {1, 2}), roll(2, {}), roll(3, {1, 2})}, "", "1:1,2 2: 3:1,2"},
        {"chunks of several rolls", manyRolls(70), "", manyNumbers(70)},
        {"numbers at both ends of their range",
         {roll(-2147483647 - 1, {1}), roll(-1, {1, 2}), roll(0, {1}), roll(2147483647, {1, 2})}, "",
         "-2147483648:1 -1:1,2 0:1 2147483647:1,2"},
        {"frames of no roll on both sides", {roll(1, {1}), roll(3, {1}), roll(5, {1}), roll(7, {1})},
         "INSERT INTO Frames (RollNumber, FrameNumber) VALUES (2, 1), (6, 1), (8, 1)", "1:1 3:1 5:1 7:1"},
        {"one roll", {roll(7, {1, 2, 3})}, "", "7:1,2,3"},
        {"no rolls", {}, "", ""},
    };
    for (const auto& each : cases) {
        rktest::TempDir dir;
        const QString file = dir.path(QStringLiteral("archive.rkdb"));
        rktest::createDatabase(file, each.rolls);
        if (*each.damage)
            rktest::runSql(file, each.damage);
        const ArchiveRows one = ArchiveRows::read(file, FrameReading::OneConnection);
        const ArchiveRows two = ArchiveRows::read(file, FrameReading::TwoConnections);
        EXPECT_EQ(numbers(two).toStdString(), each.expected) << each.what;
        EXPECT_EQ(everything(two).toStdString(), everything(one).toStdString()) << each.what;
    }
}

TEST(ArchiveRows, ACommitBetweenTheTwoStartsIsNotReadHalfway)
{
    rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    rktest::createDatabase(file, {roll(1, {1, 2}), roll(2, {1}), roll(3, {1, 2}), roll(4, {1})});
    {
        // Frame 9 of roll 4 falls in the last chunk, which the second connection reads.
        CommitOnSecondLook commit(file, QStringLiteral("INSERT INTO Frames (RollNumber, FrameNumber, Lens) "
                                                       "VALUES (4, 9, '300mm')"));
        const ArchiveRows rows = ArchiveRows::read(file, FrameReading::TwoConnections);
        ASSERT_TRUE(commit.committed());
        EXPECT_EQ(numbers(rows), QStringLiteral("1:1,2 2:1 3:1,2 4:1"));
        EXPECT_FALSE(rows.Lenses.texts().contains(QStringLiteral("300mm")));
    }
    EXPECT_EQ(numbers(ArchiveRows::read(file, FrameReading::TwoConnections)),
              QStringLiteral("1:1,2 2:1 3:1,2 4:1,9"));
}
