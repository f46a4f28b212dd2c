/*
 * Loads the database's records of deleted rolls and frames once and matches them against a
 * download's rolls and frames, keeping the result in an in-memory map. The constructor does every
 * read: it checks that both record tables exist, reads each record with whether its roll number is
 * still stored, then sets each roll's Held flag from the download. The three queries only read
 * that map and never touch the connection. settle later writes back what the match learnt, using
 * the texts FrameFingerprint makes.
 */
#include "db/DeletedRows.h"

#include "db/Columns.h"
#include "db/Sqlite.h"

#include <QByteArray>

#include <set>

namespace {

QString quoted(QLatin1StringView name)
{
    return QuoteIdentifier(QString(name));
}

// True only when the deleted-frames table has a column of the fingerprint name; without it the
// count is 0, records are read without fingerprints, and settle learns none.
bool hasFingerprints(sqlite3* db)
{
    SqlStatement column(db, QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2"));
    column.bindText(1, QString(kDeletedFramesTable));
    column.bindText(2, QString(kFingerprintColumn));
    return column.step() && column.integer(0) == 1;
}

}  // namespace

QString FrameFingerprint(const TRKFrame& frame)
{
    // Sixteen one-byte values in fixed order; the order is part of the text, so reordering them
    // changes every fingerprint and stops stored ones matching downloaded frames.
    const uint8_t values[] = {
        frame.RecordingMode,     frame.ShutterSpeed,     frame.Aperture,
        frame.Focal,             frame.FlashType,        static_cast<uint8_t>(frame.MultipleExposure),
        frame.LensMinFocal,      frame.LensMaxFocal,     frame.MaxApertureAtMin,
        frame.MaxApertureAtMax,  frame.ExposureValueDiff, frame.ExposureComp,
        frame.FlashComp,         frame.ExposureMode,     frame.MeterMode,
        frame.FlashMode,
    };
    // Two lowercase hex digits per byte, 32 characters in all: bytes 0x0a and 0xff become "0aff".
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(values), sizeof values).toHex());
}

DeletedRows::DeletedRows(sqlite3* db, const TRKRollSet& download)
{
    SqlStatement tables(db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN (?1, ?2)"));
    tables.bindText(1, QString(kDeletedRollsTable));
    tables.bindText(2, QString(kDeletedFramesTable));
    // A file lacking either table keeps an empty map: any() is false and every query answers false
    // or 0.
    if (!tables.step() || tables.integer(0) != 2)
        return;
    m_fingerprints = hasFingerprints(db);

    const QString roll = quoted(ColumnName(FrameColumn::RollNumber));
    // Correlated on the alias d of the record table, so each row carries 1 when Rolls still holds
    // a row of its roll number.
    const QString stored = QStringLiteral("EXISTS (SELECT 1 FROM %1 r WHERE r.%2 = d.%2)").arg(quoted(kRollsTable), roll);
    SqlStatement rolls(db, QStringLiteral("SELECT d.%1, %2 FROM %3 d").arg(roll, stored, quoted(kDeletedRollsTable)));
    while (rolls.step()) {
        // operator[] creates the entry, which the frame loop below shares for the same number.
        RollRecords& records = m_rolls[static_cast<int32_t>(rolls.integer(0))];
        records.RollDeleted = true;
        records.Stored = rolls.integer(1) != 0;
    }
    SqlStatement frames(db, QStringLiteral("SELECT d.%1, d.%2, %3, %4 FROM %5 d")
                                .arg(roll, quoted(ColumnName(FrameColumn::FrameNumber)),
                                     m_fingerprints ? QStringLiteral("d.") + quoted(kFingerprintColumn)
                                                    : QStringLiteral("NULL"),
                                     stored, quoted(kDeletedFramesTable)));
    while (frames.step()) {
        // A frame record whose roll number has no roll record makes an entry with RollDeleted
        // false, so rollDeleted stays false for it while frameDeleted can still answer.
        RollRecords& records = m_rolls[static_cast<int32_t>(frames.integer(0))];
        records.Stored = frames.integer(3) != 0;
        FrameRecord record;
        record.FrameNumber = static_cast<int32_t>(frames.integer(1));
        if (!frames.isNull(2))
            record.Fingerprint = frames.text(2);
        records.Frames.push_back(std::move(record));
    }
    if (m_rolls.empty())
        return;

    // The download's frames by their numbers; a number met twice keeps its first frame.
    std::map<std::pair<int32_t, int32_t>, const TRKFrame*> downloaded;
    for (const TRKFrame& frame : download.Frames)
        downloaded.try_emplace({frame.RollNumber, frame.FrameNumber}, &frame);
    std::set<int32_t> downloadedRolls;
    for (const TRKRoll& roll : download.Rolls)
        downloadedRolls.insert(roll.RollNumber);
    for (auto& [number, records] : m_rolls) {
        // Held starts from whether the download has a roll of this number; a roll record without
        // frame records stays held then.
        records.Held = downloadedRolls.count(number) != 0;
        for (FrameRecord& record : records.Frames) {
            const auto found = downloaded.find({number, record.FrameNumber});
            if (found != downloaded.end())
                record.Downloaded = FrameFingerprint(*found->second);
            // Held ends true only if every record found its frame and the fingerprints agree or
            // the record has none. Example: records of frames 1 and 2, download roll with frames
            // 1–3 whose frame 2 differs: Held becomes false. So every frame of a held roll has
            // Downloaded set, which settle relies on.
            records.Held = records.Held && record.Downloaded
                           && (!record.Fingerprint || *record.Fingerprint == *record.Downloaded);
        }
    }
}

DeletedRows::~DeletedRows() = default;

const DeletedRows::RollRecords* DeletedRows::find(int32_t rollNumber) const
{
    const auto found = m_rolls.find(rollNumber);
    return found == m_rolls.end() ? nullptr : &found->second;
}

bool DeletedRows::rollDeleted(int32_t rollNumber) const
{
    const RollRecords* records = find(rollNumber);
    // A stored roll is never reported deleted, nor a roll the download holds another of.
    return records && records->RollDeleted && !records->Stored && records->Held;
}

bool DeletedRows::frameDeleted(int32_t rollNumber, int32_t frameNumber) const
{
    const RollRecords* records = find(rollNumber);
    // Records of a roll neither stored nor held describe some other roll, so they hide none of its
    // frames.
    if (!records || !(records->Stored || records->Held))
        return false;
    for (const FrameRecord& record : records->Frames) {
        if (record.FrameNumber == frameNumber)
            return true;
    }
    return false;
}

int DeletedRows::deletedFrames(int32_t rollNumber) const
{
    const RollRecords* records = find(rollNumber);
    return records && (records->Stored || records->Held) ? static_cast<int>(records->Frames.size()) : 0;
}

void DeletedRows::settle(sqlite3* db) const
{
    // The records of a stored roll stay: they say how far that roll reaches.
    std::vector<int32_t> gone;
    std::vector<std::pair<int32_t, const FrameRecord*>> learnt;
    for (const auto& [number, records] : m_rolls) {
        if (records.Stored)
            continue;
        // Not stored and not held: the camera holds no roll of that number, or another one, so
        // both tables' records of the number are dropped.
        if (!records.Held) {
            gone.push_back(number);
            continue;
        }
        for (const FrameRecord& record : records.Frames) {
            // Downloaded is present here because Held required it for each frame.
            if (m_fingerprints && !record.Fingerprint)
                learnt.emplace_back(number, &record);
        }
    }
    if (gone.empty() && learnt.empty())
        return;

    const QString roll = quoted(ColumnName(FrameColumn::RollNumber));
    // The savepoint nests in an open transaction or starts its own, so the drops and updates land
    // together or not at all.
    ExecuteSql(db, QStringLiteral("SAVEPOINT SettleDeletedRows"));
    try {
        SqlStatement dropRoll(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(quoted(kDeletedRollsTable), roll));
        SqlStatement dropFrames(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(quoted(kDeletedFramesTable), roll));
        for (const int32_t number : gone) {
            for (SqlStatement* statement : {&dropRoll, &dropFrames}) {
                statement->bindInteger(1, number);
                statement->step();
                statement->reset();
            }
        }
        if (!learnt.empty()) {
            // IS NULL keeps a fingerprint already recorded from being overwritten.
            SqlStatement learn(db, QStringLiteral("UPDATE %1 SET %2 = ?3 WHERE %3 = ?1 AND %4 = ?2 AND %2 IS NULL")
                                       .arg(quoted(kDeletedFramesTable), quoted(kFingerprintColumn), roll,
                                            quoted(ColumnName(FrameColumn::FrameNumber))));
            for (const auto& [number, record] : learnt) {
                learn.bindInteger(1, number);
                learn.bindInteger(2, record->FrameNumber);
                learn.bindText(3, *record->Downloaded);
                learn.step();
                learn.reset();
            }
        }
        ExecuteSql(db, QStringLiteral("RELEASE SettleDeletedRows"));
    } catch (...) {
        try {
            // Undoes and releases the savepoint before the first error is rethrown, so no
            // savepoint is left open on the connection.
            ExecuteSql(db, QStringLiteral("ROLLBACK TO SettleDeletedRows; RELEASE SettleDeletedRows"));
        } catch (const ERKError&) {
            // SQLite rolled the transaction back itself (a full disk, an I/O error).
        }
        throw;
    }
}
