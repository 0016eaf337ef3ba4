// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// The floor with the same widgets: what the program's first screen shows,
// written as plainly as Qt allows. A maximised main window with a grey
// multiple-document area, the same menus with the same items and shortcut
// keys, a strip along the bottom with the same labels in the same places and
// faces, a clock rewritten once a second, and the same window icon. The faces
// are named as installed (Liberation Sans, which the program reaches through
// substitutes for its designed face), as a program written for this machine
// would name them. The menus do nothing but Exit.
static QLabel *addLabel(QWidget *strip, const QString &text, int x, int width, const QFont &font)
{
    auto *label = new QLabel(text, strip);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, 0, width, 15);
    return label;
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Same widgets floor"));
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/orbalis.png")));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("Figure &1 - Orbalis"))->setShortcut(Qt::Key_F3);
    view->addAction(QStringLiteral("Figure &2 - Electron configurations"))->setShortcut(Qt::Key_F5);
    view->addAction(QStringLiteral("Figure &3 - General Connections"))->setShortcut(Qt::Key_F7);
    QMenu *references = window.menuBar()->addMenu(QStringLiteral("&References"));
    references->addAction(QStringLiteral("&About"))->setShortcut(Qt::Key_F12);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *area = new QMdiArea;
    area->setBackground(QColor(128, 128, 128));
    column->addWidget(area, 1);

    auto *strip = new QWidget;
    strip->setFixedHeight(22);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    strip->setPalette(grey);
    strip->setAutoFillBackground(true);
    column->addWidget(strip);

    QFont plain(QStringLiteral("Liberation Sans"));
    plain.setPointSizeF(8.25);
    QFont bold = plain;
    bold.setBold(true);
    addLabel(strip, QStringLiteral("the Orbalis authors, Dec 2026"), 435, 168, bold);
    addLabel(strip, QStringLiteral("Date:"), 623, 29, bold);
    QLabel *date = addLabel(strip, QString(), 654, 68, plain);
    addLabel(strip, QStringLiteral("Time:"), 722, 36, bold);
    QLabel *time = addLabel(strip, QString(), 757, 72, plain);
    auto *line = new QFrame(strip);
    line->setFrameShape(QFrame::VLine);
    line->setGeometry(616, 0, 1, 22);
    window.setCentralWidget(central);

    QTimer clock;
    const auto tick = [&] {
        date->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        time->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    };
    QObject::connect(&clock, &QTimer::timeout, tick);
    tick();
    clock.start(1000);

    window.showMaximized();
    return application.exec();
}
