#include "atoms/pairvalue.h"

#include "common/failure.h"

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

constexpr int mostDigits = 19;   // below 2^64
constexpr int mostExponent = 9999;

Wide powerOfTen(int n)
{
    Wide power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

int digitCount(Wide value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Number text in the form readNumber reads, for the ASCII forms of the
// separators: nothing is accepted here that readNumber would not accept as
// the same value, while anything else is simply not read here.
std::optional<Decimal> readAscii(QByteArrayView text, char decimal, char group)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    Decimal value;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        value.negative = text[i++] == '-';
    int kept = 0;
    bool seenDigit = false;
    bool seenDecimal = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            seenDigit = true;
            if (kept > 0 || c != '0') {
                if (++kept > mostDigits)
                    return std::nullopt;
                value.digits = value.digits * 10 + quint64(c - '0');
            }
            if (seenDecimal)
                --value.exponent;
        } else if (c == decimal) {
            if (seenDecimal)
                return std::nullopt;
            seenDecimal = true;
        } else if (group != 0 && c == group) {
            if (i == 0 || !isDigit(text[i - 1]) || i + 1 >= end || !isDigit(text[i + 1]))
                return std::nullopt;
        } else if (seenDigit && (c == 'E' || c == 'e')) {
            ++i;
            bool negative = false;
            if (i < end && (text[i] == '-' || text[i] == '+'))
                negative = text[i++] == '-';
            if (i == end)
                return std::nullopt;
            int exponent = 0;
            for (; i < end; ++i) {
                if (!isDigit(text[i]))
                    return std::nullopt;
                exponent = std::min(exponent * 10 + (text[i] - '0'), mostExponent);
            }
            value.exponent += negative ? -exponent : exponent;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    return value;
}

char *writeDigits(char *out, const char *digits, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        *out++ = digits[i];
    return out;
}

// toNumberText's two forms, from the significant digits of the value.
qsizetype writeNumberText(char *line, bool negative, const char *mantissa, int count, int exponent,
                          char decimal)
{
    char *out = line;
    if (negative)
        *out++ = '-';
    if (exponent >= 15 || exponent < -4) {
        *out++ = mantissa[0];
        if (count > 1) {
            *out++ = decimal;
            out = writeDigits(out, mantissa + 1, count - 1);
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
            *out++ = i < count ? mantissa[i] : '0';
        if (count > whole) {
            *out++ = decimal;
            out = writeDigits(out, mantissa + whole, count - whole);
        }
    } else {
        *out++ = '0';
        *out++ = decimal;
        for (int i = 0; i < -exponent - 1; ++i)
            *out++ = '0';
        out = writeDigits(out, mantissa, count);
    }
    return out - line;
}

}

AsciiSeparators AsciiSeparators::of(const NumberSeparators &separators)
{
    AsciiSeparators ascii;
    const auto oneAscii = [](const QString &text) {
        return text.size() == 1 && text.front().unicode() < 0x80 ? char(text.front().unicode()) : 0;
    };
    ascii.decimal = oneAscii(separators.decimal);
    if (separators.group.size() == 1 && separators.group.front().isSpace())
        ascii.group = ' ';
    else if (!separators.group.isEmpty())
        ascii.group = oneAscii(separators.group);
    // A group separator that is no single ASCII byte could stand in a text
    // read here as something else: such settings are left to readNumber.
    if (!separators.group.isEmpty() && ascii.group == 0)
        ascii.decimal = 0;
    if (ascii.decimal == '-' || ascii.decimal == '+' || ascii.decimal == 'e' || ascii.decimal == 'E'
        || isDigit(ascii.decimal) || ascii.decimal == ascii.group)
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
    const QString firstText = QString::fromLatin1(first);
    // A number of more digits than a double can hold converts no better than
    // a text that is no number at all.
    const auto firstNumber = readNumber(firstText, fileNumberForm());
    if (!firstNumber)
        throw TypeMismatch(firstText, fileName);
    const QString secondText = second.toString();
    const auto secondNumber = readNumber(secondText, separators);
    if (!secondNumber)
        throw TypeMismatch(secondText, fileName);
    // Each number alone is finite; beyond the range of a double, their sum
    // would show as "Infinity", where one number too large is already a failure.
    const double sum = *firstNumber + *secondNumber;
    if (!std::isfinite(sum))
        throw Overflow(firstText, secondText, fileName);
    return toNumberText(sum, separators);
}

// The sum S of two decimals is what numberPairLine writes when S has at most
// 15 significant digits and the double sum s of the two numbers as read lies
// nearer to S than to any other text of 15 digits: then toNumberText's
// rounding of s to 15 digits gives S. Each number as read is within 2^-53 of
// itself and the addition rounds within 2^-53, so s lies within 2^-52 of the
// sum T of their sizes (T is S when the signs agree); that is compared,
// with room to spare, with half the step between texts of 15 digits at S,
// and where s could fall below the power of ten under S, with half the finer
// step there.
qsizetype writeNumberPairLine(QByteArrayView first, QByteArrayView second,
                              const AsciiSeparators &separators, char *line)
{
    if (separators.decimal == 0)
        return -1;
    const auto a = readAscii(first, '.', 0);
    const auto b = readAscii(second, separators.decimal, separators.group);
    if (!a || !b)
        return -1;
    // A zero takes the other's exponent, which changes nothing.
    const int aExponent = a->digits == 0 ? b->exponent : a->exponent;
    const int bExponent = b->digits == 0 ? a->exponent : b->exponent;
    const int lowest = std::min(aExponent, bExponent);
    if (aExponent - lowest > mostDigits || bExponent - lowest > mostDigits)
        return -1;
    const Wide aScaled = Wide(a->digits) * powerOfTen(aExponent - lowest);
    const Wide bScaled = Wide(b->digits) * powerOfTen(bExponent - lowest);
    const bool sameSign = a->negative == b->negative || a->digits == 0 || b->digits == 0;
    const Wide sizes = aScaled + bScaled;
    Wide sum = sizes;
    bool negative = a->digits != 0 ? a->negative : b->negative;
    if (!sameSign) {
        negative = aScaled >= bScaled ? a->negative : b->negative;
        sum = aScaled >= bScaled ? aScaled - bScaled : bScaled - aScaled;
    }
    if (sum == 0) {
        line[0] = '0';
        return 1;
    }
    constexpr Wide limit = Wide(1) << 50;
    if (sizes >= limit || sum >= powerOfTen(15))
        return -1;
    const int count = digitCount(sum);
    if (sizes * powerOfTen(15 - count) >= limit)
        return -1;
    const Wide bottom = powerOfTen(count - 1);
    const bool nearBottom = (sum - bottom) * (Wide(1) << 52) <= sizes * 2;
    if (nearBottom && sizes * powerOfTen(16 - count) >= limit)
        return -1;
    const int exponent = count - 1 + lowest;
    if (exponent < -300 || exponent > 300)
        return -1;
    char digits[16];
    Wide rest = sum;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = char('0' + int(rest % 10));
        rest /= 10;
    }
    int significant = count;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    return writeNumberText(line, negative, digits, significant, exponent, separators.decimal);
}
