// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A colour as red, green and blue. Where a colour is kept as one number it is
// laid out 0x00BBGGRR.
struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr std::uint32_t storedValue() const
    {
        return std::uint32_t(blue) << 16 | std::uint32_t(green) << 8 | std::uint32_t(red);
    }
    constexpr bool operator==(const Rgb &other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    constexpr bool operator!=(const Rgb &other) const { return !(*this == other); }
};

namespace Colours {
constexpr Rgb panelGrey{192, 192, 192};
constexpr Rgb childArea{128, 128, 128};
constexpr Rgb navy{0, 0, 128};
constexpr Rgb black{0, 0, 0};
}
