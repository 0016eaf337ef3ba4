#pragma once

#include <QFont>

// A font as the layouts name it: the designed face, a size in points and styles.
// The designed faces are Windows faces; substitutes are registered once, so a
// machine that has the originals uses them.
struct FontDesign
{
    const char *face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

namespace Fonts {
// The faces of the layouts.
constexpr const char *timesNewRoman = "Times New Roman";
constexpr const char *arial = "Arial";
constexpr const char *msSansSerif = "MS Sans Serif";
constexpr const char *fixedsys = "Fixedsys";

// The program's default face, for controls whose font the layouts leave open.
constexpr FontDesign defaultFont{.face = msSansSerif, .points = 8.25};

// The fixed-pitch face is sized so that one character cell is exactly this wide,
// which lets text padded with blanks stand under headings placed in twips.
constexpr int fixedPitchCellTwips = 120;

void registerSubstitutes();
}

QFont toQFont(const FontDesign &design);

// Finds and loads the face a design names for the scripts of `text`, so that a
// window showing that text later finds the face in Qt's font cache instead of
// asking fontconfig for it while the user waits.
void loadFontAhead(const FontDesign &design, const QString &text);
