#include "childprocess.h"

#include <QTemporaryDir>
#include <QtTest>

// The program itself, started where it cannot reach a display: one line that
// names the problem, status 1, and no abort (so no core file).
class tst_NoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void endsWithOneLine_data();
    void endsWithOneLine();
};

void tst_NoDisplay::endsWithOneLine_data()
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
        << unset << ":4242" << "orbalis: cannot connect to the display \":4242\"";
    QTest::newRow("a DISPLAY that is no display name")
        << "xcb" << "no display here" << "orbalis: cannot connect to the display \"no display here\"";
}

void tst_NoDisplay::endsWithOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    ChildSetup setup;
    setup.program = QStringLiteral(ORBALIS_PROGRAM);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        setup.environment.remove(QString::fromLatin1(name));
    if (platform != u"unset")
        setup.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (display != u"unset")
        setup.environment.insert(QStringLiteral("DISPLAY"), display);
    setup.workingFolder = work.path();
    setup.mergeErrors = false;
    const ChildRun run = runChild(setup);
    QVERIFY2(run.endedNormally(), run.summary().constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.errors), line + u'\n');
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(tst_NoDisplay)
#include "tst_nodisplay.moc"
