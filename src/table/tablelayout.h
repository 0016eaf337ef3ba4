#pragma once

#include "common/controls.h"
#include "elements/catalogue.h"

#include <vector>

// Where everything of the periodic table window stands, in twips from the
// top-left corner of the group box that fills the window.
namespace TableLayout {

constexpr TwipsRect frame1Place{105, 0, 10935, 6630};
constexpr FontDesign frame1Font{Fonts::timesNewRoman, 18, true, false};
constexpr FontDesign tileFont{Fonts::timesNewRoman, 14.25, true, false};
constexpr FontDesign buttonFont{Fonts::msSansSerif, 8.25, true, false};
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
LabelDesign nrLabel();
LabelDesign symbolLabel();
LabelDesign massLabel();
LabelDesign namnLabel();
LabelDesign stateLabel();
ButtonDesign command4();
ButtonDesign command1();
ButtonDesign command3();
ButtonDesign command2();
std::vector<LineSegment> separator();

}
