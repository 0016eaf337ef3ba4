// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tabledesign.h"

namespace TableDesign {

namespace {

constexpr int astatine = 85;

}

LabelDesign tileOf(const ElementRecord &record)
{
    const int number = ElementCatalogue::numberOf(record);
    // Tiles are 435 twips wide and high on a 420-twip pitch, so the borders of
    // neighbours overlap and read as one line. Astatine's tile is 30 twips narrower
    // because the design draws it so: its right border stops short of radon's,
    // and the two tiles share no line.
    const int width = number == astatine ? 405 : 435;
    const char *name = number == 110 ? "ett" : number == 111 ? "två" : record.symbol;
    return {.name = name,
            .text = record.symbol,
            .place = {columnLeft(record.column), rowTop(record.row), width, 435},
            .font = Fonts::times1425Bold,
            .alignment = Qt::AlignCenter,
            .background = colourOf(record.elementClass),
            .border = true};
}

}
