#include "atoms/pairvalue.h"

#include "common/failure.h"

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

const NumberSeparators &fileNumberForm()
{
    static const NumberSeparators form{QStringLiteral("."), QString()};
    return form;
}

}

bool isPlainNumber(QStringView field)
{
    qsizetype i = 0;
    const qsizetype size = field.size();
    if (i < size && (field.at(i) == u'-' || field.at(i) == u'+'))
        ++i;
    const qsizetype wholeStart = i;
    while (i < size && isDigit(field.at(i)))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == size)
        return true;
    if (field.at(i) != u'.')
        return false;
    const qsizetype fractionStart = ++i;
    while (i < size && isDigit(field.at(i)))
        ++i;
    return i == size && i > fractionStart;
}

QString numberPairLine(QStringView first, QStringView second, const NumberSeparators &separators,
                       const QString &fileName)
{
    // A number of more digits than a double can hold converts no better than
    // a text that is no number at all.
    const auto firstNumber = readNumber(first.toString(), fileNumberForm());
    if (!firstNumber)
        throw TypeMismatch(first.toString(), fileName);
    const auto secondNumber = readNumber(second.toString(), separators);
    if (!secondNumber)
        throw TypeMismatch(second.toString(), fileName);
    // Each number alone is finite; beyond the range of a double, their sum
    // would show as "Infinity", where one number too large is already a failure.
    const double sum = *firstNumber + *secondNumber;
    if (!std::isfinite(sum))
        throw Overflow(first.toString(), second.toString(), fileName);
    return toNumberText(sum, separators);
}
