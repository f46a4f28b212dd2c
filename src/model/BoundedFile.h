#pragma once

// Reading a whole file of outside data (an exchange file, the settings, a memory image)
// without trusting it: a device such as /dev/zero never ends, a FIFO blocks until someone
// writes, and a sparse file reports a size it never really holds. Every file the program
// reads goes through here with a limit that suits its kind.
//
// Any thread may call it; it keeps no state.

#include <QByteArray>
#include <QString>

// Reads the whole of a regular file that holds at most `limit` bytes into `data`.
//
// Never reads more than limit + 1 bytes, whatever size the file system reports. Returns
// false, with `data` empty and `error` set to one line of the form "Can't open FILE:
// reason" (or "Can't read FILE: reason"), when the file cannot be opened or read, when it
// is a directory, FIFO, device or socket, or when it holds more than `limit` bytes. The
// reason names `kind` then, for example "a settings file".
bool ReadBoundedFile(const QString& fileName, qint64 limit, const QString& kind, QByteArray& data,
                     QString& error);
