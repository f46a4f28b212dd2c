#pragma once

// Files of the exchange formats: 8-bit Windows-1252 text (the code page the formats were
// written in) and the raw bytes of binary files. Lines end with CR LF; reading accepts
// LF-only lines as well.
//
// Every function throws EFileError, one line "Can't open FILE: reason" (or create, read,
// write), when a file cannot be read or written. Used on one thread at a time (no shared
// state).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// A file as the readers see it: its name, its bytes and its last modification time.
struct SourceFile
{
    QString FileName;
    QByteArray Data;
    QDateTime Modified;
};

// No exchange file comes near this; a larger one is refused before it fills the memory.
inline constexpr qint64 MaxExchangeFileSize = 64 * 1024 * 1024;

// Reads the whole file. Directories, FIFOs, devices and files over MaxExchangeFileSize
// are refused (EFileError).
SourceFile LoadSourceFile(const QString& fileName);

// False when this Qt has no Windows-1252 codec (a Qt built without ICU or iconv); the
// exchange formats cannot be read or written correctly then.
bool Windows1252Available();

QString DecodeWindows1252(const QByteArray& bytes);

// Characters Windows-1252 cannot hold become "?".
QByteArray EncodeWindows1252(const QString& text);

// False when EncodeWindows1252 would turn some character of the text into "?".
bool Windows1252CanHold(const QString& text);

// The text of an exchange file. The formats are Windows-1252, but files edited by hand
// today are often UTF-8: bytes that are valid UTF-8 and hold a non-ASCII character, or
// that begin with a UTF-8 byte order mark (which is dropped), are read as UTF-8; any
// other bytes as Windows-1252.
QString DecodeExchangeText(const QByteArray& bytes);

// The lines of an exchange file's text (DecodeExchangeText): split at LF, with the CRs
// that end a line removed (so CR LF and the CR CR LF that SoftTALK comments end with both
// end one line). A final line break does not start another line; an empty text has no
// lines.
QStringList SplitTextLines(const QByteArray& bytes);

struct TextFileContent
{
    QString FileName;
    QString Text;
};

// Writes each text encoded as Windows-1252, replacing files of the same names: all of
// them or, when one cannot be written, none (the old files stay as they were and nothing
// is left behind). A new file gets the mode the user's umask gives (0666 & ~umask); a
// replaced file keeps its mode. A name taken by a directory is refused.
void WriteTextFiles(const QList<TextFileContent>& files);
void WriteTextFile(const QString& fileName, const QString& text);
