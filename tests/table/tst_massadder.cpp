// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "table/massadder.h"
#include "table/tabledesign.h"

#include <QTest>

// The adder's sums without a window: the mass as the panel shows it, the sum
// as the box holds it, the user's separators handed in.
class tst_massadder : public QObject
{
    Q_OBJECT

private slots:
    void sumAfterAdding_data();
    void sumAfterAdding();
    void unreadableSumIsATypeMismatch_data();
    void unreadableSumIsATypeMismatch();
};

void tst_massadder::sumAfterAdding_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("expected");
    // With no element selected the panel's mass label still holds the text it was designed with,
    // so that text, and not an empty string, stands for "nothing selected" here.
    const QString none = QString::fromLatin1(TableDesign::mass.text);
    // Neither side has a number, and the result is still written as "0" and not left empty.
    QTest::newRow("nothing selected, empty box") << "sv_SE" << none << ""
                                                 << "0";
    QTest::newRow("nothing selected keeps the sum") << "sv_SE" << none << "1,5"
                                                    << "1,5";
    QTest::newRow("oxygen to an empty box") << "sv_SE"
                                            << "15,9994"
                                            << ""
                                            << "15,9994";
    QTest::newRow("water") << "sv_SE"
                           << "15,9994"
                           << "2,01588"
                           << "18,01528";
    // The result is written without a group separator, 222 + 888 = 1110, although a grouped sum is
    // accepted as input in the next row.
    QTest::newRow("whole sum past a thousand") << "sv_SE"
                                               << "222"
                                               << "888"
                                               << "1110";
    // The no-break space is written as an escape because it looks like a plain blank in the
    // source. It groups the digits here: 1110 + 222 = 1332.
    QTest::newRow("sum grouped with a no-break space")
        << "sv_SE"
        << "222" << QStringLiteral("1\u00a0110") << "1332";
    QTest::newRow("trailing zeros dropped") << "sv_SE"
                                            << "24,305"
                                            << "0"
                                            << "24,305";
    // Blanks at either end are ignored, and 2 * 1,0079 gives 2,0158.
    QTest::newRow("blanks around the sum") << "sv_SE"
                                           << "1,0079"
                                           << " 1,0079 "
                                           << "2,0158";
    // The two inputs follow different rules: the mass keeps the catalogue's decimal comma under
    // any locale, while the sum is read and written with the user's separators.
    QTest::newRow("water, decimal point") << "en_US"
                                          << "15,9994"
                                          << "2.01588"
                                          << "18.01528";
    // The comma groups digits in this sum, though it would mark the fraction in a mass. Taken for
    // a fraction, 1,110 would give 223.11 instead of 1110 + 222 = 1332.
    QTest::newRow("grouped sum, decimal point") << "en_US"
                                                << "222"
                                                << "1,110"
                                                << "1332";
    QTest::newRow("radon, decimal point") << "en_US"
                                          << "222"
                                          << "888"
                                          << "1110";
    QTest::newRow("water, German") << "de_DE"
                                   << "15,9994"
                                   << "2,01588"
                                   << "18,01528";
    // The mirror image of the English row: here the point is the group separator, so 1.110 reads
    // as 1110.
    QTest::newRow("grouped sum, German") << "de_DE"
                                         << "222"
                                         << "1.110"
                                         << "1332";
    // A comma that neither marks the fraction nor groups digits: the
    // catalogue's masses must still read.
    QTest::newRow("water, Swiss German") << "de_CH"
                                         << "15,9994"
                                         << "2.01588"
                                         << "18.01528";
}

void tst_massadder::sumAfterAdding()
{
    QFETCH(QString, locale);
    QFETCH(QString, mass);
    QFETCH(QString, sum);
    // The leading :: is needed because the test method has the same name and hides the free
    // function inside the class.
    QTEST(::sumAfterAdding(mass, sum, NumberSeparators::of(QLocale(locale))), "expected");
}

void tst_massadder::unreadableSumIsATypeMismatch_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sum");
    // Each row fails for a reason of its own: a sign that is no separator in the locale, a decimal
    // sign that occurs twice, and no digits at all.
    QTest::newRow("decimal point under sv_SE") << "sv_SE"
                                               << "18.01528";
    QTest::newRow("two decimal points under en_US") << "en_US"
                                                    << "1.2.3";
    QTest::newRow("letters") << "de_DE"
                             << "abc";
}

void tst_massadder::unreadableSumIsATypeMismatch()
{
    QFETCH(QString, locale);
    QFETCH(QString, sum);
    // Passes only if a TypeMismatch comes out: no exception, or one of an unrelated type, is a
    // failure. The mass is readable, so the sum alone can be the cause.
    QVERIFY_THROWS_EXCEPTION(
        TypeMismatch,
        ::sumAfterAdding(QStringLiteral("15,9994"), sum, NumberSeparators::of(QLocale(locale))));
}

// Runs on a QCoreApplication, without a display, which is enough because the function under test
// takes and returns text only.
QTEST_GUILESS_MAIN(tst_massadder)
#include "tst_massadder.moc"
