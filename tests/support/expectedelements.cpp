// SPDX-License-Identifier: GPL-3.0-or-later

#include "expectedelements.h"

#include <QFile>
#include <QStringList>

// Reads the tab-separated table below the source folder, one record per line after the headings.
// One malformed line discards the whole result, so a caller never gets part of the table.
QList<ExpectedElement> expectedElements()
{
    QFile file(QStringLiteral(ORBALIS_SOURCE_DIR "/tests/data/elements.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<ExpectedElement> elements;
    file.readLine(); // the headings
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // The last line may lack its line end, so chopping is conditional.
        if (line.endsWith('\n'))
            line.chop(1);
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (fields.size() != 6)
            return {};
        elements.append({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return elements;
}
