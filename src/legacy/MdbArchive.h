#pragma once

// Reading the rolls and frames of an Access database file (.mdb) of the older Windows
// program: Access 97 (Jet 3), Access 2000 and 2002 (Jet 4). The file is only read
// (through libmdb, which opens it read-only); its values are decoded by JetValues.
//
// One thread at a time per call; calls on different files may run on different threads.
// Every failure throws EMdbError with a message that names the file and what is wrong:
// not an Access file or damaged, protected by a password, a table or column missing, a
// column of a type that cannot hold what the program stores there. A row is never
// refused here: values the program cannot store are judged by the conversion. Damage
// that costs rows but leaves the rest readable (a data page overwritten, a file cut
// short) is no failure either: the rows that could be read come back with what each
// table says it holds (MdbTableState), and the conversion names the shortfall.
//
// What libmdb prints on standard error while it reads is captured (StderrCapture.h) and
// handed back in the archive, never left on the terminal; reads of several files on
// several threads therefore take turns.

#include "legacy/JetValues.h"
#include "model/Errors.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

RK_DECLARE_ERROR(EMdbError, ERKError)

// What a table's definition says it holds, against what could be read of it.
struct MdbTableState
{
    // Rows the table's definition counts; more than were read when rows are lost.
    qsizetype Stored = 0;
    // Pages the table's usage map names that are not data pages of the table (damaged,
    // overwritten, or beyond the end of a file cut short), in page order.
    QList<quint32> BadPages;
    // What libmdb said while it read the table.
    QStringList Messages;
};

// The rows of Rolls and Frames, each a list of the values of our columns in their stored
// order (Columns.h): a null QVariant, a qint64 (the numbers), a QString (the texts, memos
// whole) or a QDate (a date/time's day; an invalid QDate for a stored number that is no
// day). Rows keep the file's order.
struct MdbArchive
{
    JetVersion Version = JetVersion::Jet4;
    // The file read, so that a conversion never writes over it.
    QString FileName;
    QList<QVariantList> Rolls;
    QList<QVariantList> Frames;
    MdbTableState RollsState;
    MdbTableState FramesState;
    // What libmdb said while it opened the file and read its catalog.
    QStringList Messages;
};

struct MdbReadOptions
{
    // The code page of Jet 3 texts (a name QStringDecoder knows). Jet 4 stores Unicode.
    QByteArray Jet3CodePage = "windows-1252";
    // Called after every row read: the table ("Rolls" or "Frames"), rows read, rows the
    // table says it holds. Returning false stops reading with EMdbError.
    std::function<bool(const QString& table, qsizetype done, qsizetype total)> Progress;
};

// The default code page of Jet 3 texts.
inline constexpr char kDefaultJet3CodePage[] = "windows-1252";

MdbArchive ReadMdbArchive(const QString& fileName, const MdbReadOptions& options = {});
// The same for a file's content in memory; fileName only names it in messages.
MdbArchive ReadMdbArchiveContent(const QByteArray& content, const QString& fileName,
                                 const MdbReadOptions& options = {});

// True when a file's first bytes are those of an Access database of any version, so
// that an open command can send it to the conversion rather than call it no database.
bool LooksLikeMdb(const QString& fileName);
