#include "DownloadComparison.h"

#include "db/Columns.h"
#include "db/Connection.h"
#include "db/DeletedRows.h"
#include "db/Sqlite.h"
#include "db/DbTexts.h"

#include <optional>

namespace {

// What the database holds of the rolls of a download, read by query, so the view's
// tables (and the lists on them) never move while a download is compared. A roll or
// frame deleted from the database counts as held while the camera holds that very roll:
// it is neither new nor a sign of another camera.
class StoredRolls
{
public:
    StoredRolls(DbConnection& connection, const DeletedRows& deleted)
        : m_query(connection.handle(),
                  QStringLiteral("SELECT (SELECT count(*) FROM %1 WHERE %2 = ?1) FROM %3 WHERE %4 = ?1")
                      .arg(QuoteIdentifier(kFramesTable),
                           QuoteIdentifier(ColumnName(FrameColumn::RollNumber)),
                           QuoteIdentifier(kRollsTable),
                           QuoteIdentifier(ColumnName(RollColumn::RollNumber))))
        , m_deleted(deleted)
    {
    }

    // The number of frames of a held roll; nullopt when the roll is not held.
    std::optional<int> frameCount(int32_t rollNumber)
    {
        m_query.bindInteger(1, rollNumber);
        std::optional<int> count;
        if (m_query.step())
            count = static_cast<int>(m_query.integer(0));
        m_query.reset();
        if (!count && m_deleted.rollDeleted(rollNumber))
            count = 0;
        if (count)
            *count += m_deleted.deletedFrames(rollNumber);
        return count;
    }

private:
    SqlStatement m_query;
    const DeletedRows& m_deleted;
};

DownloadComparison compare(const TRKRollSet& rollSet, DbConnection& connection, const DeletedRows& deleted)
{
    StoredRolls stored(connection, deleted);
    DownloadComparison result;
    const QList<TRKRoll>& rolls = rollSet.Rolls;
    qsizetype i = 0;
    for (; i < rolls.size(); ++i) {
        const int32_t number = rolls.at(i).RollNumber;
        const std::optional<int> storedFrames = stored.frameCount(number);
        if (!storedFrames) {
            result.Outcome = ComparisonOutcome::NewData;
            break;
        }
        const int downloaded = CountFramesOfRoll(rollSet, number);
        result.FMinR = number;
        result.FMinF = *storedFrames + 1;
        if (downloaded < *storedFrames) {
            result.Outcome = ComparisonOutcome::DifferentCamera;
            break;
        }
        if (downloaded > *storedFrames) {
            result.Outcome = ComparisonOutcome::NewData;
            ++i;
            break;
        }
    }
    if (result.Outcome == ComparisonOutcome::NewData) {
        for (; i < rolls.size(); ++i) {
            const std::optional<int> storedFrames = stored.frameCount(rolls.at(i).RollNumber);
            if (!storedFrames)
                continue;
            const bool remainOfCutAdd = result.FMinR != -1 && *storedFrames == 0;
            if (!remainOfCutAdd) {
                result.Outcome = ComparisonOutcome::DifferentCamera;
                break;
            }
        }
    }
    return result;
}

}  // namespace

QString NothingNewMessage()
{
    return RKText(rktext::NothingNew);
}

QString DifferentCameraMessage()
{
    return RKText(rktext::DifferentCamera);
}

DownloadComparison CompareDownload(const TRKRollSet& rollSet, DbConnection& connection)
{
    return compare(rollSet, connection, DeletedRows(connection.handle(), rollSet));
}

DownloadComparison DecideDownload(const TRKRollSet& rollSet, DbConnection& connection)
{
    const DeletedRows deleted(connection.handle(), rollSet);
    // A database whose every row was deleted still knows what the camera holds.
    const bool empty = QueryInteger(connection.handle(),
                                    QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM %1) AND NOT EXISTS (SELECT 1 FROM %2)")
                                        .arg(QuoteIdentifier(kRollsTable), QuoteIdentifier(kFramesTable)))
                       != 0
                       && !deleted.any();
    const DownloadComparison result =
        empty ? DownloadComparison{ComparisonOutcome::NewData, -1, -1} : compare(rollSet, connection, deleted);
    // The set is the camera's whole memory, so a record it does not hold is of a roll the
    // camera no longer has. Not so for data of another camera, which says nothing about
    // ours; and a set without a roll (an image the camera would not give) says nothing
    // at all. A file that cannot be written keeps its records; they hide nothing of
    // this download all the same.
    if (result.Outcome != ComparisonOutcome::DifferentCamera && !rollSet.Rolls.isEmpty()
        && connection.access() == DbAccess::ReadWrite)
        deleted.settle(connection.handle());
    return result;
}
