// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/elementtexts.h"

#include "common/designtext.h"
#include "common/spokentext.h"

#include <QStringList>

QString spokenDescriptionOf(const ElementRecord &record)
{
    // The class is looked up as the legend's text and lowered only afterwards, since the lookup
    // needs the text as the legend spells it.
    return QCoreApplication::translate("Figure1", "%1, atomic number %2, %3")
        .arg(record.nameText(), record.numberText(),
             designText("Figure1", legendTextOf(record.elementClass)).toLower());
}

QString spokenFactsOf(const ElementRecord &record, const QString &decimal)
{
    // Only the mass is respelled; one without a fraction, such as "98", passes through unchanged.
    return QCoreApplication::translate("Figure1", "%1, atomic number %2, atomic mass %3, %4")
        .arg(record.nameText(), record.numberText(), spokenDecimal(record.massText(), decimal),
             record.stateText());
}

QString factsLineOf(const ElementRecord &record)
{
    const QStringList facts{record.numberText(), record.symbolText(), record.nameText(),
                            record.massText(), record.stateText()};
    // Tabs go between the five facts only, with none at the end and no line break.
    return facts.join(QLatin1Char('\t'));
}
