#include "legacy/MdbConversion.h"

#include "db/Columns.h"
#include "db/Connection.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "db/DbTexts.h"
#include "db/Sqlite.h"
#include "legacy/LegacyTexts.h"
#include "model/OutputFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <filesystem>
#include <utility>

namespace {

using Key = std::pair<qint64, qint64>;

const char* problemText(const MdbRowProblem& problem)
{
    using K = MdbRowProblem::Kind;
    switch (problem.What) {
    case K::TextTooLong: return problem.Frame ? rktext::MdbFrameTooLong : rktext::MdbRollTooLong;
    case K::NumberMissing: return problem.Frame ? rktext::MdbFrameNoNumber : rktext::MdbRollNoNumber;
    case K::Twice: return problem.Frame ? rktext::MdbFrameTwice : rktext::MdbRollTwice;
    case K::FrameWithoutRoll: return rktext::MdbFrameWithoutRoll;
    case K::RollRefused: return rktext::MdbFrameOfRefusedRoll;
    case K::RollUnread: return rktext::MdbFrameOfUnreadRoll;
    case K::BadDate: return problem.Frame ? rktext::MdbFrameBadDate : rktext::MdbRollBadDate;
    case K::RowsUnread:
    case K::PageDamaged:
    case K::LibraryMessage:
    case K::FileMessage: break;
    }
    return rktext::MdbFrameWithoutRoll;
}

// What a table lost, listed before its rows: nothing when it lost nothing.
QList<MdbRowProblem> tableDamage(bool frames, const QList<QVariantList>& rows, const MdbTableState& state)
{
    using K = MdbRowProblem::Kind;
    QList<MdbRowProblem> found;
    const qsizetype unread = state.Stored - rows.size();
    if (unread > 0)
        found.append({.What = K::RowsUnread, .Frame = frames, .Row = 0, .Number = unread});
    for (const quint32 page : state.BadPages)
        found.append({.What = K::PageDamaged, .Frame = frames, .Row = 0, .Number = qsizetype(page)});
    for (const QString& said : state.Messages)
        found.append({.What = K::LibraryMessage, .Frame = frames, .Row = 0, .Said = said});
    return found;
}

// The problems of the values of one row other than its key.
template <typename ColumnNames>
QList<std::pair<MdbRowProblem::Kind, QString>> valueProblems(const QVariantList& row,
                                                              const ColumnNames& names)
{
    QList<std::pair<MdbRowProblem::Kind, QString>> found;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QVariant& value = row[i];
        if (value.typeId() == QMetaType::QString && value.toString().size() > kTextColumnLength)
            found.append({MdbRowProblem::Kind::TextTooLong, names[size_t(i)]});
        if (value.typeId() == QMetaType::QDate && !value.toDate().isValid())
            found.append({MdbRowProblem::Kind::BadDate, names[size_t(i)]});
    }
    return found;
}

QVariant bindable(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    return value;
}

QString insertSql(const QString& table, qsizetype columns)
{
    QStringList marks(columns, QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QuoteIdentifier(table), marks.join(QLatin1Char(',')));
}

void removeDatabaseFiles(const QString& file)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

}  // namespace

QString MdbRowProblemText(const MdbRowProblem& problem)
{
    const QString table = problem.Frame ? QString(kFramesTable) : QString(kRollsTable);
    switch (problem.What) {
    case MdbRowProblem::Kind::RowsUnread: return RKText(rktext::MdbRowsUnread).arg(table).arg(problem.Number);
    case MdbRowProblem::Kind::PageDamaged: return RKText(rktext::MdbPageDamaged).arg(table).arg(problem.Number);
    case MdbRowProblem::Kind::LibraryMessage: return RKText(rktext::MdbTableLibrarySays).arg(table, problem.Said);
    case MdbRowProblem::Kind::FileMessage: return RKText(rktext::MdbLibrarySays).arg(problem.Said);
    default: break;
    }
    // Each text uses only some of the places, so they are filled by name, not by arg().
    const auto number = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    const QString values[] = {table, QString::number(problem.Row), number(problem.RollNumber),
                              number(problem.FrameNumber), problem.Column};
    QString text = RKText(problemText(problem));
    for (int i = 0; i < 5; ++i)
        text.replace(QLatin1Char('%') + QString::number(i + 1), values[i]);
    return text;
}

MdbCheck CheckMdbArchive(const MdbArchive& archive)
{
    MdbCheck check;
    for (const QString& said : archive.Messages)
        check.Problems.append({.What = MdbRowProblem::Kind::FileMessage, .Frame = false, .Row = 0, .Said = said});
    const QList<MdbRowProblem> rollsDamage = tableDamage(false, archive.Rolls, archive.RollsState);
    check.Problems += rollsDamage;
    check.UnreadRolls = qMax<qsizetype>(0, archive.RollsState.Stored - archive.Rolls.size());
    QSet<qint64> rolls;
    QSet<qint64> refusedRolls;
    for (qsizetype r = 0; r < archive.Rolls.size(); ++r) {
        const QVariantList& row = archive.Rolls[r];
        const QVariant& number = row[ColumnPosition(RollColumn::RollNumber)];
        MdbRowProblem problem{MdbRowProblem::Kind::NumberMissing, false, r + 1, number, {}, {}};
        QList<MdbRowProblem> found;
        if (number.isNull()) {
            found.append(problem);
        } else if (rolls.contains(number.toLongLong())) {
            problem.What = MdbRowProblem::Kind::Twice;
            found.append(problem);
        }
        for (const auto& [kind, column] : valueProblems(row, kRollColumnNames)) {
            problem.What = kind;
            problem.Column = column;
            found.append(problem);
        }
        if (found.isEmpty())
            rolls.insert(number.toLongLong());
        else if (!number.isNull())
            refusedRolls.insert(number.toLongLong());
        check.RollOk.append(found.isEmpty());
        check.Problems += found;
    }
    const QList<MdbRowProblem> framesDamage = tableDamage(true, archive.Frames, archive.FramesState);
    check.Problems += framesDamage;
    check.UnreadFrames = qMax<qsizetype>(0, archive.FramesState.Stored - archive.Frames.size());
    check.Damaged = !archive.Messages.isEmpty() || !rollsDamage.isEmpty() || !framesDamage.isEmpty();
    const bool rollsLost = check.UnreadRolls > 0 || !archive.RollsState.BadPages.isEmpty();
    QSet<Key> frames;
    for (qsizetype r = 0; r < archive.Frames.size(); ++r) {
        const QVariantList& row = archive.Frames[r];
        const QVariant& roll = row[ColumnPosition(FrameColumn::RollNumber)];
        const QVariant& frame = row[ColumnPosition(FrameColumn::FrameNumber)];
        MdbRowProblem problem{MdbRowProblem::Kind::NumberMissing, true, r + 1, roll, frame, {}};
        QList<MdbRowProblem> found;
        const Key key{roll.toLongLong(), frame.toLongLong()};
        if (roll.isNull() || frame.isNull()) {
            found.append(problem);
        } else if (!rolls.contains(key.first)) {
            // Refused rolls take their frames along; a damaged Rolls table may have lost it.
            problem.What = refusedRolls.contains(key.first) ? MdbRowProblem::Kind::RollRefused
                           : rollsLost                      ? MdbRowProblem::Kind::RollUnread
                                                            : MdbRowProblem::Kind::FrameWithoutRoll;
            found.append(problem);
        } else if (frames.contains(key)) {
            problem.What = MdbRowProblem::Kind::Twice;
            found.append(problem);
        }
        for (const auto& [kind, column] : valueProblems(row, kFrameColumnNames)) {
            problem.What = kind;
            problem.Column = column;
            found.append(problem);
        }
        if (found.isEmpty())
            frames.insert(key);
        check.FrameOk.append(found.isEmpty());
        check.Problems += found;
    }
    return check;
}

MdbWriteResult WriteMdbConversion(const MdbArchive& archive, const MdbCheck& check,
                                  const QString& target, MdbTarget mode,
                                  const std::function<bool(qsizetype, qsizetype)>& progress)
{
    // The Access file (or a database open meanwhile) is never the one replaced, --force or not.
    if (const std::optional<QString> conflict = OutputFileConflict(target, {{archive.FileName, InputKind::File}}))
        throw EMdbError(*conflict);
    const QFileInfo targetInfo(target);
    // Said here, since the database layer takes a missing folder for one it may not write.
    if (!targetInfo.absoluteDir().exists())
        throw EDatabaseError(RKText(rktext::MdbTargetFolderMissing).arg(QDir::toNativeSeparators(targetInfo.absolutePath())));
    const QString temporary = targetInfo.absoluteDir().filePath(
        QStringLiteral(".%1.%2.converting").arg(targetInfo.fileName(),
                                                QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (mode == MdbTarget::NewOnly && targetInfo.exists())
        throw EDatabaseExists(RKText(rktext::FileExists));
    CreateDatabaseFile(kNativeDatabaseFormat, temporary, CreateMode::NewOnly);
    MdbWriteResult result;
    try {
        {
            DbConnection connection(QStringLiteral("Conversion"));
            connection.open(temporary);
            connection.beginTransaction();
            const qsizetype total = check.goodRolls() + check.goodFrames();
            qsizetype done = 0;
            const auto insert = [&](const QString& table, const QList<QVariantList>& rows,
                                    const QList<bool>& ok, qsizetype columns) {
                SqlStatement statement(connection.handle(), insertSql(table, columns));
                for (qsizetype r = 0; r < rows.size(); ++r) {
                    if (!ok[r])
                        continue;
                    for (qsizetype c = 0; c < columns; ++c)
                        statement.bind(int(c) + 1, bindable(rows[r][c]));
                    statement.step();
                    statement.reset();
                    ++done;
                    if (progress && !progress(done, total))
                        throw EMdbError(RKText(rktext::MdbStopped));
                }
            };
            insert(kRollsTable, archive.Rolls, check.RollOk, kRollColumnCount);
            insert(kFramesTable, archive.Frames, check.FrameOk, kFrameColumnCount);
            result.Rolls = QueryInteger(connection.handle(), QStringLiteral("SELECT count(*) FROM Rolls"));
            result.Frames = QueryInteger(connection.handle(), QStringLiteral("SELECT count(*) FROM Frames"));
            if (result.Rolls != check.goodRolls())
                throw EMdbError(RKText(rktext::MdbCountMismatch)
                                    .arg(QString(kRollsTable)).arg(check.goodRolls()).arg(result.Rolls));
            if (result.Frames != check.goodFrames())
                throw EMdbError(RKText(rktext::MdbCountMismatch)
                                    .arg(QString(kFramesTable)).arg(check.goodFrames()).arg(result.Frames));
            connection.commit();
            connection.close();
        }
        if (mode == MdbTarget::NewOnly) {
            if (!LinkDatabaseFile(temporary, target))
                throw EDatabaseExists(RKText(rktext::FileExists));
            QFile::remove(temporary);
        } else {
            std::error_code error;
            std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                                    QFile::encodeName(target).toStdString(), error);
            if (error)
                throw EDatabaseError(QStringLiteral("%1: %2").arg(target, QString::fromStdString(error.message())));
        }
    } catch (...) {
        removeDatabaseFiles(temporary);
        throw;
    }
    return result;
}

QString SuggestedConversionTarget(const QString& mdbFile, const QString& documentsFolder)
{
    const QFileInfo info(mdbFile);
    const QString name = info.completeBaseName() + QStringLiteral(".rkdb");
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && folder.isWritable())
        return info.absoluteDir().filePath(name);
    return QDir(documentsFolder).filePath(name);
}
