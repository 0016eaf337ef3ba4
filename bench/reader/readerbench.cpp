// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "common/failure.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

// Reads each data file named on the command line through the program's
// reader, a few times after one warm-up read, and prints one line per file:
// file, bytes, list lines and the median and least time of a read.
namespace {

struct Timing
{
    qint64 lines = 0;
    qint64 medianNs = 0;
    qint64 leastNs = 0;
};

Timing timeReads(const QString &fileName, int repeat)
{
    const NumberSeparators separators = NumberSeparators::of(QLocale(QStringLiteral("sv_SE")));
    std::vector<qint64> times;
    qint64 lines = 0;
    qint64 characters = 0;
    for (int round = 0; round <= repeat; ++round) {
        QElapsedTimer timer;
        timer.start();
        ListLines read;
        readListLines(fileName, read, separators);
        if (round > 0)
            times.push_back(timer.nsecsElapsed());
        lines = read.count();
        if (lines > 0)
            characters += read.lengthOf(lines - 1);
    }
    std::sort(times.begin(), times.end());
    // A line's length is taken so that no read can be optimised away.
    if (characters < 0)
        std::puts("");
    return {lines, times[times.size() / 2], times.front()};
}

}

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int repeat = 5;
    if (arguments.size() >= 2 && arguments.front() == QLatin1String("--repeat")) {
        repeat = std::max(1, arguments.at(1).toInt());
        arguments = arguments.mid(2);
    }
    std::printf("qt %s\n", qVersion());
    try {
        for (const QString &fileName : arguments) {
            const Timing timing = timeReads(fileName, repeat);
            std::printf("file %s bytes %lld lines %lld median_ns %lld least_ns %lld\n",
                        qPrintable(fileName), static_cast<long long>(QFileInfo(fileName).size()),
                        static_cast<long long>(timing.lines),
                        static_cast<long long>(timing.medianNs),
                        static_cast<long long>(timing.leastNs));
            std::fflush(stdout);
        }
    } catch (const Failure &failure) {
        std::fprintf(stderr, "readerbench: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
