#pragma once

// A small writer of Access database files, for tests only: the converter's readers only
// read, so its fixtures are made here. It writes what readers of the format need and no
// more: the header page, the catalog table MSysObjects, each table's definition, its data
// pages and usage maps, and long-value pages for memos too long to stay in their row.
// No indexes, relationships or properties are written. Jet 3 rows must stay within 256
// bytes (a row needing the format's jump table is refused with std::invalid_argument).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace mdbtest {

enum class JetVersion { Jet3, Jet4 };

// The stored type codes of the columns the writer knows.
enum class ColumnType : quint8 { Integer = 3, Long = 4, DateTime = 8, Text = 10, Ole = 11, Memo = 12 };

struct Column
{
    QString Name;
    ColumnType Type;
};

// A value is a null QVariant, an integer, a double (a date as the stored number of days
// since 30 December 1899), or a QString.
struct Table
{
    QString Name;
    QList<Column> Columns;
    QList<QVariantList> Rows;
};

enum class TextStorage { Compressed, Uncompressed };

struct File
{
    JetVersion Version = JetVersion::Jet4;
    QList<Table> Tables;
    QString Password;  // empty: none
    // Jet 4 only: texts whose characters all fit one byte are stored compressed, unless
    // Uncompressed is asked for.
    TextStorage Texts = TextStorage::Compressed;
    QByteArray Jet3Encoding = "windows-1252";
};

QByteArray WriteFile(const File& file);

// The stored number for a day.
double JetDate(int year, int month, int day);

}  // namespace mdbtest
