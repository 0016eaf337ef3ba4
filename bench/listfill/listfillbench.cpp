// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "common/failure.h"
#include "frame/setup.h"

#include "figurebench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

// Times the making of Figure 2 over a long data file: the window is made, as
// the frame makes it, in a working folder holding that file as econf.db, a few
// times after one warm-up. The reader alone over the same file is timed too,
// so the cost of filling List1 shows as the difference.
namespace {

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessTold();
    QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: listfillbench DATAFILE [REPEAT]\n");
        return 2;
    }
    const int repeat = arguments.size() > 2 ? std::max(1, arguments.at(2).toInt()) : 5;
    QTemporaryDir folder;
    if (!enterFolderHolding(folder, arguments.at(1), "listfillbench"))
        return 1;
    try {
        std::vector<qint64> making;
        std::vector<qint64> reading;
        int count = 0;
        for (int round = 0; round <= repeat; ++round) {
            QElapsedTimer timer;
            timer.start();
            auto *figure = new fconfig;
            const qint64 made = timer.nsecsElapsed();
            count = figure->findChild<QListView *>(QStringLiteral("List1"))->model()->rowCount();
            delete figure;

            timer.restart();
            {
                ListLines lines;
                readDataFile(dataFileName(), lines, NumberSeparators::of(QLocale()));
            }
            const qint64 read = timer.nsecsElapsed();
            if (round > 0) {
                making.push_back(made);
                reading.push_back(read);
            }
        }
        std::printf("listfill lines %d making_median_ns %lld reader_median_ns %lld\n", count,
                    static_cast<long long>(median(making)),
                    static_cast<long long>(median(reading)));
    } catch (const Failure &failure) {
        std::fprintf(stderr, "listfillbench: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
