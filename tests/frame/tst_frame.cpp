#include "common/fonts.h"
#include "common/twips.h"
#include "frame/clocktext.h"
#include "frame/frame.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::C)); }

    void windowProperties()
    {
        Main frame;
        QCOMPARE(frame.windowTitle(), QStringLiteral("Orbalis - manager"));
        QCOMPARE(frame.geometry(), (TwipsRect{30, 1500, 11910, 6000}.toPixels()));
        QCOMPARE(frame.childArea()->background().color(), QColor(128, 128, 128));
        QVERIFY(!frame.windowIcon().isNull());
        QVERIFY(frame.childArea()->subWindowList().isEmpty());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("exit") << "m_file" << "&File" << "um_exit" << "E&xit" << QKeySequence();
        QTest::newRow("figure 1") << "m_view" << "&View" << "um_1" << "Figure &1 - Orbalis"
                                  << QKeySequence(Qt::Key_F3);
        QTest::newRow("figure 2") << "m_view" << "&View" << "um_2"
                                  << "Figure &2 - Electron configurations" << QKeySequence(Qt::Key_F5);
        QTest::newRow("figure 3") << "m_view" << "&View" << "umgeneral"
                                  << "Figure &3 - General Connections" << QKeySequence(Qt::Key_F7);
        QTest::newRow("about") << "mrefer" << "&References" << "umom" << "&About"
                               << QKeySequence(Qt::Key_F12);
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, menuText);
        QFETCH(QString, item);
        QFETCH(QString, itemText);
        QFETCH(QKeySequence, shortcut);
        Main frame;
        auto *qmenu = frame.menuBar()->findChild<QMenu *>(menu);
        QVERIFY(qmenu);
        QCOMPARE(qmenu->title(), menuText);
        auto *action = qmenu->findChild<QAction *>(item);
        QVERIFY(action);
        QVERIFY(qmenu->actions().contains(action));
        QCOMPARE(action->text(), itemText);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void onlyThreeMenus()
    {
        Main frame;
        QStringList titles;
        for (QAction *action : frame.menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"&File", "&View", "&References"}));
    }

    void statusStrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("bold");
        QTest::newRow("credit") << "Label2" << TwipsRect{6525, 0, 2520, 225}.toPixels() << true;
        QTest::newRow("Date:") << "Label5" << TwipsRect{9345, 0, 435, 225}.toPixels() << true;
        QTest::newRow("date") << "Label3" << TwipsRect{9765, 0, 855, 225}.toPixels() << false;
        QTest::newRow("Time:") << "Label6" << TwipsRect{10605, 0, 540, 225}.toPixels() << true;
        QTest::newRow("time") << "Label4" << TwipsRect{11130, 0, 1005, 225}.toPixels() << false;
    }

    void statusStrip()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(bool, bold);
        Main frame;
        auto *strip = frame.findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(strip);
        QCOMPARE(strip->height(), twipsToPixels(330));
        auto *label = strip->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QCOMPARE(label->font().bold(), bold);
    }

    // The widest texts each locale can show must fit their boxes.
    void clockTextsFit_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "sv_SE", "de_DE", "en_GB"})
            QTest::newRow(name) << name;
    }

    void clockTextsFit()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QDateTime widest(QDate(2026, 12, 28), QTime(12, 58, 58));
        Main frame([&] { return widest; });
        for (const char *name : {"Label2", "Label3", "Label4", "Label5", "Label6"}) {
            auto *label = frame.findChild<QLabel *>(name);
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 px of %4")
                                    .arg(name, label->text())
                                    .arg(needed)
                                    .arg(label->width())));
        }
    }

    void tick_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("sv_SE") << "sv_SE" << "2026-03-04" << "13:05:09";
        QTest::newRow("en_US") << "en_US" << "3/4/26" << "1:05:09 PM";
        QTest::newRow("de_DE") << "de_DE" << "04.03.26" << "13:05:09";
    }

    void tick()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QLocale::setDefault(QLocale(locale));
        const QDateTime now(QDate(2026, 3, 4), QTime(13, 5, 9, 250));
        Main frame([&] { return now; });
        QCOMPARE(frame.findChild<QLabel *>("Label3")->text(), date);
        QCOMPARE(frame.findChild<QLabel *>("Label4")->text(), time);
        auto *timer = frame.findChild<QTimer *>("Timer1");
        QVERIFY(timer->isActive());
        // The next tick falls just after the next whole second.
        QCOMPARE(timer->interval(), 755);
    }

    void dateChangesAtMidnight()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 59, 990));
        Main frame([&] { return now; });
        QCOMPARE(frame.findChild<QLabel *>("Label3")->text(), QStringLiteral("2026-12-31"));
        QCOMPARE(frame.findChild<QTimer *>("Timer1")->interval(), 15);
        now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 5));
        frame.tick();
        QCOMPARE(frame.findChild<QLabel *>("Label3")->text(), QStringLiteral("2027-01-01"));
        QCOMPARE(frame.findChild<QLabel *>("Label4")->text(), QStringLiteral("00:00:00"));
    }

    void realClockTicksEverySecond()
    {
        Main frame;
        auto *time = frame.findChild<QLabel *>("Label4");
        const QString first = time->text();
        QTRY_VERIFY_WITH_TIMEOUT(time->text() != first, 2500);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
