// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "atoms/listreader.h"
#include "common/failure.h"
#include "frame/setup.h"

#include "figurebench.h"
#include <QAbstractItemView>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

// Figure 2 over one data file, as far as the screen: the window made (the file
// read and List1 filled), then painted, then scrolled to the far end and back
// and painted again, offscreen. Prints the time of each step, the memory the
// process gained over it (peak resident size, VmHWM, less what it held before
// the window was made) and that peak itself.
namespace {

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

double millisecondsSince(QElapsedTimer &timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessTold();
    QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: longlinebench DATAFILE\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!enterFolderHolding(folder, arguments.at(1), "longlinebench"))
        return 1;
    // Qt's font system and the style start once, before anything is timed.
    {
        QWidget warm;
        warm.show();
        warm.grab();
    }
    const long before = statusKilobytes("VmRSS");
    try {
        QElapsedTimer timer;
        timer.start();
        fconfig figure;
        const double made = millisecondsSince(timer);
        figure.show();
        QApplication::processEvents();
        figure.grab();
        const double painted = millisecondsSince(timer);
        auto *list = figure.findChild<QAbstractItemView *>(QStringLiteral("List1"));
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        figure.grab();
        list->verticalScrollBar()->setValue(0);
        list->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        figure.grab();
        const double scrolled = millisecondsSince(timer);
        const long peak = statusKilobytes("VmHWM");
        std::printf("longline bytes %lld rows %d making_ms %.1f painting_ms %.1f scrolling_ms %.1f "
                    "gained_kib %ld peak_kib %ld\n",
                    QFileInfo(arguments.at(1)).size(), list->model()->rowCount(), made, painted,
                    scrolled, peak - before, peak);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "longlinebench: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
