#include "stats/ArchiveRows.h"

#include "db/Connection.h"
#include "db/DatabaseReader.h"
#include "db/Sqlite.h"
#include "model/DayText.h"

#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

uint64_t load32(const char* at)
{
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

uint64_t load64(const char* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

inline TextDictionary::Key TextDictionary::keyOf(QByteArrayView utf8)
{
    // Overlapping reads of the first and the last bytes cover a text of up to 16 bytes
    // whole, so for such a text equal keys are equal bytes.
    const char* bytes = utf8.data();
    const qsizetype size = utf8.size();
    Key key;
    key.Size = size;
    if (size > 8) {
        key.Head = load64(bytes);
        key.Tail = load64(bytes + size - 8);
    } else if (size >= 4) {
        key.Head = load32(bytes) | load32(bytes + size - 4) << 32;
    } else if (size > 0) {
        key.Head = uint64_t(uint8_t(bytes[0])) | uint64_t(uint8_t(bytes[size / 2])) << 8
                   | uint64_t(uint8_t(bytes[size - 1])) << 16;
    }
    return key;
}

inline size_t TextDictionary::slotOf(const Key& key, size_t mask)
{
    // Both words and the length mixed by multiplication, whose high bits mix best.
    const uint64_t hash = (key.Head ^ (key.Tail * 0x9E3779B97F4A7C15ull) ^ uint64_t(key.Size)) * 0xFF51AFD7ED558CCDull;
    return size_t(hash >> 40) & mask;
}

int TextDictionary::addUtf8(QByteArrayView utf8)
{
    const Key key = keyOf(utf8);
    if (key == m_last && key.Size <= kExactKeySize)
        return m_lastId;
    if (m_slots.empty())
        m_slots.resize(32);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = slotOf(key, mask);; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.Id < 0)
            return insert(at, key, utf8);
        if (slot.Bytes == key && (key.Size <= kExactKeySize || QByteArrayView(slot.Long) == utf8)) {
            m_last = key;
            m_lastId = slot.Id;
            return slot.Id;
        }
    }
}

int TextDictionary::add(const QString& text)
{
    const auto found = m_ids.constFind(text);
    if (found != m_ids.constEnd())
        return found.value();
    const int id = int(m_texts.size());
    m_texts.append(text);
    m_ids.insert(text, id);
    return id;
}

int TextDictionary::insert(size_t at, const Key& key, QByteArrayView utf8)
{
    Slot& slot = m_slots[at];
    slot.Bytes = key;
    if (key.Size > kExactKeySize)
        slot.Long.assign(utf8.data(), size_t(utf8.size()));
    slot.Id = add(QString::fromUtf8(utf8));
    const int id = slot.Id;
    // At most half full, so that a search ends at a free slot after a step or two.
    if (++m_used * 2 > qsizetype(m_slots.size()))
        grow();
    return id;
}

void TextDictionary::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.Id < 0)
            continue;
        size_t at = slotOf(slot.Bytes, mask);
        while (m_slots[at].Id >= 0)
            at = (at + 1) & mask;
        m_slots[at] = std::move(slot);
    }
}

namespace {

// A file smaller than this (about 200 rolls of 36 frames) is read in a few milliseconds,
// about what a second connection and thread would cost.
constexpr qint64 kBytesWorthSplitting = 1 << 20;
// The rolls are read in this many chunks, so that a thread that gets little processor
// time holds up the other for one small chunk at most.
constexpr qsizetype kChunks = 32;

// The text columns of Frames as the query below returns them from its third column on,
// with the member and the dictionary each goes to.
constexpr std::array<std::pair<int ArchiveFrame::*, TextDictionary ArchiveRows::*>, 11> kFrameTexts{{
    {&ArchiveFrame::ShutterSpeed, &ArchiveRows::ShutterSpeeds},
    {&ArchiveFrame::Aperture, &ArchiveRows::Apertures},
    {&ArchiveFrame::Lens, &ArchiveRows::Lenses},
    {&ArchiveFrame::Focal, &ArchiveRows::Focals},
    {&ArchiveFrame::MaxAperture, &ArchiveRows::MaxApertures},
    {&ArchiveFrame::ExposureMode, &ArchiveRows::ExposureModes},
    {&ArchiveFrame::MeterMode, &ArchiveRows::MeterModes},
    {&ArchiveFrame::ExposureComp, &ArchiveRows::ExposureComps},
    {&ArchiveFrame::FlashType, &ArchiveRows::FlashTypes},
    {&ArchiveFrame::FlashMode, &ArchiveRows::FlashModes},
    {&ArchiveFrame::FlashComp, &ArchiveRows::FlashComps},
}};
constexpr int kFirstTextColumn = 2;
constexpr int kDateColumn = kFirstTextColumn + int(kFrameTexts.size());

// Which roll numbers are read: from First on, below End; an unset end is open.
struct RollRange
{
    std::optional<int32_t> First, End;
};

// A null value is the empty text, as everywhere else the program reads the tables; its
// bytes are null then, which the dictionary takes as empty.
int textOf(const SqlStatement& statement, int column, TextDictionary& dictionary)
{
    return dictionary.addUtf8(statement.utf8(column));
}

void readRolls(sqlite3* db, ArchiveRows& rows)
{
    SqlStatement rolls(db, QStringLiteral("SELECT RollNumber, Photographer, CameraType, ISO, Date FROM Rolls "
                                          "ORDER BY RollNumber"));
    while (rolls.step()) {
        ArchiveRoll roll;
        roll.Number = int32_t(rolls.integer(0));
        roll.Photographer = textOf(rolls, 1, rows.Photographers);
        roll.CameraType = textOf(rolls, 2, rows.CameraTypes);
        roll.ISO = textOf(rolls, 3, rows.ISOs);
        roll.Date = DayFromText(rolls.utf8(4));
        rows.Rolls.append(roll);
    }
}

// The index of a roll by its number. Frames come by roll, so the last roll found
// nearly always serves the next frame too.
class RollIndex
{
public:
    explicit RollIndex(const QList<ArchiveRoll>& rolls) : m_rolls(rolls) {}

    // -1 for a number of no roll.
    int of(int32_t number)
    {
        if (m_last >= 0 && m_rolls[m_last].Number == number)
            return m_last;
        const auto found = std::lower_bound(m_rolls.cbegin(), m_rolls.cend(), number,
                                            [](const ArchiveRoll& roll, int32_t wanted) { return roll.Number < wanted; });
        if (found == m_rolls.cend() || found->Number != number)
            return -1;
        m_last = int(found - m_rolls.cbegin());
        return m_last;
    }

private:
    const QList<ArchiveRoll>& m_rolls;
    int m_last = -1;
};

// Reads the frames of ranges of rolls on one connection, appending them to into.Frames
// and their texts to into's dictionaries. rolls is only read, so two readers on two
// threads may share it.
class FrameReader
{
public:
    FrameReader(sqlite3* db, const QList<ArchiveRoll>& rolls, ArchiveRows& into)
        : m_db(db)
        , m_rollIndex(rolls)
        , m_into(into)
    {
    }

    void read(const RollRange& range)
    {
        SqlStatement& frames = statementFor(range);
        frames.reset();
        if (range.First)
            frames.bindInteger(1, *range.First);
        if (range.End)
            frames.bindInteger(2, *range.End);
        while (frames.step()) {
            ArchiveFrame frame;
            frame.Roll = m_rollIndex.of(int32_t(frames.integer(0)));
            if (frame.Roll < 0)
                continue;  // the schema's foreign key allows none; a damaged file may still hold one
            frame.Number = int32_t(frames.integer(1));
            int column = kFirstTextColumn;
            for (const auto& [member, dictionary] : kFrameTexts)
                frame.*member = textOf(frames, column++, m_into.*dictionary);
            frame.Date = DayFromText(frames.utf8(kDateColumn));
            m_into.Frames.append(frame);
        }
    }

private:
    // One statement for each kind of range, prepared when first needed. In key order,
    // which for the table's own key is the order it keeps them in: no sorting, and a
    // range of roll numbers is a range of the table.
    SqlStatement& statementFor(const RollRange& range)
    {
        std::unique_ptr<SqlStatement>& statement = m_statements[(range.First ? 1 : 0) + (range.End ? 2 : 0)];
        if (!statement) {
            QStringList bounds;
            if (range.First)
                bounds << QStringLiteral("RollNumber >= ?1");
            if (range.End)
                bounds << QStringLiteral("RollNumber < ?2");
            statement = std::make_unique<SqlStatement>(
                m_db, QStringLiteral("SELECT RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, "
                                     "MaxAperture, ExposureMode, MeterMode, ExposureComp, FlashType, FlashMode, "
                                     "FlashComp, Date FROM Frames%1 ORDER BY RollNumber, FrameNumber")
                          .arg(bounds.isEmpty() ? QString()
                                                : QStringLiteral(" WHERE ") + bounds.join(QStringLiteral(" AND "))));
        }
        return *statement;
    }

    sqlite3* m_db;
    std::array<std::unique_ptr<SqlStatement>, 4> m_statements;
    RollIndex m_rollIndex;
    ArchiveRows& m_into;
};

// The rolls cut into chunks of about as many rolls each, which two threads take from
// either end until they meet: the one from the front in order, the one from the back
// the last chunk at least. Any thread may take.
class RollChunks
{
public:
    // rolls holds two rolls at least.
    explicit RollChunks(const QList<ArchiveRoll>& rolls)
    {
        const qsizetype count = std::min(kChunks, rolls.size());
        for (qsizetype chunk = 1; chunk < count; ++chunk)
            m_starts.push_back(rolls[chunk * rolls.size() / count].Number);
        m_back = int(count) - 1;
    }

    // The chunks cover every roll number, ones of no roll too.
    RollRange range(int chunk) const
    {
        RollRange range;
        if (chunk > 0)
            range.First = m_starts[size_t(chunk - 1)];
        if (size_t(chunk) < m_starts.size())
            range.End = m_starts[size_t(chunk)];
        return range;
    }

    // The next chunk from the front, or from the back; -1 when none is left.
    int takeFront()
    {
        const std::lock_guard lock(m_mutex);
        return m_front < m_back ? m_front++ : -1;
    }
    int takeBack()
    {
        const std::lock_guard lock(m_mutex);
        return m_front <= m_back ? m_back-- : -1;
    }
    // Leaves none to take.
    void takeAll()
    {
        const std::lock_guard lock(m_mutex);
        m_front = m_back + 1;
    }

private:
    std::vector<int32_t> m_starts;  // the first roll number of each chunk but the first
    std::mutex m_mutex;
    int m_front = 0, m_back = 0;  // the chunks left: m_front to m_back
};

// What the thread from the back read: its frames, the chunks' first frames in the order
// taken, which is from the last chunk down.
struct BackChunks
{
    ArchiveRows Rows;
    std::vector<qsizetype> Starts;
};

// Appends the frames read from the back, chunk by chunk in roll order, their texts'
// indexes turned into rows' own as they come: the texts new to rows come in the order
// one connection reading on would have met them in.
void appendFrames(ArchiveRows& rows, const BackChunks& back)
{
    std::array<std::vector<int>, kFrameTexts.size()> ids;
    for (size_t column = 0; column < kFrameTexts.size(); ++column)
        ids[column].assign(size_t((back.Rows.*kFrameTexts[column].second).size()), -1);
    rows.Frames.reserve(rows.Frames.size() + back.Rows.Frames.size());
    qsizetype end = back.Rows.Frames.size();
    for (auto start = back.Starts.crbegin(); start != back.Starts.crend(); ++start) {
        for (qsizetype i = *start; i < end; ++i) {
            ArchiveFrame frame = back.Rows.Frames[i];
            for (size_t column = 0; column < kFrameTexts.size(); ++column) {
                const auto& [member, dictionary] = kFrameTexts[column];
                int& id = ids[column][size_t(frame.*member)];
                if (id < 0)
                    id = (rows.*dictionary).add((back.Rows.*dictionary).text(frame.*member));
                frame.*member = id;
            }
            rows.Frames.append(frame);
        }
        end = *start;
    }
}

// Links the rolls to their frames, which are in roll order, and completes the dates.
void finish(ArchiveRows& rows)
{
    for (int i = 0; i < rows.Frames.size(); ++i) {
        ArchiveRoll& owner = rows.Rolls[rows.Frames[i].Roll];
        if (owner.FrameCount++ == 0)
            owner.FirstFrame = i;
    }
    // A roll without a date of its own is dated by its first dated frame, a frame by its roll.
    for (ArchiveRoll& roll : rows.Rolls) {
        for (int i = roll.FirstFrame; !roll.Date.isValid() && i < roll.FirstFrame + roll.FrameCount; ++i)
            roll.Date = rows.Frames[i].Date;
    }
    for (ArchiveFrame& frame : rows.Frames) {
        if (!frame.Date.isValid())
            frame.Date = rows.Rolls[frame.Roll].Date;
    }
}

int64_t dataVersion(sqlite3* db)
{
    return QueryInteger(db, QStringLiteral("PRAGMA data_version"));
}

}  // namespace

ArchiveRows ArchiveRows::read(DatabaseReader& reader)
{
    ArchiveRows rows;
    sqlite3* db = reader.connection().handle();
    readRolls(db, rows);
    FrameReader(db, rows.Rolls, rows).read({});
    finish(rows);
    return rows;
}

ArchiveRows ArchiveRows::read(const QString& fileName, FrameReading reading)
{
    if (reading == FrameReading::Automatic) {
        const qint64 bytes = QFileInfo(fileName).size() + QFileInfo(fileName + QStringLiteral("-wal")).size();
        reading = QThread::idealThreadCount() >= 2 && bytes >= kBytesWorthSplitting ? FrameReading::TwoConnections
                                                                                     : FrameReading::OneConnection;
    }
    if (reading == FrameReading::OneConnection) {
        DatabaseReader reader(fileName);
        return read(reader);
    }
    // The second connection must read the snapshot the reader reads. SQLite changes a
    // connection's data version when it starts a read after another connection's commit:
    // the same version before the reader starts and once the second connection's own
    // read has started means no commit came between, so both read the same state.
    DbConnection second(QStringLiteral("Statistics"));
    second.open(fileName, DbAccess::ReadOnly);
    const int64_t before = dataVersion(second.handle());
    DatabaseReader reader(fileName);
    second.beginTransaction();
    const bool sameSnapshot = dataVersion(second.handle()) == before;

    ArchiveRows rows;
    sqlite3* db = reader.connection().handle();
    readRolls(db, rows);
    // The chunks from the back are read meanwhile on the second connection, which that
    // thread alone uses until it ends; the future waits for it even when this thread
    // throws.
    if (sameSnapshot && rows.Rolls.size() >= 2) {
        RollChunks chunks(rows.Rolls);
        std::future<BackChunks> back;
        try {
            back = std::async(std::launch::async, [&second, &rows, &chunks] {
                BackChunks read;
                FrameReader frames(second.handle(), rows.Rolls, read.Rows);
                for (int chunk; (chunk = chunks.takeBack()) >= 0;) {
                    read.Starts.push_back(read.Rows.Frames.size());
                    frames.read(chunks.range(chunk));
                }
                return read;
            });
        } catch (const std::system_error&) {
            // No thread to be had: this one reads them all.
        }
        FrameReader frames(db, rows.Rolls, rows);
        if (back.valid()) {
            try {
                for (int chunk; (chunk = chunks.takeFront()) >= 0;)
                    frames.read(chunks.range(chunk));
            } catch (...) {
                chunks.takeAll();  // the other thread stops after its chunk
                throw;
            }
            appendFrames(rows, back.get());
        } else {
            frames.read({});
        }
    } else {
        FrameReader(db, rows.Rolls, rows).read({});
    }
    finish(rows);
    return rows;
}
