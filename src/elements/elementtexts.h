// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/catalogue.h"

#include <QString>

// What a screen reader says of a tile: name, atomic number and class, so that
// the class does not rest on colour ("Oxygen, atomic number 8, nonmetal").
QString spokenDescriptionOf(const ElementRecord &record);

// What a screen reader says when the panel shows the element: its facts as the
// panel shows them, the mass with the user's decimal sign `decimal`
// ("Oxygen, atomic number 8, atomic mass 15.9994, Gas").
QString spokenFactsOf(const ElementRecord &record, const QString &decimal);

// What a screen reader calls a class's colour, on the legend's swatch and on
// the info panel that shows it ("Nonmetal colour").
constexpr const char *colourNameOf(ElementClass elementClass)
{
    return lookOf(elementClass).colourName;
}

// The element's facts as one tab-separated line for the clipboard: number,
// symbol, name, mass and state, as the info panel shows them.
QString factsLineOf(const ElementRecord &record);
