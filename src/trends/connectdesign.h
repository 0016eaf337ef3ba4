// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/design.h"

#include <array>

// Figure 3's design: the window, its group box, and in it the two trends,
// electronegativity in Frame2 and atomic radius in Frame3. Each trend's box
// holds the table picture, two arrows and a sentence, placed from the box's
// own corner; the rows of each kind are the two trends' in that order.
namespace ConnectDesign {

// The context the design's texts are marked in, and looked up in by the
// window (designText()).
inline constexpr const char *context = "Figure3";

// An arrow two pixels wide: its shaft and the two strokes of its head.
constexpr LineDesign arrow(const char *name, LineSegment shaft, LineSegment stroke1,
                           LineSegment stroke2)
{
    return {.name = name, .line = shaft, .head = {{stroke1, stroke2}}, .widthPixels = 2};
}

// The table picture, and what a screen reader says of it: what it shows and
// what its arrows say.
constexpr PictureDesign tablePicture(const char *name, TwipsRect place, const char *spokenName,
                                     const char *spokenDescription)
{
    return {.name = name,
            .place = place,
            .picture = "pictures/table",
            .accessibleName = spokenName,
            .accessibleDescription = spokenDescription};
}

inline constexpr WindowDesign window{
    .caption = QT_TRANSLATE_NOOP("Figure3", "Figure 3 - General connections"),
    .outerSizeTwips = {4545, 6660},
    .icon = ":/icons/fconnect.png"};

inline constexpr GroupDesign frame1{
    .name = "Frame1",
    .caption = QT_TRANSLATE_NOOP("Figure3", "General connections within the periods / groups"),
    .place = {105, 105, 4320, 6420}};

inline constexpr std::array<GroupDesign, 2> trendBoxes{{
    {.name = "Frame2",
     .caption = QT_TRANSLATE_NOOP("Figure3", "Electronegativity"),
     .place = {105, 315, 4110, 2640},
     .font = Fonts::msSansSerifBold},
    {.name = "Frame3",
     .caption = QT_TRANSLATE_NOOP("Figure3", "Atomic radii (covalent radii)"),
     .place = {105, 3045, 4110, 3270},
     .font = Fonts::msSansSerifBold},
}};

inline constexpr std::array<PictureDesign, 2> trendPictures{{
    tablePicture("Image1", {525, 315, 2385, 1470},
                 QT_TRANSLATE_NOOP("Figure3", "Periodic table with electronegativity arrows"),
                 QT_TRANSLATE_NOOP("Figure3",
                                   "An arrow up the periods: electronegativity grows towards the "
                                   "lower period numbers. An arrow along the groups: it grows "
                                   "with the group number.")),
    tablePicture("Image2", {525, 420, 2385, 1470},
                 QT_TRANSLATE_NOOP("Figure3", "Periodic table with atomic radius arrows"),
                 QT_TRANSLATE_NOOP("Figure3",
                                   "An arrow down the periods: the atomic radius grows with the "
                                   "period number. An arrow back along the groups: it grows "
                                   "towards the lower group numbers.")),
}};

inline constexpr std::array<std::array<LineDesign, 2>, 2> trendArrows{{
    {{arrow("Line1", {{315, 1785}, {315, 420}}, {{315, 420}, {210, 525}}, {{315, 420}, {420, 525}}),
      arrow("Line2", {{420, 1890}, {3045, 1890}}, {{3045, 1890}, {2940, 1785}},
            {{3045, 1890}, {2940, 1995}})}},
    {{arrow("Line3", {{315, 420}, {315, 1995}}, {{210, 1890}, {315, 1995}},
            {{420, 1890}, {315, 1995}}),
      arrow("Line4", {{420, 2100}, {3150, 2100}}, {{525, 1995}, {420, 2100}},
            {{420, 2100}, {525, 2205}})}},
}};

inline constexpr std::array<LabelDesign, 2> trendSentences{{
    {.name = "Label1",
     .text = QT_TRANSLATE_NOOP("Figure3",
                               "Electronegativity generally increases with the group "
                               "number and decreases with the period number."),
     .place = {105, 2100, 3795, 435},
     .wordWrap = true},
    {.name = "Label2",
     .text = QT_TRANSLATE_NOOP("Figure3",
                               "Atomic radius generally increase with the period "
                               "number and decrease with the group number."),
     .place = {210, 2310, 3165, 750},
     .wordWrap = true},
}};

}
