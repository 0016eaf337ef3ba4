// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// The floor with one line of text: an empty main window, maximised, with one
// label at the bottom that shows the time and is rewritten once a second, as
// a clock in a status strip is. Set beside the floor, it shows what showing
// any text at all costs (Qt's font system starts only for text) and what one
// repaint a second costs when idle. Its window is white, unlike the floor's
// and the program's greys, so the watched screen point changes colour
// whichever of them ran before.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->addStretch(1);
    auto *label = new QLabel(central);
    column->addWidget(label);
    window.setCentralWidget(central);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto tick = [&] {
        const QTime now = QTime::currentTime();
        label->setText(now.toString(QStringLiteral("HH:mm:ss")));
        timer.start(1000 - now.msec() + 5);
    };
    QObject::connect(&timer, &QTimer::timeout, tick);
    tick();
    window.showMaximized();
    return application.exec();
}
