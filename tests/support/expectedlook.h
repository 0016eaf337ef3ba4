// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/colour.h"
#include "common/twips.h"

#include <QMetaType>
#include <QRect>

Q_DECLARE_METATYPE(Rgb)

// The looks the table tests expect, written out as the design gives them
// rather than taken from the code under test.
namespace ExpectedLook {

constexpr Rgb metal{224, 224, 224};
constexpr Rgb metalloid{192, 192, 255};
constexpr Rgb nonmetal{255, 192, 128};
constexpr Rgb grey{192, 192, 192};

// A place given in twips, as the pixels a widget stands on.
inline QRect pixels(int left, int top, int width, int height)
{
    return TwipsRect{left, top, width, height}.toPixels();
}

}
