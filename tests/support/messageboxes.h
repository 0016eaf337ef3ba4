// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Header only: it needs the widgets, which only the tests that show windows link.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

// For a child that plays the program's part: writes the text of any modal
// message box to standard output as "box: TEXT", its line ends as blanks, and
// dismisses it, as a user reading it would. It watches for the rest of the run.
inline void printAndDismissMessageBoxes(QCoreApplication &application)
{
    auto *watcher = new QTimer(&application);
    QObject::connect(watcher, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box: %s\n", qPrintable(QString(box->text()).replace(u'\n', u' ')));
            std::fflush(stdout);
            box->accept();
        }
    });
    watcher->start(20);
}
