#pragma once

#include "common/controls.h"
#include "elements/catalogue.h"

#include <vector>

// Where everything of the periodic table window stands, in twips from the
// top-left corner of the group box that fills the window.
namespace TableLayout {

constexpr TwipsRect frame1Place{105, 0, 10935, 6630};
constexpr FontDesign frame1Font{.face = Fonts::timesNewRoman, .points = 18, .bold = true};
constexpr FontDesign tileFont{.face = Fonts::timesNewRoman, .points = 14.25, .bold = true};
constexpr FontDesign buttonFont{.face = Fonts::msSansSerif, .points = 8.25, .bold = true};
constexpr TwipsRect text1Place{8925, 4200, 1800, 330};

// A tile's place follows from its row and column on a 420-twip pitch, so the
// borders of neighbours overlap and read as one line.
TwipsRect tilePlace(const ElementRecord &record);
// Symbols, except for the two tiles whose symbol is "--".
const char *tileName(const ElementRecord &record);

std::vector<LabelDesign> staticLabels();
std::vector<LabelDesign> legend();

// Shape1 and the five labels of the info panel, with their initial texts.
constexpr TwipsRect shape1Place{4725, 525, 1485, 1485};
struct InfoPanel
{
    LabelDesign nr;
    LabelDesign symbol;
    LabelDesign mass;
    LabelDesign namn;
    LabelDesign state;
};
InfoPanel infoPanel();

// The column on the right, from the top; the sum box stands between Add and Clear.
struct ButtonColumn
{
    ButtonDesign generalProperties;
    ButtonDesign addMasses;
    ButtonDesign clear;
    ButtonDesign close;
};
ButtonColumn buttonColumn();

std::vector<LineSegment> separator();

}
