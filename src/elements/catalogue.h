#pragma once

#include "common/colour.h"

#include <QString>
#include <array>

enum class ElementClass { Metal, Metalloid, Nonmetal };

Rgb colourOf(ElementClass elementClass);
QString legendTextOf(ElementClass elementClass);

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
    char row; // '1' to '7' for the periods, 'L' and 'A' for the detached series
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
};
