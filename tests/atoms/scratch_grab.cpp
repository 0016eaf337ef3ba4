/*
 * Times, in the folder named by the first argument, either the bare reading of the list, when a
 * second argument is given, or the building and then the first showing of the listing window.
 */
#include "atoms/fconfig.h"
#include "atoms/listreader.h"
#include "common/fonts.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDir::setCurrent(argv[1]);
    QElapsedTimer t;
    t.start();
    if (argc > 2) {
        long long n = 0, chars = 0;
        readListLines([&](const QString &l) { ++n; chars += l.size(); });
        std::printf("reader: %lld lines %lld chars in %lld ms\n", n, chars, t.elapsed());
        return 0;
    }
    fconfig f;
    std::printf("fconfig: %d lines in %lld ms\n", f.list()->count(), t.elapsed());
    // Started anew, so that the showing is timed apart from the construction.
    t.restart();
    f.show();
    app.processEvents();
    std::printf("shown in %lld ms\n", t.elapsed());
    return 0;
}
