// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/numbertext.h"

#include <QString>
#include <QStringList>

class ListLines;

// The data file of the free-atom listing.
QString dataFileName();

// A file larger than this is refused: far above any real listing, and above
// the largest file the benchmarks read.
constexpr qint64 dataFileSizeLimit = qint64(256) << 20;

// The folders of the installed data file, searched in this order when the
// working folder holds none: the program's folder, orbalis, in the user's data
// folder (XDG_DATA_HOME, else ~/.local/share), then in each of the system's
// (XDG_DATA_DIRS, else /usr/local/share and /usr/share). As the XDG
// base-directory rules say, a relative path in either is no folder at all.
QStringList installedDataFolders();

// Where the bytes of a data file come from: the file, or in the tests bytes in
// memory, given in blocks of any size.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Up to `most` bytes into `into`; none at the end.
    virtual qsizetype read(char *into, qsizetype most) = 0;
    // Reads on from `offset` bytes after the start.
    virtual void seek(qint64 offset) = 0;
};

// Reads the list lines of a data file into `lines`, each as soon as its pair
// of fields is read, in file order. A file that is valid UTF-8 is read as
// UTF-8, any other as Windows-1252; more than dataFileSizeLimit bytes are
// refused. Failures name the file as given; when memory runs out, that is an
// OutOfMemory failure, and `lines` has let go of what it held.
void readListLines(ByteSource &source, const QString &fileName, ListLines &lines,
                   const NumberSeparators &separators);

// The same from the file `fileName`, opened, read to its end and closed within
// the call. Only a regular file is read, and nothing waits on a pipe or a
// device.
void readListLines(const QString &fileName, ListLines &lines, const NumberSeparators &separators);

// The same for the data file `name` (dataFileName()) in the working folder, a
// teacher's own file, or when there is none there, for the installed copy in
// the first of installedDataFolders() that holds one. A name there that is
// no regular file is refused as in the working folder, rather than passed by.
void readDataFile(const QString &name, ListLines &lines, const NumberSeparators &separators);
