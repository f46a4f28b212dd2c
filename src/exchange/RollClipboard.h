#pragma once

// The clipboard text of a roll and its frames, as the database view's Copy puts it there
// for a spreadsheet or a mail: one line of the roll's fields, then one line per frame
// from the current frame to the last, fields separated by tabs, lines ended by CR LF, no
// header line. Numbers are decimal; a date is the locale's short date, followed by the
// time only when it is not midnight.
//
// The rows are read by position, so the tables' cursors do not move and nothing is
// posted. The current roll and the current frame are read as shown, a pending edit
// included.
//
// Threads: the tables' thread. Errors: an empty text when there are no rolls or the
// current roll has no frames; DbTable's errors otherwise pass on.

#include <QDateTime>
#include <QString>

class DbTable;

QString RollClipboardText(DbTable& rolls, DbTable& frames);

// A date as the clipboard and the lists write it: the locale's short date, and the time
// only when it is not midnight. An empty text for a null date.
QString ClipboardDateText(const QDateTime& dateTime);
