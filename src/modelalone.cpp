// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "common/failure.h"
#include "elements/catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

// The model in a program of its own, with Qt Core and no display: the build
// links every object of orbalis_core into it, so a model file that needs a
// widget, a pixmap or anything else of the window side fails the build here.
// Run, it reads the data file it is given as Figure 2 would and says what the
// model holds.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s DATA-FILE\n", argv[0]);
        return 2;
    }
    ListLines lines;
    try {
        readListLines(arguments.at(1), lines, NumberSeparators::of(QLocale()));
    } catch (const Failure &failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
        return 1;
    }
    std::printf("%d elements, %lld lines in %s\n", int(ElementCatalogue::records().size()),
                qlonglong(lines.count()), qPrintable(arguments.at(1)));
    return 0;
}
