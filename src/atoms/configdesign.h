// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/design.h"

#include <array>

// Figure 2's design: the window, its group box, and in twips from the box's
// corner the headings on their shaded band, the rules between them, the list
// and the Close button.
namespace ConfigDesign {

// The context the design's texts are marked in, and looked up in by the
// window (designText()).
inline constexpr const char *context = "Figure2";

inline constexpr Rgb headingBackground{192, 192, 255};

// A heading on the shaded band; all end on the bottom edge 1275, and the
// taller ones wrap and grow upwards.
constexpr LabelDesign heading(const char *name, const char *text, TwipsRect place)
{
    return {.name = name,
            .text = text,
            .place = place,
            .font = Fonts::arial975Bold,
            .background = headingBackground,
            .wordWrap = place.height > 330};
}

// A rule from the top of the band down between two headings.
constexpr LineDesign rule(const char *name, int x, int bottom)
{
    return {.name = name, .line = {{x, 420}, {x, bottom}}};
}

inline constexpr WindowDesign window{
    .caption = QT_TRANSLATE_NOOP("Figure2", "Figure 2- Properties of Free Atoms"),
    .outerSizeTwips = {10185, 6945},
    .icon = ":/icons/fconfig.png"};

inline constexpr GroupDesign frame1{
    .name = "Frame1",
    .caption = QT_TRANSLATE_NOOP("Figure2", "Properties of Free Atoms"),
    .place = {105, 105, 9990, 6735},
    .font = Fonts::times18Bold,
    .captionColour = Colours::navy};

inline constexpr ShapeDesign shape1{.name = "Shape1",
                                    .place = {210, 420, 9570, 5265},
                                    .fill = headingBackground,
                                    .decoration = true};

inline constexpr std::array<LabelDesign, 6> headings{{
    heading("Label1", QT_TRANSLATE_NOOP("Figure2", "Element:"), {315, 945, 855, 330}),
    heading("Label2", QT_TRANSLATE_NOOP("Figure2", "Symbol:"), {1575, 945, 855, 330}),
    heading("Label3", QT_TRANSLATE_NOOP("Figure2", "Atomic number:"), {2625, 735, 855, 540}),
    heading("Label4", QT_TRANSLATE_NOOP("Figure2", "Relative atomic mass:"), {3675, 525, 855, 750}),
    heading("Label5", QT_TRANSLATE_NOOP("Figure2", "Atomic Radius (pm):"), {5145, 525, 855, 750}),
    heading("Label6", QT_TRANSLATE_NOOP("Figure2", "Electron configuration:"),
            {6510, 945, 2325, 330}),
}};

inline constexpr std::array<LineDesign, 5> rules{{
    rule("Line1", 1470, 1365),
    rule("Line2", 2520, 1365),
    rule("Line3", 3570, 1470),
    rule("Line4", 5040, 1365),
    rule("Line5", 6405, 1365),
}};

inline constexpr ControlDesign list1{.name = "List1",
                                     .place = {210, 1365, 9570, 4335},
                                     .font = Fonts::fixedsys9,
                                     .background = Rgb{224, 224, 224},
                                     .accessibleName = QT_TRANSLATE_NOOP("Figure2", "Elements")};
// Where the list's first character cell starts, from its left edge: with cells
// of 8 pixels, columns 0, 10, 19, 28, 40 and 51 then stand within 3 pixels of
// the six headings.
inline constexpr int list1TextOriginPixels = 9;

// What a screen reader says of each heading's column in a line of the list:
// words before the column's value and after it (the element's name stands for
// itself), and whether the value is an electron configuration, said shell by
// shell.
struct SpokenHeading
{
    const char *before = "";
    const char *after = "";
    bool configuration = false;
};

inline constexpr std::array<SpokenHeading, 6> spokenHeadings{{
    {},
    {.before = QT_TRANSLATE_NOOP("Figure2", "symbol ")},
    {.before = QT_TRANSLATE_NOOP("Figure2", "atomic number ")},
    {.before = QT_TRANSLATE_NOOP("Figure2", "relative atomic mass ")},
    {.before = QT_TRANSLATE_NOOP("Figure2", "atomic radius "),
     .after = QT_TRANSLATE_NOOP("Figure2", " picometres")},
    {.before = QT_TRANSLATE_NOOP("Figure2", "electron configuration "), .configuration = true},
}};

inline constexpr ButtonDesign close{.name = "Command1",
                                    .text = QT_TRANSLATE_NOOP("Figure2", "Close"),
                                    .place = {420, 5985, 1275, 435}};

}
