// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/colour.h"

#include <QString>
#include <array>

enum class ElementClass { Metal, Metalloid, Nonmetal };

// How a class shows: its colour, on its tiles, its legend swatch and the info
// panel while one of its elements is selected; its legend text; and what a
// screen reader calls its colour.
struct ClassLook
{
    Rgb colour;
    const char *legendText;
    const char *colourName;
};

constexpr ClassLook lookOf(ElementClass elementClass)
{
    switch (elementClass) {
    case ElementClass::Metal:
        return {{224, 224, 224},
                QT_TRANSLATE_NOOP("Figure1", "Metal"),
                QT_TRANSLATE_NOOP("Figure1", "Metal colour")};
    case ElementClass::Metalloid:
        return {{192, 192, 255},
                QT_TRANSLATE_NOOP("Figure1", "Metalloid"),
                QT_TRANSLATE_NOOP("Figure1", "Metalloid colour")};
    case ElementClass::Nonmetal:
        return {{255, 192, 128},
                QT_TRANSLATE_NOOP("Figure1", "Nonmetal"),
                QT_TRANSLATE_NOOP("Figure1", "Nonmetal colour")};
    }
    return {};
}

constexpr Rgb colourOf(ElementClass elementClass)
{
    return lookOf(elementClass).colour;
}

constexpr const char *legendTextOf(ElementClass elementClass)
{
    return lookOf(elementClass).legendText;
}

// The rows of tiles from the top: the periods 1 to 7, then the two detached
// series, the lanthanides (row L) and the actinides (row A). Each row's value
// is its line from the top, 1 to 9.
enum class TableRow {
    Period1 = 1,
    Period2,
    Period3,
    Period4,
    Period5,
    Period6,
    Period7,
    Lanthanides,
    Actinides,
};

constexpr int lineOf(TableRow row)
{
    return int(row);
}

// One element's display texts, class and place in the table. The number and
// mass are kept exactly as they are shown.
struct ElementRecord
{
    const char *number;
    const char *symbol;
    const char *name;
    const char *mass;
    const char *state;
    ElementClass elementClass;
    TableRow row;
    int column; // 1 to 18

    QString numberText() const { return QString::fromLatin1(number); }
    QString symbolText() const { return QString::fromLatin1(symbol); }
    QString nameText() const { return QString::fromLatin1(name); }
    QString massText() const { return QString::fromLatin1(mass); }
    QString stateText() const { return QString::fromLatin1(state); }
};

constexpr int elementCount = 111;

// The fixed table of the 111 elements, in order of atomic number.
class ElementCatalogue
{
public:
    static const std::array<ElementRecord, elementCount> &records();
    // The record of an atomic number from 1 to 111.
    static const ElementRecord &withNumber(int atomicNumber);
    // The atomic number of one of the records, from its place in the table.
    static int numberOf(const ElementRecord &record);
};
