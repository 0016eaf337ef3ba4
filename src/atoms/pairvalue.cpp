#include "atoms/pairvalue.h"

#include "common/failure.h"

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

bool isPlainNumber(const QString &field)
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

QString combinePair(const QString &first, bool firstQuoted, const QString &second,
                    const NumberSeparators &separators, const QString &fileName)
{
    if (firstQuoted)
        return first + second;
    if (first.isEmpty())
        return second;
    if (!isPlainNumber(first))
        return first + second;
    // A number of more digits than a double can hold converts no better than
    // a text that is no number at all.
    const auto firstNumber = readNumber(first, fileNumberForm());
    if (!firstNumber)
        throw TypeMismatch(first, fileName);
    const auto secondNumber = readNumber(second, separators);
    if (!secondNumber)
        throw TypeMismatch(second, fileName);
    return toNumberText(*firstNumber + *secondNumber, separators);
}
