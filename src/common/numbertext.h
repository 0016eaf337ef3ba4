// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The separators that number text is read and written with. The model never
// reads the locale itself: callers hand in the user's settings, or the fixed
// form in which the catalogue writes its masses.
struct NumberSeparators
{
    QString decimal;
    QString group; // empty: no grouping separator is accepted

    static NumberSeparators of(const QLocale &locale);
    // The catalogue's own form: decimal comma, no grouping.
    static NumberSeparators catalogue();
};

// Text to number: the decimal separator marks the fraction, the grouping
// separator is accepted anywhere among the digits (with a digit on each side,
// so never first, last or next to the decimal separator) and ignored,
// surrounding blanks are ignored. Digits and the sign ('-' or '+') are ASCII whatever the
// locale. Where the locale groups with a no-break or thin space, a plain space
// groups too. An exponent ("1,5E+15") is read, so that written texts read back.
// A value beyond the range of a double is no number; one too small is zero.
std::optional<double> readNumber(QStringView text, const NumberSeparators &separators);

// As readNumber, but a text that is not a number is a TypeMismatch failure.
double toNumber(QStringView text, const NumberSeparators &separators);

// Number to text: at most 15 significant digits, no grouping, trailing zeros of
// the fraction dropped, no separator for a whole value; an exponent form for
// magnitudes of 1e15 and more or below 1e-4.
QString toNumberText(double value, const NumberSeparators &separators);

// The same written in ASCII, with `decimal` as the decimal separator, into
// `text`, which has room for longestNumberText bytes; gives its length.
constexpr qsizetype longestNumberText = 32;
qsizetype writeNumberText(double value, char decimal, char *text);
// The same for the value of the significant digits `digits` (at most 15, the
// first not 0, the last not 0 unless it is the only one) whose first stands
// for 10^exponent.
qsizetype writeNumberText(bool negative, const char *digits, int count, int exponent, char decimal,
                          char *text);
