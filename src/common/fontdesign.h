// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A font as the designs name it: the designed face, a size in points and styles.
// The designed faces are Windows faces; the window side resolves each to the
// face installed (see fonts.h).
struct FontDesign
{
    const char *face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

namespace Fonts {

constexpr const char *timesNewRoman = "Times New Roman";
constexpr const char *arial = "Arial";
constexpr const char *msSansSerif = "MS Sans Serif";
constexpr const char *fixedsys = "Fixedsys";

// Every font of the designs, each named once. The default is the program's
// own, for controls whose font the designs leave open.
constexpr FontDesign defaultFont{.face = msSansSerif, .points = 8.25};
constexpr FontDesign msSansSerifBold{.face = msSansSerif, .points = 8.25, .bold = true};
constexpr FontDesign arial975Bold{.face = arial, .points = 9.75, .bold = true};
constexpr FontDesign arial12Bold{.face = arial, .points = 12, .bold = true};
constexpr FontDesign times975Bold{.face = timesNewRoman, .points = 9.75, .bold = true};
constexpr FontDesign times975BoldItalic{
    .face = timesNewRoman, .points = 9.75, .bold = true, .italic = true};
constexpr FontDesign times12Bold{.face = timesNewRoman, .points = 12, .bold = true};
constexpr FontDesign times1425Bold{.face = timesNewRoman, .points = 14.25, .bold = true};
constexpr FontDesign times18Bold{.face = timesNewRoman, .points = 18, .bold = true};
constexpr FontDesign times24Bold{.face = timesNewRoman, .points = 24, .bold = true};
constexpr FontDesign fixedsys9{.face = fixedsys, .points = 9};
// The figures' title bars, which the style draws at a fixed height: the face
// and size Qt gives them where no desktop names one, so that a desktop's
// larger face is not cut by the bar.
constexpr FontDesign titleBarFont{.face = "Sans Serif", .points = 9};

// The fixed-pitch face is sized so that one character cell is exactly this wide,
// which lets text padded with blanks stand under headings placed in twips.
constexpr int fixedPitchCellTwips = 120;

}
