#pragma once

#include "atoms/listlineparser.h"
#include "common/numbertext.h"

#include <QString>

// The data file of the free-atom listing, looked up in the working directory.
QString dataFileName();

// Reads the list lines of a data file, handing each on as soon as its pair of
// fields is read, in file order. The file is opened, read to its end and closed
// within the call. Failures (FileNotFound, PermissionDenied, InputPastEndOfFile,
// TypeMismatch) name the file as it was given.
void readListLines(const QString &fileName, const ListLineSink &onLine,
                   const NumberSeparators &separators = NumberSeparators::of());

// The same for "econf.db" under the user's number settings.
void readListLines(const ListLineSink &onLine);
