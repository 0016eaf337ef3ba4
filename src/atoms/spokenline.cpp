// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/spokenline.h"

#include "atoms/configdesign.h"
#include "common/designtext.h"
#include "common/spokentext.h"
#include "elements/catalogue.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns one padded listing line into a phrase for a screen reader. spokenLine() cuts the line at
// blanks, columnOf() gives each word to a column by its first character, and spokenWord() rewrites
// it as that column's heading asks; the words gathered per column are then joined between the
// heading's texts. One index picks from both the word lists and the headings, so the two must be
// equal in number, which this assertion enforces.
static_assert(ConfigDesign::spokenHeadings.size() == SpokenColumns::count);

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Counts the leading starts at or before `at`, so the result is 0 to 5 and fits both arrays. With
// starts 10, 20 and on, a word at 9 is in column 0 and one at 10 in column 1. The starts must
// ascend, as the loop ends at the first greater one.
std::size_t columnOf(qsizetype at, const SpokenColumns &columns)
{
    std::size_t column = 0;
    while (column < columns.starts.size() && at >= columns.starts[column])
        ++column;
    return column;
}

// "[He]" is the configuration of helium, said as its name; "2s2" is shell,
// orbital and count, said apart ("2 s 2"), not as one word.
QString spokenConfigurationWord(const QString &word)
{
    if (word.size() > 2 && word.front() == u'[' && word.back() == u']') {
        const QString symbol = word.mid(1, word.size() - 2);
        for (const ElementRecord &record : ElementCatalogue::records())
            if (record.symbolText() == symbol)
                return QCoreApplication::translate("Figure2", "%1 core")
                    .arg(record.nameText().toLower());
        // A bracketed word that matches no element's symbol is said as written.
        return word;
    }
    static const QRegularExpression orbital(QStringLiteral("^(\\d+)([spdfg])(\\d+)$"));
    const QRegularExpressionMatch match = orbital.match(word);
    if (!match.hasMatch())
        return word;
    return match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3);
}

// The dash test comes before the choice by heading: "--" becomes "none" in any column, while "-5"
// has one dash in two characters and goes on.
QString spokenWord(const QString &word, const ConfigDesign::SpokenHeading &heading,
                   const QString &decimal)
{
    // A dash stands for no value, and a voice says nothing for it.
    if (!word.isEmpty() && word.count(u'-') == word.size())
        return QCoreApplication::translate("Figure2", "none");
    if (heading.configuration)
        return spokenConfigurationWord(word);
    return spokenDecimal(word, decimal);
}

}

QString spokenLine(QStringView line, const SpokenColumns &columns)
{
    std::array<QStringList, SpokenColumns::count> words;
    for (qsizetype at = 0; at < line.size();) {
        if (isBlank(line.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < line.size() && !isBlank(line.at(end)))
            ++end;
        const std::size_t column = columnOf(at, columns);
        words[column] << spokenWord(line.mid(at, end - at).toString(),
                                    ConfigDesign::spokenHeadings[column], columns.decimal);
        at = end;
    }
    QStringList said;
    for (std::size_t column = 0; column < words.size(); ++column) {
        // A column without words drops its heading too, so a blank line gives an empty string.
        if (words[column].isEmpty())
            continue;
        const ConfigDesign::SpokenHeading &heading = ConfigDesign::spokenHeadings[column];
        const QString separator = heading.configuration ? QStringLiteral(", ")
                                                        : QStringLiteral(" ");
        said << designText(ConfigDesign::context, heading.before) + words[column].join(separator)
                + designText(ConfigDesign::context, heading.after);
    }
    return said.join(QStringLiteral(", "));
}
