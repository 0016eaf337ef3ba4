// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/pairvalue.h"

#include "common/failure.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

const NumberSeparators &fileNumberForm()
{
    static const NumberSeparators form{QStringLiteral("."), QString()};
    return form;
}

// Sums of two scaled decimals need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

// ±digits × 10^exponent, exactly.
struct Decimal
{
    quint64 digits = 0;
    int exponent = 0;
    bool negative = false;
};

constexpr int mostDigits = 19; // below 2^64
constexpr int mostExponent = 9999;

Wide powerOfTen(int n)
{
    static const auto powers = [] {
        std::array<Wide, 39> all{};
        all[0] = 1;
        for (std::size_t i = 1; i < all.size(); ++i)
            all[i] = all[i - 1] * 10;
        return all;
    }();
    return powers[std::size_t(n)];
}

// The length of the character at `at` when it is one that QChar::isSpace()
// calls a space, else 0: ASCII white space, and in either encoding the
// no-break space, and in UTF-8 the other Unicode spaces.
int spaceLengthAt(const uchar *at, const uchar *end, TextEncoding encoding)
{
    if (*at == ' ' || (*at >= '\t' && *at <= '\r'))
        return 1;
    if (encoding == TextEncoding::Windows1252)
        return *at == 0xa0 ? 1 : 0;
    if (end - at >= 2 && at[0] == 0xc2 && (at[1] == 0xa0 || at[1] == 0x85))
        return 2;
    if (end - at < 3)
        return 0;
    const unsigned code = unsigned(at[0]) << 16 | unsigned(at[1]) << 8 | at[2];
    const bool space = code == 0xe19a80                             // U+1680
        || (code >= 0xe28080 && code <= 0xe2808a)                   // U+2000 to U+200A
        || code == 0xe280a8 || code == 0xe280a9 || code == 0xe280af // U+2028, U+2029, U+202F
        || code == 0xe2819f || code == 0xe38080;                    // U+205F, U+3000
    return space ? 3 : 0;
}

// The same for the character that ends at `end`.
int spaceLengthBefore(const uchar *begin, const uchar *end, TextEncoding encoding)
{
    for (int length = 1; length <= 3 && end - begin >= length; ++length) {
        if (spaceLengthAt(end - length, end, encoding) == length)
            return length;
    }
    return 0;
}

// The length of the grouping separator at `at`, else 0: the locale's one
// ASCII byte, or where it groups with a space, any of the spaces readNumber
// takes for it (a plain, a no-break, a narrow no-break or a thin space).
int groupLengthAt(const uchar *at, const uchar *end, const AsciiSeparators &separators,
                  TextEncoding encoding)
{
    if (!separators.groupsWithSpace)
        return separators.group != 0 && *at == uchar(separators.group) ? 1 : 0;
    if (*at == ' ')
        return 1;
    if (encoding == TextEncoding::Windows1252)
        return *at == 0xa0 ? 1 : 0;
    if (end - at >= 2 && at[0] == 0xc2 && at[1] == 0xa0)
        return 2;
    if (end - at >= 3 && at[0] == 0xe2 && at[1] == 0x80 && (at[2] == 0xaf || at[2] == 0x89))
        return 3;
    return 0;
}

// Number text in the form readNumber reads, in the file's bytes, with ASCII
// separators: nothing is accepted here that readNumber would not accept as
// the same value, while anything else is simply not read here.
std::optional<Decimal> readBytes(QByteArrayView bytes, const AsciiSeparators &separators,
                                 TextEncoding encoding)
{
    const uchar *at = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = at + bytes.size();
    // Most numbers stand without blanks: a digit or a sign first, a digit last.
    const bool bare = at < end && (isDigit(char(*at)) || *at == '-' || *at == '+')
        && isDigit(char(end[-1]));
    while (!bare && at < end) {
        const int space = spaceLengthAt(at, end, encoding);
        if (space == 0)
            break;
        at += space;
    }
    while (!bare && end > at) {
        const int space = spaceLengthBefore(at, end, encoding);
        if (space == 0)
            break;
        end -= space;
    }
    const uchar *const start = at;
    Decimal value;
    if (at < end && (*at == '-' || *at == '+'))
        value.negative = *at++ == '-';
    int kept = 0;
    bool seenDigit = false;
    bool seenDecimal = false;
    while (at < end) {
        const char c = char(*at);
        if (isDigit(c)) {
            seenDigit = true;
            if (kept > 0 || c != '0') {
                if (++kept > mostDigits)
                    return std::nullopt;
                value.digits = value.digits * 10 + quint64(c - '0');
            }
            if (seenDecimal)
                --value.exponent;
            ++at;
        } else if (c == separators.decimal) {
            if (seenDecimal)
                return std::nullopt;
            seenDecimal = true;
            ++at;
        } else if (const int group = groupLengthAt(at, end, separators, encoding); group > 0) {
            // Only among digits: one before it and one after it.
            if (at == start || !isDigit(char(at[-1])) || end - at <= group
                || !isDigit(char(at[group])))
                return std::nullopt;
            at += group;
        } else if (seenDigit && (c == 'E' || c == 'e')) {
            ++at;
            bool negative = false;
            if (at < end && (*at == '-' || *at == '+'))
                negative = *at++ == '-';
            if (at == end)
                return std::nullopt;
            int exponent = 0;
            for (; at < end; ++at) {
                if (!isDigit(char(*at)))
                    return std::nullopt;
                exponent = std::min(exponent * 10 + (*at - '0'), mostExponent);
            }
            value.exponent += negative ? -exponent : exponent;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    return value;
}

// The number as readNumber reads it: the double nearest to it. With digits
// that a double holds exactly and a power of ten that it holds exactly, one
// multiplication or division rounds once, to that double.
double toDouble(const Decimal &value)
{
    constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double magnitude = 0;
    if (value.digits < (quint64(1) << 53) && std::abs(value.exponent) <= 22) {
        magnitude = value.exponent >= 0 ? double(value.digits) * exactPowers[value.exponent]
                                        : double(value.digits) / exactPowers[-value.exponent];
    } else {
        // At most 20 digits, an 'e' and an exponent of at most 4.
        char text[32];
        char *const digitsEnd = std::to_chars(text, text + 20, value.digits).ptr;
        digitsEnd[0] = 'e';
        const char *const end =
            std::to_chars(digitsEnd + 1, text + sizeof text, value.exponent).ptr;
        std::from_chars(text, end, magnitude);
    }
    return value.negative ? -magnitude : magnitude;
}

int digitCount(quint64 value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// The sum written without a double, where its 15 digits can be told (see
// writeNumberPairLine); -1 where they cannot.
qsizetype writeExactSum(const Decimal &a, const Decimal &b, char decimal, char *line)
{
    // A zero takes the other's exponent, which changes nothing.
    const int aExponent = a.digits == 0 ? b.exponent : a.exponent;
    const int bExponent = b.digits == 0 ? a.exponent : b.exponent;
    const int lowest = std::min(aExponent, bExponent);
    if (aExponent - lowest > mostDigits || bExponent - lowest > mostDigits)
        return -1;
    const Wide aScaled = Wide(a.digits) * powerOfTen(aExponent - lowest);
    const Wide bScaled = Wide(b.digits) * powerOfTen(bExponent - lowest);
    const Wide sizes = aScaled + bScaled;
    bool negative = a.digits != 0 ? a.negative : b.negative;
    Wide wideSum = sizes;
    if (a.digits != 0 && b.digits != 0 && a.negative != b.negative) {
        negative = aScaled >= bScaled ? a.negative : b.negative;
        wideSum = aScaled >= bScaled ? aScaled - bScaled : bScaled - aScaled;
    }
    if (wideSum == 0) {
        line[0] = '0';
        return 1;
    }
    constexpr Wide limit = Wide(1) << 50;
    if (sizes >= limit)
        return -1;
    // From here on everything is below 2^50.
    const quint64 sum = quint64(wideSum);
    const int count = digitCount(sum);
    if (count > 15 || sizes * powerOfTen(15 - count) >= limit)
        return -1;
    const quint64 bottom = quint64(powerOfTen(count - 1));
    const bool nearBottom = Wide(sum - bottom) * (Wide(1) << 52) <= sizes * 2;
    if (nearBottom && sizes * powerOfTen(16 - count) >= limit)
        return -1;
    char digits[16];
    quint64 rest = sum;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = char('0' + rest % 10);
        rest /= 10;
    }
    int significant = count;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    return writeNumberText(negative, digits, significant, count - 1 + lowest, decimal, line);
}

// Digits alone, of at most 15, as a whole number.
std::optional<quint64> readWhole(QByteArrayView field)
{
    if (field.isEmpty() || field.size() > 15)
        return std::nullopt;
    quint64 value = 0;
    for (const char c : field) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + quint64(c - '0');
    }
    return value;
}

// The commonest pair of all, two whole numbers of digits alone: doubles hold
// them and their sum exactly, and below 10^15 toNumberText writes the sum's
// digits as they are.
qsizetype writeWholeSum(QByteArrayView first, QByteArrayView second, char *line)
{
    const auto a = readWhole(first);
    const auto b = readWhole(second);
    if (!a || !b || *a + *b >= 1000000000000000ULL)
        return -1;
    return std::to_chars(line, line + longestNumberPairLine, *a + *b).ptr - line;
}

}

AsciiSeparators AsciiSeparators::of(const NumberSeparators &separators)
{
    AsciiSeparators ascii;
    const auto oneAscii = [](const QString &text) {
        return text.size() == 1 && text.front().unicode() < 0x80 ? char(text.front().unicode()) : 0;
    };
    ascii.decimal = oneAscii(separators.decimal);
    ascii.groupsWithSpace = separators.group.size() == 1 && separators.group.front().isSpace();
    if (!ascii.groupsWithSpace)
        ascii.group = oneAscii(separators.group);
    // A group separator of another kind could stand in a text read here as
    // something else: such settings are left to readNumber.
    if (!separators.group.isEmpty() && !ascii.groupsWithSpace && ascii.group == 0)
        ascii.decimal = 0;
    if (ascii.decimal == '-' || ascii.decimal == '+' || ascii.decimal == 'e' || ascii.decimal == 'E'
        || isDigit(ascii.decimal) || ascii.decimal == ascii.group
        || (ascii.groupsWithSpace && ascii.decimal == ' '))
        ascii.decimal = 0;
    return ascii;
}

bool isPlainNumber(QByteArrayView field)
{
    qsizetype i = 0;
    const qsizetype size = field.size();
    if (i < size && (field[i] == '-' || field[i] == '+'))
        ++i;
    const qsizetype wholeStart = i;
    while (i < size && isDigit(field[i]))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == size)
        return true;
    if (field[i] != '.')
        return false;
    const qsizetype fractionStart = ++i;
    while (i < size && isDigit(field[i]))
        ++i;
    return i == size && i > fractionStart;
}

QString numberPairLine(QByteArrayView first, QStringView second, const NumberSeparators &separators,
                       const QString &fileName)
{
    QVarLengthArray<char16_t, 64> firstText(first.size());
    std::copy(first.begin(), first.end(), firstText.begin());
    const QStringView firstView(firstText.data(), firstText.size());
    // A number of more digits than a double can hold converts no better than
    // a text that is no number at all.
    const auto firstNumber = readNumber(firstView, fileNumberForm());
    if (!firstNumber)
        throw TypeMismatch(firstView.toString(), fileName);
    const auto secondNumber = readNumber(second, separators);
    if (!secondNumber)
        throw TypeMismatch(second.toString(), fileName);
    // Each number alone is finite; beyond the range of a double, their sum
    // would show as "Infinity", where one number too large is already a failure.
    const double sum = *firstNumber + *secondNumber;
    if (!std::isfinite(sum))
        throw Overflow(firstView.toString(), second.toString(), fileName);
    return toNumberText(sum, separators);
}

// Both numbers are read here as numberPairLine reads them, to the same
// doubles, and their sum written as toNumberText writes it.
//
// Where the sum S of the two decimals has at most 15 significant digits,
// and the double sum s of the two numbers as read lies nearer to S than to
// any other text of 15 digits, toNumberText's rounding of s to 15 digits
// gives S, and S is written without rounding at all. Each number as read is
// within 2^-53 of itself and the addition rounds within 2^-53, so s lies
// within 2^-52 of the sum T of their sizes (T is S when the signs agree);
// that is compared, with room to spare, with half the step between texts of
// 15 digits at S, and where s could fall below the power of ten under S,
// with half the finer step there. Otherwise s is formed as a double and
// written as toNumberText writes it.
qsizetype writeNumberPairLine(QByteArrayView first, QByteArrayView second,
                              const AsciiSeparators &separators, TextEncoding encoding, char *line)
{
    if (separators.decimal == 0)
        return -1;
    if (const qsizetype whole = writeWholeSum(first, second, line); whole >= 0)
        return whole;
    static const AsciiSeparators fileForm{'.', 0, false};
    const auto a = readBytes(first, fileForm, encoding);
    const auto b = readBytes(second, separators, encoding);
    // Far inside the range of a double, so that neither is too large or too
    // small for one, nor their sum.
    constexpr int widestExponent = 280;
    if (!a || !b || std::abs(a->exponent) > widestExponent
        || std::abs(b->exponent) > widestExponent)
        return -1;
    if (const qsizetype exact = writeExactSum(*a, *b, separators.decimal, line); exact >= 0)
        return exact;
    return writeNumberText(toDouble(*a) + toDouble(*b), separators.decimal, line);
}
