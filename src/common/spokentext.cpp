// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/spokentext.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where the separator of a number's fraction stands in `word`, or -1 when the
// word is no number with a fraction.
qsizetype fractionSeparatorIn(QStringView word)
{
    const qsizetype first = !word.isEmpty() && (word.front() == u'-' || word.front() == u'+') ? 1
                                                                                              : 0;
    qsizetype separator = -1;
    for (qsizetype i = first; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (isDigit(c))
            continue;
        if ((c != u',' && c != u'.') || separator >= 0 || i == first || i + 1 == word.size())
            return -1;
        separator = i;
    }
    return separator;
}

}

QString spokenDecimal(QStringView word, const QString &decimal)
{
    const qsizetype separator = fractionSeparatorIn(word);
    if (separator < 0)
        return word.toString();
    return word.left(separator).toString() + decimal + word.mid(separator + 1).toString();
}
