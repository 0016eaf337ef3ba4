// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"

#include <QTemporaryDir>
#include <QtTest>

// The program itself, started where it cannot reach a display: one line that
// names the problem, status 1, and no abort (so no core file).
class tst_nodisplay : public QObject
{
    Q_OBJECT
private slots:
    void endsWithOneLine_data();
    void endsWithOneLine();
    void anotherPlatformAddsQtsReason_data();
    void anotherPlatformAddsQtsReason();
};

namespace {

// The word "unset" stands for a variable that is left out altogether, which differs from one set
// to an empty string. With "xcb" and "unset" the child gets QT_QPA_PLATFORM=xcb and no DISPLAY.
ChildRun runWithoutDisplay(const QString &workingFolder, const QString &platform,
                           const QString &display)
{
    ChildSetup setup;
    setup.program = QStringLiteral(ORBALIS_PROGRAM);
    // All three go first, so that a value from the desktop running the test cannot reach the
    // child. WAYLAND_DISPLAY is not put back for any row.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        setup.environment.remove(QString::fromLatin1(name));
    if (platform != u"unset")
        setup.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (display != u"unset")
        setup.environment.insert(QStringLiteral("DISPLAY"), display);
    setup.workingFolder = workingFolder;
    // The tests compare the two streams separately: the message belongs in errors, while output
    // must stay empty.
    setup.mergeErrors = false;
    return runChild(setup);
}

}

void tst_nodisplay::endsWithOneLine_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");
    const QString unset = QStringLiteral("unset");
    QTest::newRow("no DISPLAY") << unset << unset
                                << "orbalis: cannot connect to the display: DISPLAY is not set";
    QTest::newRow("no DISPLAY, xcb asked for")
        << "xcb" << unset << "orbalis: cannot connect to the display: DISPLAY is not set";
    QTest::newRow("a DISPLAY no server answers")
        << unset << ":4242"
        << "orbalis: cannot connect to the display \":4242\"";
    QTest::newRow("a DISPLAY that is no display name")
        << "xcb"
        << "no display here"
        << "orbalis: cannot connect to the display \"no display here\"";
}

void tst_nodisplay::endsWithOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const ChildRun run = runWithoutDisplay(work.path(), platform, display);
    // Checked before the exit code, so that a crash or abort is reported with the run's summary
    // and not as a wrong status.
    QVERIFY2(run.endedNormally(), run.summary().constData());
    QCOMPARE(run.exitCode, 1);
    // The whole stream is compared, so one more warning, or a missing newline, fails the row.
    QCOMPARE(QString::fromLocal8Bit(run.errors), line + u'\n');
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_nodisplay::anotherPlatformAddsQtsReason_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("line");
    QTest::newRow("a platform Qt does not have")
        << "foo"
        << "orbalis: cannot connect to the display: the platform \"foo\" did not start";
    // The octal \033 and \007 are the control characters ESC and BEL. The line must show them as
    // the plain text \x1b and \x07, so that a platform's name cannot send commands to the
    // terminal.
    QTest::newRow("a platform named with escapes")
        << "foo\033]0;owned\007"
        << "orbalis: cannot connect to the display: the platform \"foo\\x1b]0;owned\\x07\" did not "
           "start";
}

// The program cannot say why a platform other than X11 or Wayland did not
// start: Qt's own reason follows its line, on one line, escaped.
void tst_nodisplay::anotherPlatformAddsQtsReason()
{
    QFETCH(QString, platform);
    QFETCH(QString, line);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const ChildRun run = runWithoutDisplay(work.path(), platform, QStringLiteral("unset"));
    QVERIFY2(run.endedNormally(), run.summary().constData());
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = QString::fromLocal8Bit(run.errors).split(u'\n');
    // Two lines, each ended by a newline, split into three parts, the last one empty.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), line);
    QVERIFY2(lines.at(1).startsWith(u"orbalis: Qt: "), qPrintable(lines.at(1)));
    // This text and the list of plugins below are both looked for in the second line, which shows
    // that Qt's message was joined into one.
    QVERIFY2(lines.at(1).contains(u"no Qt platform plugin could be initialized"),
             qPrintable(lines.at(1)));
    QVERIFY2(lines.at(1).contains(u"Available platform plugins are: "), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(run.output, QByteArray());
}

// Guiless, as the test itself creates no window and so runs without a display too.
QTEST_GUILESS_MAIN(tst_nodisplay)
#include "tst_nodisplay.moc"
