// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/numbertext.h"

#include "common/failure.h"

#include <QByteArrayView>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

NumberSeparators NumberSeparators::of(const QLocale &locale)
{
    return {locale.decimalPoint(), locale.groupSeparator()};
}

NumberSeparators NumberSeparators::catalogue()
{
    return {QStringLiteral(","), QString()};
}

namespace {

// Blanks around a number: any white space, a no-break space included.
bool isSurroundingBlank(QChar c)
{
    return c.isSpace();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Locales that group with a no-break or thin space are typed with a plain space;
// all of these count as the grouping separator there.
bool isSpaceLike(const QString &separator)
{
    return separator.size() == 1 && separator.at(0).isSpace();
}

// The length of the grouping separator at `at`, or 0 when there is none.
qsizetype groupLengthAt(QStringView text, qsizetype at, const NumberSeparators &separators)
{
    if (separators.group.isEmpty())
        return 0;
    if (isSpaceLike(separators.group)) {
        const QChar c = text.at(at);
        return c == u' ' || c == u'\u00a0' || c == u'\u202f' || c == u'\u2009' ? 1 : 0;
    }
    return text.mid(at).startsWith(separators.group) ? separators.group.size() : 0;
}

// Digits with a '.' for the fraction and an 'e' exponent, converted independently
// of the C locale. `magnitude` is the decimal exponent of the leading digit.
std::optional<double> convertPlainDigits(QByteArrayView digits, bool negative, long long magnitude)
{
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end != digits.data() + digits.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero is zero; too large for a double is no number.
        if (magnitude >= 0)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// An exponent as this program writes it ("E+15", "E-05"), so that its own
// texts read back; kept within bounds far beyond any double.
std::optional<long long> readExponent(QStringView text)
{
    qsizetype i = 1;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long exponent = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        exponent = std::min(exponent * 10 + (c.unicode() - u'0'), 1000000LL);
    }
    return negative ? -exponent : exponent;
}

}

std::optional<double> readNumber(QStringView text, const NumberSeparators &separators)
{
    const QStringView view(text);
    qsizetype at = 0;
    qsizetype end = view.size();
    while (at < end && isSurroundingBlank(view.at(at)))
        ++at;
    while (end > at && isSurroundingBlank(view.at(end - 1)))
        --end;
    const QStringView body = view.mid(at, end - at);

    qsizetype i = 0;
    bool negative = false;
    if (i < body.size() && (body.at(i) == u'-' || body.at(i) == u'+')) {
        negative = body.at(i) == u'-';
        ++i;
    }

    QVarLengthArray<char, 64> digits;
    digits.reserve(body.size() + 24);
    bool seenDecimal = false;
    bool seenDigit = false;
    long long wholeDigits = 0;     // significant digits before the separator
    long long leadingFraction = 0; // zeros after the separator before the first other digit
    bool seenSignificant = false;
    long long exponent = 0;
    while (i < body.size()) {
        const QChar c = body.at(i);
        if (isDigit(c)) {
            digits.push_back(char(c.unicode()));
            seenDigit = true;
            seenSignificant = seenSignificant || c != u'0';
            if (!seenDecimal && seenSignificant)
                ++wholeDigits;
            else if (seenDecimal && !seenSignificant)
                ++leadingFraction;
            ++i;
        } else if (!separators.decimal.isEmpty() && body.mid(i).startsWith(separators.decimal)) {
            if (seenDecimal)
                return std::nullopt;
            seenDecimal = true;
            digits.push_back('.');
            i += separators.decimal.size();
        } else if (const qsizetype group = groupLengthAt(body, i, separators); group > 0 && i > 0
                   && isDigit(body.at(i - 1)) && i + group < body.size()
                   && isDigit(body.at(i + group))) {
            // Only among digits: one before it and one after it.
            i += group;
        } else if (seenDigit && (c == u'E' || c == u'e')) {
            const auto read = readExponent(body.mid(i));
            if (!read)
                return std::nullopt;
            exponent = *read;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    char exponentText[24] = {'e'};
    const char *const exponentEnd =
        std::to_chars(exponentText + 1, exponentText + sizeof exponentText, exponent).ptr;
    digits.append(exponentText, exponentEnd - exponentText);
    const long long leading = wholeDigits > 0 ? wholeDigits - 1 : -leadingFraction - 1;
    const long long magnitude = leading + exponent;
    return convertPlainDigits(QByteArrayView(digits.data(), digits.size()), negative, magnitude);
}

double toNumber(QStringView text, const NumberSeparators &separators)
{
    if (const auto value = readNumber(text, separators))
        return *value;
    throw TypeMismatch(text.toString());
}

namespace {

constexpr int significantDigits = 15;

char *put(char *out, const char *text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

char *putDigits(char *out, const char *digits, int count)
{
    for (int i = 0; i < count; ++i)
        *out++ = digits[i];
    return out;
}

}

qsizetype writeNumberText(bool negative, const char *digits, int count, int exponent, char decimal,
                          char *text)
{
    char *out = text;
    if (negative)
        *out++ = '-';
    if (exponent >= significantDigits || exponent < -4) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimal;
            out = putDigits(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude >= 100)
            *out++ = char('0' + magnitude / 100);
        *out++ = char('0' + magnitude / 10 % 10);
        *out++ = char('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        for (int i = 0; i < whole; ++i)
            *out++ = i < count ? digits[i] : '0';
        if (count > whole) {
            *out++ = decimal;
            out = putDigits(out, digits + whole, count - whole);
        }
    } else {
        *out++ = '0';
        *out++ = decimal;
        for (int i = 0; i < -exponent - 1; ++i)
            *out++ = '0';
        out = putDigits(out, digits, count);
    }
    return out - text;
}

qsizetype writeNumberText(double value, char decimal, char *text)
{
    if (std::isnan(value))
        return put(text, "NaN") - text;
    if (std::isinf(value))
        return put(text, value < 0 ? "-Infinity" : "Infinity") - text;
    if (value == 0)
        return put(text, "0") - text;

    // Scientific form with 15 significant digits rounds correctly; the digits and
    // the exponent of the rounded value then decide the form.
    const double magnitude = std::fabs(value);
    char scientific[48];
    char *end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                              std::chars_format::scientific, significantDigits - 1)
                    .ptr;
    double back = 0;
    if (magnitude >= 1e308 && std::from_chars(scientific, end, back).ec != std::errc()) {
        // Rounded up beyond the largest double: the digits are cut instead.
        end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                            std::chars_format::scientific, significantDigits + 4)
                  .ptr;
        char *const e = std::find(scientific, end, 'e');
        char *const kept = scientific + significantDigits + 1;
        end = std::copy(e, end, kept);
    }
    const char *const e = std::find(scientific, end, 'e');
    char digits[significantDigits + 1];
    int count = 0;
    digits[count++] = scientific[0];
    for (const char *digit = scientific + 2; digit < e; ++digit)
        digits[count++] = *digit;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    return writeNumberText(value < 0, digits, count, exponent, decimal, text);
}

QString toNumberText(double value, const NumberSeparators &separators)
{
    char text[longestNumberText];
    QString written = QString::fromLatin1(text, writeNumberText(value, '.', text));
    if (separators.decimal != u".")
        written.replace(u'.', separators.decimal);
    return written;
}
