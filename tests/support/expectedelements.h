// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The 111 elements as the design lists them, written out on their own in
// tests/data/elements.tsv rather than taken from the catalogue under test:
// number, symbol, name, mass and state as shown, and the class's legend text.
struct ExpectedElement
{
    QString number;
    QString symbol;
    QString name;
    QString mass;
    QString state;
    QString elementClass;
};

// Empty when the file cannot be read or a line has other than six fields.
QList<ExpectedElement> expectedElements();
