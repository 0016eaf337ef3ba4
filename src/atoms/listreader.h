#pragma once

#include "atoms/listlineparser.h"
#include "common/numbertext.h"

#include <QString>
#include <QStringList>

// The data file of the free-atom listing.
QString dataFileName();

// A file larger than this is refused: far above any real listing, and above
// the largest file the benchmarks read.
constexpr qint64 dataFileSizeLimit = qint64(256) << 20;

// The folders of the installed data file, searched in this order when the
// working folder holds none: the user's and the system's application data
// folders (~/.local/share/orbalis, then each of XDG_DATA_DIRS).
QStringList installedDataFolders();

// Reads the list lines of a data file, handing each on as soon as its pair of
// fields is read, in file order. The file is opened, read to its end and closed
// within the call; only a regular file of up to dataFileSizeLimit bytes is
// read, and nothing waits on a pipe or a device. A file that is valid UTF-8 is
// read as UTF-8, any other as Windows-1252. Failures name the file as given.
void readListLines(const QString &fileName, const ListLineSink &onLine,
                   const NumberSeparators &separators);

// The same for the data file `name` (dataFileName()) in the working folder, a
// teacher's own file, or when there is none there, for the installed copy in
// the first of installedDataFolders() that holds one.
void readDataFile(const QString &name, const ListLineSink &onLine,
                  const NumberSeparators &separators);
