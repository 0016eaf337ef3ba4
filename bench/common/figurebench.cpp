// SPDX-License-Identifier: GPL-3.0-or-later

#include "figurebench.h"

#include "atoms/listreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// Prepares a benchmark process through state it shares as a whole: the environment, which Qt reads
// when the application is constructed, and the working folder.
void useOffscreenPlatformUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool enterFolderHolding(const QTemporaryDir &folder, const QString &dataFile, const char *program)
{
    // QFile::copy never overwrites, so a folder already holding that name fails too.
    if (!folder.isValid() || !QFile::copy(dataFile, folder.filePath(dataFileName()))) {
        std::fprintf(stderr, "%s: cannot copy %s\n", program, qPrintable(dataFile));
        return false;
    }
    // Changed only after the copy, since a relative dataFile resolves against the previous working
    // folder.
    return QDir::setCurrent(folder.path());
}
