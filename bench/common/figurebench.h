// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTemporaryDir;

// What the offscreen benchmarks of Figure 2 share.

// Before the application is made: the offscreen platform, unless one is asked for.
void useOffscreenPlatformUnlessTold();
// Copies dataFile into folder as the data file and makes folder the working
// folder; says why on stderr, in the program's name, when it cannot.
bool enterFolderHolding(const QTemporaryDir &folder, const QString &dataFile, const char *program);
