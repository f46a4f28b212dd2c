#pragma once

// Pure decoding of the values an Access (Jet) database file stores, done here rather
// than by the file library: its dates go wrong before 1900, and its texts pass through a
// code page chosen when it was built. No I/O; any thread.

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

class QStringDecoder;

enum class JetVersion { Jet3, Jet4 };

struct JetHeader
{
    JetVersion Version;
    bool HasPassword;
};

// The first bytes of a file (at least kJetHeaderSize of them). Nothing when they are not
// the header of a Jet 3 or Jet 4 database (Access 97 to 2003).
inline constexpr int kJetHeaderSize = 0x18 + 128;
std::optional<JetHeader> ReadJetHeader(QByteArrayView bytes);

// The day of a stored date/time: days since 30 December 1899, whose fraction is the time
// of day counted forward even for days before that (-1.25 is 29 December 1899, 6:00).
// An invalid QDate for a number that is no day (not finite, or beyond the years 100 to
// 9999, the range Access itself allows).
QDate JetDateToDay(double stored);

// A Jet 4 text: UTF-16 little-endian, or, after the marker FF FE, "compressed": runs of
// one-byte characters (Latin-1) and of two-byte ones, each zero byte switching between
// them. A last odd byte is dropped.
QString DecodeJet4Text(QByteArrayView bytes);

// A Jet 3 text in the single-byte code page of the file's Windows (Windows-1252 unless
// the user names another).
QString DecodeJet3Text(QByteArrayView bytes, QStringDecoder& codePage);
