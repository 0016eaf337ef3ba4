// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/fonts.h"
#include "common/twips.h"
#include "designedface.h"
#include "frame/clocktext.h"
#include "frame/frame.h"
#include "testmain.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// Checks the main window against its design: menus, pictures, status strip and clock. Tests that
// build a frame find its children by object name and compare their texts and places, with designed
// twips converted to pixels. For the clock, a frame can be handed a function that returns the
// time, and the default locale is set before the frame is built, because the labels are filled
// during construction. That locale is shared by the whole process, so init() resets it before each
// test row. The texts of the clock are also checked directly, without a window.
class tst_frame : public QObject
{
    Q_OBJECT

private slots:
    // With C as the start, a test that sets no locale gives the same result whatever the machine's
    // regional settings are.
    void init() { QLocale::setDefault(QLocale(QLocale::C)); }

    void windowProperties()
    {
        Main frame;
        QCOMPARE(frame.windowTitle(), QStringLiteral("Orbalis - manager"));
        // At 15 twips to the pixel this is a window at 2, 100, measuring 794 by 400 pixels.
        QCOMPARE(frame.geometry(), (TwipsRect{30, 1500, 11910, 6000}.toPixels()));
        QCOMPARE(frame.childArea()->background().color(), QColor(128, 128, 128));
        QVERIFY(!frame.windowIcon().isNull());
        QVERIFY(frame.childArea()->subWindowList().isEmpty());
    }

    // The program reads its pictures and the menu bar's arrows as PNG, with
    // no format detection; they must come out as Qt's detecting reader gives.
    void picturesReadAsQtReadsThem()
    {
        Main frame;
        const QImage designed(u":/icons/orbalis.png"_s);
        QVERIFY(!designed.isNull());
        // Two QImages with different pixel formats compare unequal even when they look the same,
        // so the icon is brought to the designed picture's format first.
        QCOMPARE(
            frame.windowIcon().pixmap(designed.size()).toImage().convertToFormat(designed.format()),
            designed);
        // A separate Fusion style supplies Qt's own icons for comparison. It is not installed in
        // the application, so the test owns it and must delete it.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
        for (const auto arrows : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                  QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon ours = frame.style()->standardIcon(arrows);
            const QIcon qts = fusion->standardIcon(arrows);
            // The sizes are compared before the pictures, because an icon asked for a size it
            // lacks may hand back another one.
            QCOMPARE(ours.availableSizes(), qts.availableSizes());
            for (const QSize size : qts.availableSizes())
                QCOMPARE(ours.pixmap(size).toImage(), qts.pixmap(size).toImage());
        }
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<QKeySequence>("shortcut");
        // The empty key sequence is compared like the others, so Exit must have no shortcut at
        // all.
        QTest::newRow("exit") << "m_file"
                              << "&File"
                              << "um_exit"
                              << "E&xit" << QKeySequence();
        QTest::newRow("figure 1") << "m_view"
                                  << "&View"
                                  << "um_1"
                                  << "Figure &1 - Orbalis" << QKeySequence(Qt::Key_F3);
        QTest::newRow("figure 2") << "m_view"
                                  << "&View"
                                  << "um_2"
                                  << "Figure &2 - Electron configurations"
                                  << QKeySequence(Qt::Key_F5);
        QTest::newRow("figure 3") << "m_view"
                                  << "&View"
                                  << "umgeneral"
                                  << "Figure &3 - General Connections" << QKeySequence(Qt::Key_F7);
        QTest::newRow("about") << "mrefer"
                               << "&References"
                               << "umom"
                               << "&About" << QKeySequence(Qt::Key_F12);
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
        // Being a child of the menu does not put an action into it; this checks that the item is
        // really offered there.
        QVERIFY(qmenu->actions().contains(action));
        QCOMPARE(action->text(), itemText);
        QCOMPARE(action->shortcut(), shortcut);
    }

    // menus() looks each menu up by name and would not notice a fourth one or a changed order.
    // Comparing the whole list of titles does.
    void onlyThreeMenus()
    {
        Main frame;
        QStringList titles;
        for (QAction *action : frame.menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{u"&File"_s, u"&View"_s, u"&References"_s}));
    }

    // The boxes of the date and of "Time:" touch: 9810 + 1020 twips is 10830, where the caption
    // begins.
    void statusStrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("bold");
        QTest::newRow("credit") << "Label2" << TwipsRect{6525, 0, 2520, 225}.toPixels() << true;
        QTest::newRow("Date:") << "Label5" << TwipsRect{9345, 0, 435, 225}.toPixels() << true;
        QTest::newRow("date") << "Label3" << TwipsRect{9810, 0, 1020, 225}.toPixels() << false;
        QTest::newRow("Time:") << "Label6" << TwipsRect{10830, 0, 540, 225}.toPixels() << true;
        QTest::newRow("time") << "Label4" << TwipsRect{11355, 0, 1080, 225}.toPixels() << false;
    }

    // The frame is not shown here, and the labels are expected at their designed places although
    // windowProperties() finds it 794 pixels wide, less than the strip's contents need. The move
    // to the left on a narrow frame is tested in stripOnNarrowFrames().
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
        QCOMPARE(faceDrawnIn(label->font()), faceDrawnFor(QStringLiteral("MS Sans Serif")));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QCOMPARE(label->font().bold(), bold);
    }

    // The widths are one with room to spare, the exact fit, and two that lack 29 and 189 pixels.
    void stripOnNarrowFrames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("width");
        // The strip's contents need 829 pixels, to the end of the time's box.
        for (const char *locale : {"en_US", "ja_JP"})
            for (int width : {1280, 829, 800, 640})
                QTest::addRow("%s, %d px", locale, width) << locale << width;
    }

    // At the designed width and wider every control stands at its designed
    // place; on a narrower frame they all move left by what it lacks, so that
    // the date and the time end within the strip, and the credit line gives
    // way. "7:14:11 PM" was cut to "7:14:11 F" at 800 pixels.
    void stripOnNarrowFrames()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        QLocale::setDefault(QLocale(locale));
        // Two digits each for month and day, and an evening hour, make en_US write longer texts:
        // 12/28/26 and 7:14:11 PM.
        const QDateTime evening(QDate(2026, 12, 28), QTime(19, 14, 11));
        Main frame([&] { return evening; });
        frame.resize(width, 600);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto *strip = frame.findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(strip);
        // The places expected below are worked out from the requested width, so the window must
        // really have got it.
        QCOMPARE(strip->width(), width);
        for (const char *name : {"Label3", "Label4"}) {
            auto *label = strip->findChild<QLabel *>(QString::fromLatin1(name));
            // The text's end is measured as well as the label's, since a label may lie within the
            // strip while its text runs past it.
            const qreal textEnd = label->x()
                + QFontMetricsF(label->font()).horizontalAdvance(label->text());
            QVERIFY2(textEnd <= strip->width(), qPrintable(label->text()));
            // right() is the last pixel inside the label. At 800 pixels the time's box starts at
            // 728 and is 72 wide, so right() is 799 and just passes.
            QVERIFY2(label->geometry().right() < strip->width(), name);
        }
        // A frame 800 pixels wide lacks 29, which moves the time from 757 to 728. One of 640 lacks
        // 189, which moves the credit line from 435 to 246. At 829 and above the shortfall is held
        // at 0, so nothing moves right.
        const int shortfall = std::max(0, 829 - width);
        const std::pair<const char *, int> designedLefts[] = {
            {"Label2", twipsToPixels(6525)},  {"Line3", twipsToPixels(9240) - 1},
            {"Label5", twipsToPixels(9345)},  {"Label3", twipsToPixels(9810)},
            {"Label6", twipsToPixels(10830)}, {"Label4", twipsToPixels(11355)}};
        for (const auto &[name, left] : designedLefts) {
            auto *control = strip->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QCOMPARE(control->x(), left - shortfall);
        }
    }

    // The regional settings the clock is tried under: LANG unset gives C.
    static void clockLocales()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"C", "en_US", "en_GB", "sv_SE", "de_DE", "fr_FR", "fr_CH", "ru_RU",
                                 "he_IL", "ar_EG", "fa_IR", "hi_IN", "ja_JP", "zh_CN"})
            QTest::newRow(name) << name;
    }

    // QtTest finds a test's data by the name ending in _data, so the locale table is reached
    // through this function.
    void clockTextsFit_data() { clockLocales(); }

    // The widest date of a year and the widest time of a day fit their boxes,
    // measured in their labels' font, and the date leaves a gap one sees
    // before "Time:", even where it is written right to left.
    void clockTextsFit()
    {
        QFETCH(QString, locale);
        const QLocale regional(locale);
        QLocale::setDefault(regional);
        Main frame;
        auto *dateLabel = frame.findChild<QLabel *>(u"Label3"_s);
        auto *timeLabel = frame.findChild<QLabel *>(u"Label4"_s);
        auto *timeCaption = frame.findChild<QLabel *>(u"Label6"_s);
        QString widestDate, widestTime;
        qreal dateWidth = 0, timeWidth = 0;
        const QFontMetricsF dateMetrics(dateLabel->font()), timeMetrics(timeLabel->font());
        // Digits, and the separators around them, differ in width from font to font, so no single
        // day can be named the widest beforehand. The loop measures the 365 days of 2026 and stops
        // when the year turns.
        for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
            const QString text = clockDateText(day, regional);
            if (dateMetrics.horizontalAdvance(text) > dateWidth) {
                dateWidth = dateMetrics.horizontalAdvance(text);
                widestDate = text;
            }
        }
        for (int hour = 0; hour < 24; ++hour) {
            for (int minute = 0; minute < 60; ++minute) {
                // The minute serves as the second too. That takes 1440 texts instead of 86400, and
                // the numbers 00 to 59 still appear in both places, so the widest pair of digits
                // is met in each.
                const QString text = clockTimeText(QTime(hour, minute, minute), regional);
                if (timeMetrics.horizontalAdvance(text) > timeWidth) {
                    timeWidth = timeMetrics.horizontalAdvance(text);
                    widestTime = text;
                }
            }
        }
        // Logged before the checks, so that the measured widths can be read even when one of them
        // fails.
        qInfo().noquote() << locale << "widest date" << widestDate << dateWidth << "px of"
                          << dateLabel->width() << "| widest time" << widestTime << timeWidth
                          << "px of" << timeLabel->width();
        // Without AlignAbsolute, Qt swaps left and right alignment in a right-to-left layout. The
        // sum below, which starts from the label's left edge, relies on the text staying at that
        // side.
        QVERIFY(dateLabel->alignment() & Qt::AlignAbsolute);
        QVERIFY(timeLabel->alignment() & Qt::AlignAbsolute);
        QVERIFY2(dateWidth <= dateLabel->width(), qPrintable(widestDate));
        QVERIFY2(timeWidth <= timeLabel->width(), qPrintable(widestTime));
        constexpr qreal visibleGap = 3;
        // Fitting the box is not enough: the date's box runs from 654 to 722 and "Time:" starts at
        // 722. With a gap of 3 pixels the date may take 65 of its 68.
        QVERIFY2(dateLabel->x() + dateWidth + visibleGap <= timeCaption->x(),
                 qPrintable(widestDate));
        // These captions do not change with the clock, so one measurement of each is enough.
        for (const char *name : {"Label2", "Label5", "Label6"}) {
            auto *label = frame.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text())
                         <= label->width(),
                     name);
        }
    }

    // The time tried is 13:05:09. Its hour tells a 12-hour format from a 24-hour one, and its
    // minute and second show whether the leading zeros are kept.
    void timeHasNoZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("time");
        QTest::newRow("C") << "C"
                           << "HH:mm:ss"
                           << "13:05:09";
        QTest::newRow("en_US") << "en_US"
                               << "h:mm:ss AP"
                               << "1:05:09 PM";
        // The h in quotes is literal text and not an hour field, so it has to survive the removal
        // of the zone.
        QTest::newRow("fr_CH, quoted h kept") << "fr_CH"
                                              << "HH.mm:ss 'h'"
                                              << "13.05:09 h";
        QTest::newRow("fa_IR, brackets go too") << "fa_IR"
                                                << "H:mm:ss" << QString::fromUtf8("۱۳:۰۵:۰۹");
        QTest::newRow("zh_CN, zone first") << "zh_CN"
                                           << "HH:mm:ss"
                                           << "13:05:09";
        QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("H時mm分ss秒")
                               << QString::fromUtf8("13時05分09秒");
        QTest::newRow("ar_EG") << "ar_EG"
                               << "h:mm:ss AP" << QString::fromUtf8("١:٠٥:٠٩ م");
    }

    // The zone field leaves the format with what set it apart; the text is
    // then made from what is left, not cut afterwards.
    void timeHasNoZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, time);
        // The format is checked before the text made from it, so a failure shows whether the
        // pattern or its use is wrong.
        QCOMPARE(longTimeFormatWithoutZone(QLocale(locale)), format);
        QCOMPARE(clockTimeText(QTime(13, 5, 9), QLocale(locale)), time);
    }

    // On 4 March the day and the month are different single digits, so the rows tell apart both
    // their order and their padding: en_US writes 3/4/26, de_DE 04.03.26.
    void tick_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("sv_SE") << "sv_SE"
                               << "2026-03-04"
                               << "13:05:09";
        QTest::newRow("en_US") << "en_US"
                               << "3/4/26"
                               << "1:05:09 PM";
        QTest::newRow("de_DE") << "de_DE"
                               << "04.03.26"
                               << "13:05:09";
    }

    void tick()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QLocale::setDefault(QLocale(locale));
        // At 250 ms into the second, 750 ms are left to the next one; with 5 ms on top the timer
        // must be set to 755.
        const QDateTime now(QDate(2026, 3, 4), QTime(13, 5, 9, 250));
        Main frame([&] { return now; });
        // No tick has been asked for yet, so these texts come from the frame's construction.
        QCOMPARE(frame.findChild<QLabel *>(u"Label3"_s)->text(), date);
        QCOMPARE(frame.findChild<QLabel *>(u"Label4"_s)->text(), time);
        auto *timer = frame.findChild<QTimer *>(u"Timer1"_s);
        QVERIFY(timer->isActive());
        // The next tick falls just after the next whole second.
        QCOMPARE(timer->interval(), 755);
    }

    void dateChangesAtMidnight()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 59, 990));
        // The lambda holds now by reference, so assigning to it later moves the frame's clock.
        Main frame([&] { return now; });
        QCOMPARE(frame.findChild<QLabel *>(u"Label3"_s)->text(), QStringLiteral("2026-12-31"));
        // 10 ms are left of the year, and 5 more make 15.
        QCOMPARE(frame.findChild<QTimer *>(u"Timer1"_s)->interval(), 15);
        // This is the moment the timer was set for: 23:59:59.990 plus 15 ms is 00:00:00.005 of the
        // next day.
        now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 5));
        // Called directly instead of waiting for the timer, which runs on real time and knows
        // nothing of the time set here.
        frame.tick();
        QCOMPARE(frame.findChild<QLabel *>(u"Label3"_s)->text(), QStringLiteral("2027-01-01"));
        QCOMPARE(frame.findChild<QLabel *>(u"Label4"_s)->text(), QStringLiteral("00:00:00"));
    }

    void realClockTicksEverySecond()
    {
        // Built without a clock function, so the frame takes its time from the system and its own
        // timer has to do the ticking.
        Main frame;
        auto *time = frame.findChild<QLabel *>(u"Label4"_s);
        const QString first = time->text();
        // The text shows whole seconds and should change within about one; 2500 ms leave room for
        // a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(time->text() != first, 2500);
    }
};

ORBALIS_TEST_MAIN(tst_frame)
#include "tst_frame.moc"
