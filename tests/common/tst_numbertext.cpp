// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "common/numbertext.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

using MaybeNumber = std::optional<double>;
// Lets the optional be a column of test data, where an empty one means that the text must not be
// read as a number.
Q_DECLARE_METATYPE(MaybeNumber)

class tst_numbertext : public QObject
{
    Q_OBJECT
private slots:
    void localeSeparators_data();
    void localeSeparators();
    void readNumber_data();
    void readNumber();
    void toNumberFailsWithTypeMismatch();
    void toNumberText_data();
    void toNumberText();
    void toNumberTextUnusualValues();
    void roundTripKeeps15Digits();
    void separatorsOfQLocaleFollowTheDefault();
};

void tst_numbertext::localeSeparators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    // Swedish groups digits with a no-break space, U+00A0, and not with the space of the keyboard.
    QTest::newRow("sv_SE") << "sv_SE"
                           << "," << QStringLiteral("\u00a0");
    QTest::newRow("en_US") << "en_US"
                           << "."
                           << ",";
    QTest::newRow("de_DE") << "de_DE"
                           << ","
                           << ".";
}

void tst_numbertext::localeSeparators()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    const NumberSeparators separators = NumberSeparators::of(QLocale(locale));
    QCOMPARE(separators.decimal, decimal);
    QCOMPARE(separators.group, group);
}

void tst_numbertext::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MaybeNumber>("expected");
    const MaybeNumber none;
    // Locale and text make up the row's label, so a failure tells what was read and under which
    // rules.
    const auto row = [](const char *locale, const QString &text, MaybeNumber expected) {
        QTest::addRow("%s \"%s\"", locale, qPrintable(text)) << locale << text << expected;
    };

    row("sv_SE", u"15,9994"_s, 15.9994);
    row("sv_SE", u"0"_s, 0.0);
    row("sv_SE", u"222"_s, 222.0);
    row("sv_SE", u"  12,5\t"_s, 12.5);
    row("sv_SE", u"-3,25"_s, -3.25);
    row("sv_SE", u"+3,25"_s, 3.25);
    row("sv_SE", u",5"_s, 0.5);
    row("sv_SE", u"5,"_s, 5.0);
    row("sv_SE", QStringLiteral("1\u00a0234,5"), 1234.5);
    // An ordinary space, and the narrow no-break space in the next row, also count as the
    // separator where the locale groups with a space. In en_US, which groups with a comma, "1 000"
    // is refused.
    row("sv_SE", u"1 234,5"_s, 1234.5);
    row("sv_SE", QStringLiteral("1\u202f234"), 1234.0);
    // The point is neither separator in Swedish, so the text is refused and not guessed at. In
    // German it groups, and the same text gives 159994.
    row("sv_SE", u"15.9994"_s, none);
    // U+2212, the typographic minus, is refused; the sign has to be the hyphen of the keyboard.
    row("sv_SE", QStringLiteral("\u22123"), none);
    row("sv_SE", u"1,2,3"_s, none);
    // A grouping separator counts only with a digit on each side.
    row("sv_SE", u"1 ,5"_s, none);
    // Blanks around the number are dropped, so this space is not judged as a separator without a
    // digit before it.
    row("sv_SE", u" 1"_s, 1.0);
    row("sv_SE", QStringLiteral("1\u00a0\u00a0234"), none);

    row("en_US", u"15.9994"_s, 15.9994);
    // Separators between digits are dropped without asking for groups of three, so a Swedish
    // decimal comma read as en_US gives a number 10000 times too large.
    row("en_US", u"15,9994"_s, 159994.0);
    // The rule holds after the decimal sign as well: 1,2,3 becomes 123 and 4,5 becomes 45.
    row("en_US", u"1,2,3.4,5"_s, 123.45);
    row("en_US", u"-1,000"_s, -1000.0);
    row("en_US", u"1 000"_s, none);
    row("en_US", u"1.2.3"_s, none);
    row("en_US", u",5"_s, none);
    row("en_US", u"5,"_s, none);
    row("en_US", u"-,5"_s, none);
    row("en_US", u"1,,2"_s, none);
    row("en_US", u"1,.5"_s, none);
    row("en_US", u"1.,5"_s, none);

    row("de_DE", u"15,9994"_s, 15.9994);
    row("de_DE", u"1.234,5"_s, 1234.5);
    row("de_DE", u"1.2.3"_s, 123.0);
    row("de_DE", u"15.9994"_s, 159994.0);
    row("de_DE", u".5"_s, none);
    row("de_DE", u"+.5"_s, none);
    row("de_DE", u"5."_s, none);

    row("en_US", u""_s, none);
    row("en_US", u"   "_s, none);
    row("en_US", u"-"_s, none);
    row("en_US", u"."_s, none);
    row("en_US", u","_s, none);
    row("en_US", u"- 5"_s, none);
    row("en_US", u"--5"_s, none);
    row("en_US", u"5-"_s, none);
    row("en_US", u"1e5"_s, 1e5);
    row("en_US", u"1.5E+15"_s, 1.5e15);
    // The comma goes first, leaving 25E-05, which is 2.5e-4.
    row("en_US", u"2,5E-05"_s, 2.5e-4);
    row("en_US", u"1E"_s, none);
    row("en_US", u"1E+"_s, none);
    row("en_US", u"E5"_s, none);
    row("en_US", u"1E5.5"_s, none);
    // Too large a number is refused, while one too small, in the next row, becomes 0.
    row("en_US", u"1E999999999999999999"_s, none);
    row("en_US", u"1E-999999999999999999"_s, 0.0);
    // The range is judged on the whole number: 310 is beyond a double's exponent, but 0.0001E310
    // is 1e306 and fits.
    row("en_US", u"0.0001E310"_s, 1e306);
    row("en_US", u"0x10"_s, none);
    row("en_US", u"inf"_s, none);
    row("en_US", u"NaN"_s, none);
    row("en_US", u"12abc"_s, none);
    // Digits of other scripts, here two Arabic-Indic ones, are not taken as digits.
    row("en_US", QStringLiteral("\u0661\u0662"), none);
    // The same limits without an exponent: 400 nines overflow and are refused, and a 1 after 400
    // zeros behind the point becomes 0.
    row("en_US", QString(400, u'9'), none);
    row("en_US", u"0."_s + QString(400, u'0') + u"1"_s, 0.0);
}

void tst_numbertext::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(MaybeNumber, expected);
    // The test slot has the same name as the function under test and hides it, hence the leading
    // colons.
    QCOMPARE(::readNumber(text, NumberSeparators::of(QLocale(locale))), expected);
}

// toNumber reads like readNumber but throws TypeMismatch where there is no number. The message has
// to quote the text, so that the user can find the faulty entry.
void tst_numbertext::toNumberFailsWithTypeMismatch()
{
    const NumberSeparators swedish = NumberSeparators::of(QLocale(QStringLiteral("sv_SE")));
    QCOMPARE(toNumber(QStringLiteral("15,9994"), swedish), 15.9994);
    try {
        toNumber(QStringLiteral("Atomic mass"), swedish);
        QFAIL("no failure");
    } catch (const TypeMismatch &failure) {
        QVERIFY(failure.message().startsWith(QStringLiteral("Type mismatch")));
        QVERIFY(failure.message().contains(QStringLiteral("\"Atomic mass\"")));
    }
}

void tst_numbertext::toNumberText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *locale, double value, const char *expected) {
        QTest::addRow("%s %s", locale, expected) << locale << value << QString::fromUtf8(expected);
    };

    row("sv_SE", 0.0, "0");
    // Negative zero loses its sign.
    row("sv_SE", -0.0, "0");
    row("sv_SE", 222.0, "222");
    row("sv_SE", 444.0, "444");
    row("sv_SE", 15.9994, "15,9994");
    row("sv_SE", 15.9994 + 1.00794 * 2, "18,01528");
    row("sv_SE", 1.00794 + 1.00794, "2,01588");
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits hides the error of the
    // last bits.
    row("sv_SE", 0.1 + 0.2, "0,3");
    row("sv_SE", -2.5, "-2,5");
    row("sv_SE", 1234567.0, "1234567");
    row("sv_SE", 2.50, "2,5");
    row("sv_SE", 123456789.123456789, "123456789,123457");
    row("sv_SE", 999999999999999.0, "999999999999999");
    // Sixteen nines do not fit in 15 digits and round up to 1E+16. The row before, with fifteen,
    // is still written out in full.
    row("sv_SE", 9999999999999999.0, "1E+16");
    row("sv_SE", 1e15, "1E+15");
    row("sv_SE", -1.5e15, "-1,5E+15");
    row("sv_SE", 1.23456789012345678e20, "1,23456789012346E+20");
    // The smallest power of ten written without an exponent. Just below it, 9.9999e-5 gets one,
    // with at least two digits.
    row("sv_SE", 1e-4, "0,0001");
    row("sv_SE", 0.000123, "0,000123");
    row("sv_SE", 9.9999e-5, "9,9999E-05");
    row("sv_SE", 1.5e-300, "1,5E-300");
    // The digits go on with 57, so plain rounding would end in 232, which is beyond the largest
    // double and could not be read back. The expected text ends in 231 instead.
    row("sv_SE", std::numeric_limits<double>::max(), "1,79769313486231E+308");
    row("sv_SE", -std::numeric_limits<double>::max(), "-1,79769313486231E+308");
    row("sv_SE", 1.79769313486231e308, "1,79769313486231E+308");
    row("sv_SE", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324");

    row("en_US", 15.9994, "15.9994");
    row("en_US", 159994.0, "159994");
    row("en_US", -0.5, "-0.5");
    row("en_US", 1.5e15, "1.5E+15");

    row("de_DE", 1234.5, "1234,5");
    row("de_DE", -0.001, "-0,001");
}

void tst_numbertext::toNumberText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::toNumberText(value, NumberSeparators::of(QLocale(locale))), expected);
}

// These values have words of their own, the same in any locale, but the way is one way: "Infinity"
// is not read as a number.
void tst_numbertext::toNumberTextUnusualValues()
{
    const NumberSeparators separators = NumberSeparators::catalogue();
    QCOMPARE(::toNumberText(std::nan(""), separators), QStringLiteral("NaN"));
    QCOMPARE(::toNumberText(HUGE_VAL, separators), QStringLiteral("Infinity"));
    QCOMPARE(::toNumberText(-HUGE_VAL, separators), QStringLiteral("-Infinity"));
    QVERIFY(!::readNumber(QStringLiteral("Infinity"), separators));
}

void tst_numbertext::roundTripKeeps15Digits()
{
    // Text written in one locale reads back to the same 15-digit value, whole
    // sums carry no separator, and the catalogue's form is the Swedish one.
    const NumberSeparators catalogue = NumberSeparators::catalogue();
    QCOMPARE(catalogue.decimal, QStringLiteral(","));
    QVERIFY(catalogue.group.isEmpty());
    // The catalogue has no grouping separator, so a point is refused here and not skipped as in
    // German.
    QCOMPARE(::readNumber(QStringLiteral("1.000"), catalogue), std::nullopt);
    for (const char *name : {"sv_SE", "en_US", "de_DE"}) {
        const auto separators = NumberSeparators::of(QLocale(QString::fromLatin1(name)));
        for (double value : {15.9994, 18.01528, -0.000123456789012345, 123456789012345.0, 2.5e200,
                             std::numeric_limits<double>::max()}) {
            const QString text = ::toNumberText(value, separators);
            // An empty separator has to be let through first, since any text contains the empty
            // string.
            QVERIFY2(separators.group.isEmpty() || !text.contains(separators.group),
                     qPrintable(text));
            const double back = *::readNumber(text, separators);
            // The value may differ from the first one in its last bits, so it is the text that
            // must come back exactly. The value is held to a relative error of 1e-14, which leaves
            // room for the loss at 15 digits.
            QCOMPARE(::toNumberText(back, separators), text);
            QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
        }
    }
}

// What a window hands in, NumberSeparators::of(QLocale()), follows the default locale.
void tst_numbertext::separatorsOfQLocaleFollowTheDefault()
{
    // A QLocale made without arguments is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Under German rules "1.000,5" is 1000.5, and adding 1 gives "1001,5", written without the
    // grouping point.
    const double sum = toNumber(QStringLiteral("1.000,5"), NumberSeparators::of(QLocale())) + 1;
    const QString text = ::toNumberText(sum, NumberSeparators::of(QLocale()));
    // Restored before the comparison, which would leave the function on failure with German still
    // set.
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("1001,5"));
}

// Only text and numbers are tested, so no GUI application is started.
QTEST_GUILESS_MAIN(tst_numbertext)
#include "tst_numbertext.moc"
