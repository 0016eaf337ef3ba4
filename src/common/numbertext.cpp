#include "common/numbertext.h"

#include "common/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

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
std::optional<double> convertPlainDigits(const std::string &digits, bool negative,
                                         long long magnitude)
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

std::optional<double> readNumber(const QString &text, const NumberSeparators &separators)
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

    std::string digits;
    digits.reserve(std::size_t(body.size()) + 24);
    bool seenDecimal = false;
    bool seenDigit = false;
    long long wholeDigits = 0;      // significant digits before the separator
    long long leadingFraction = 0;  // zeros after the separator before the first other digit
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
        } else if (const qsizetype group = groupLengthAt(body, i, separators);
                   group > 0 && i > 0 && isDigit(body.at(i - 1)) && i + group < body.size()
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
    digits += 'e' + std::to_string(exponent);
    const long long leading = wholeDigits > 0 ? wholeDigits - 1 : -leadingFraction - 1;
    const long long magnitude = leading + exponent;
    return convertPlainDigits(digits, negative, magnitude);
}

double toNumber(const QString &text, const NumberSeparators &separators)
{
    if (const auto value = readNumber(text, separators))
        return *value;
    throw TypeMismatch(text);
}

namespace {

constexpr int significantDigits = 15;

// "d.ddde+x" with `digits` significant digits, correctly rounded.
std::string scientificDigits(double magnitude, int digits)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, digits - 1);
    return std::string(buffer, result.ptr);
}

bool readsBack(const std::string &scientific)
{
    double value = 0;
    const char *const end = scientific.data() + scientific.size();
    const auto result = std::from_chars(scientific.data(), end, value);
    return result.ec == std::errc();
}

QString exponentForm(const std::string &mantissa, int exponent, bool negative,
                     const QString &decimal)
{
    QString text = negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(mantissa.front());
    if (mantissa.size() > 1)
        text += decimal + QLatin1String(mantissa.data() + 1, qsizetype(mantissa.size() - 1));
    text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    return text;
}

QString positionalForm(const std::string &mantissa, int exponent, bool negative,
                       const QString &decimal)
{
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const std::size_t wholeDigits = std::size_t(exponent) + 1;
        whole = mantissa.substr(0, wholeDigits);
        whole.append(wholeDigits > whole.size() ? wholeDigits - whole.size() : 0, '0');
        if (mantissa.size() > wholeDigits)
            fraction = mantissa.substr(wholeDigits);
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + mantissa;
    }
    QString text = negative ? QStringLiteral("-") : QString();
    text += QLatin1String(whole.data(), qsizetype(whole.size()));
    if (!fraction.empty())
        text += decimal + QLatin1String(fraction.data(), qsizetype(fraction.size()));
    return text;
}

}

QString toNumberText(double value, const NumberSeparators &separators)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return QStringLiteral("0");

    // Scientific form with 15 significant digits rounds correctly; the digits and
    // the exponent of the rounded value then decide the form.
    std::string scientific = scientificDigits(std::fabs(value), significantDigits);
    if (std::fabs(value) >= 1e308 && !readsBack(scientific)) {
        // Rounded up beyond the largest double: the digits are cut instead.
        scientific = scientificDigits(std::fabs(value), significantDigits + 5);
        const std::size_t e = scientific.find('e');
        scientific.erase(significantDigits + 1, e - significantDigits - 1);
    }
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, 1);
    if (e > 2)
        mantissa += scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    const bool negative = value < 0;
    if (exponent >= significantDigits || exponent < -4)
        return exponentForm(mantissa, exponent, negative, separators.decimal);
    return positionalForm(mantissa, exponent, negative, separators.decimal);
}
