// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QMainWindow>

// The least a Qt Widgets program can do on screen: one empty main window,
// maximised. The benchmarks measure the program against it.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.showMaximized();
    return application.exec();
}
