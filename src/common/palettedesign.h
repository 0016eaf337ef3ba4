// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/colour.h"

#include <array>

// The colours of everything the designs leave to the style: the frame's menus,
// the buttons' faces, the list's selection, the figures' title bars and the
// message boxes. They are constants, so that no desktop theme turns the
// designed greys over or leaves black text on a dark face: Fusion's own light
// greys, with the navy of Figure 2's caption for what is selected and for the
// active figure's title, white on it at 16:1.
namespace PaletteDesign {

// The roles of Qt's palette, by their names there.
enum class Role {
    window,
    windowText,
    base,
    alternateBase,
    text,
    placeholderText,
    button,
    buttonText,
    brightText,
    light,
    midlight,
    mid,
    dark,
    shadow,
    highlight,
    highlightedText,
    link,
    linkVisited,
    toolTipBase,
    toolTipText,
};

// A role's colour while its window is active, while it is not, and when the
// control is disabled.
struct Row
{
    Role role;
    Rgb active;
    Rgb inactive;
    Rgb disabled;
};

inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb face{239, 239, 239};
inline constexpr Rgb disabledText{190, 190, 190};

inline constexpr std::array<Row, 20> rows{{
    {Role::window, face, face, face},
    {Role::windowText, Colours::black, Colours::black, disabledText},
    {Role::base, white, white, face},
    {Role::alternateBase, {247, 247, 247}, {247, 247, 247}, {247, 247, 247}},
    {Role::text, Colours::black, Colours::black, disabledText},
    // Fusion's placeholder is the text at half strength; on white, this grey.
    {Role::placeholderText, {127, 127, 127}, {127, 127, 127}, {127, 127, 127}},
    {Role::button, face, face, face},
    {Role::buttonText, Colours::black, Colours::black, disabledText},
    {Role::brightText, white, white, white},
    {Role::light, white, white, white},
    {Role::midlight, {202, 202, 202}, {202, 202, 202}, {202, 202, 202}},
    {Role::mid, {184, 184, 184}, {184, 184, 184}, {184, 184, 184}},
    {Role::dark, {159, 159, 159}, {159, 159, 159}, disabledText},
    {Role::shadow, {118, 118, 118}, {118, 118, 118}, {177, 177, 177}},
    {Role::highlight, Colours::navy, Colours::navy, {145, 145, 145}},
    {Role::highlightedText, white, white, white},
    {Role::link, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}},
    {Role::linkVisited, {255, 0, 255}, {255, 0, 255}, {255, 0, 255}},
    {Role::toolTipBase, {255, 255, 220}, {255, 255, 220}, {255, 255, 220}},
    {Role::toolTipText, Colours::black, Colours::black, Colours::black},
}};

}
