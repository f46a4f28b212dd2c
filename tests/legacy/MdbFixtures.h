#pragma once

// The Access files the converter is tested on, made by the test writer. The good ones
// (StandardFixtures) are also checked against two independent readers of the format by
// the mdb_fixtures test, so what they hold is what any reader finds in them.

#include "MdbWriter.h"

#include <QList>

namespace mdbtest {

struct NamedFile
{
    QString Name;  // file name without the extension
    File Content;
};

// Rolls and Frames as the older program made them, with every column: a roll dated
// before 1900, texts outside ASCII (compressed and not, on Jet 4), memos in the row and
// on a page of their own. "jet3" and "jet4" hold the same rows; "empty" has both tables
// without rows; "jet3-pages" and "jet4-pages" hold frames on several data pages
// (ManyFramesFile), to damage one of them.
QList<NamedFile> StandardFixtures();

// The rolls of RollsTable and 54 frames (36 of roll 1, 18 of roll 2), on three or more
// data pages.
File ManyFramesFile(JetVersion version);

// Where a written file keeps things, to damage it as a disk or a copy cut short would.
int PageSize(const QByteArray& file);
// The data pages of a table (0: the first table of the file), in page order.
QList<int> DataPages(const QByteArray& file, int table);
QByteArray WithPageZeroed(QByteArray file, int page);

// The tables of a good file, to build a bad one from.
Table RollsTable(JetVersion version);
Table FramesTable(JetVersion version);

}  // namespace mdbtest
