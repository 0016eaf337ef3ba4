/*
 * Supplies the designed geometry and looks of the periodic table's tiles, labels, legend, buttons
 * and separator as plain design records, in twips from the corner of the group box. Tile places
 * are calculated from an element's row and column, while everything else carries literal
 * coordinates that line up with the same 420-twip grid. A change of pitch or origin therefore has
 * to be carried into those literals by hand. The functions keep no state and build their result
 * afresh, so they can be called in any order.
 */
#include "table/tablelayout.h"

#include "elements/elementtexts.h"
#include "table/massadder.h"

namespace TableLayout {

namespace {

// The digits in these names are the point size without its decimal point: arial975 is 9.75 points.
constexpr FontDesign arial12{.face = Fonts::arial, .points = 12, .bold = true};
constexpr FontDesign arial975{.face = Fonts::arial, .points = 9.75, .bold = true};
constexpr FontDesign times975{.face = Fonts::timesNewRoman, .points = 9.75, .bold = true};
constexpr FontDesign times975Italic{
    .face = Fonts::timesNewRoman, .points = 9.75, .bold = true, .italic = true};
constexpr FontDesign times12{.face = Fonts::timesNewRoman, .points = 12, .bold = true};
constexpr FontDesign times24{.face = Fonts::timesNewRoman, .points = 24, .bold = true};

// The group numerals grow to fit their text: the substitute face is a few
// pixels wider than the boxes drawn for the original.
LabelDesign numeral(LabelDesign design)
{
    // The parameter is a copy, so name, text and place stay as the caller gave them and a font set
    // by the caller is overwritten.
    design.font = times975;
    design.sizedToText = true;
    return design;
}

// Expects '1' to '7', 'L' or 'A'. Other characters are not caught and end up in the arithmetic of
// the last line.
int rowTop(char row)
{
    // The letters have to be handled before the digit formula, which would put 'A' at 1995 + 420 *
    // 16 = 8715, below the 6630-twip box.
    if (row == 'L')
        return 5460;
    if (row == 'A')
        return 5880;
    // '1' counts as 0, so row '4' begins at 1995 + 420 * 3 = 3255 and row '7' at 4515.
    return 1995 + 420 * (row - '1');
}

}

TwipsRect tilePlace(const ElementRecord &record)
{
    // Astatine's tile is 30 twips narrower because the design draws it so: its
    // right border stops short of radon's, and the two tiles share no line.
    const bool astatine = record.numberText() == QLatin1String("85");
    // Column 17 starts at 1260 + 420 * 16 = 7980. A 435-twip tile there would end at 8415, 15
    // twips into column 18, which starts at 8400; with 405 it ends at 8385, 15 twips short.
    return {1260 + 420 * (record.column - 1), rowTop(record.row), astatine ? 405 : 435, 435};
}

const char *tileName(const ElementRecord &record)
{
    // The number decides here because these two elements share one symbol, which would give both
    // tiles the same name.
    if (record.numberText() == QLatin1String("110"))
        return "ett";
    if (record.numberText() == QLatin1String("111"))
        return "två";
    return record.symbol;
}

// Label1 to Label30 in order; legend() continues the numbering.
std::vector<LabelDesign> staticLabels()
{
    // The period numbers stand 105 twips below the top of their row, such as "4" at 3255 + 105 =
    // 3360. Most group numerals stand 315 twips above the first tile of their column and 105 in
    // from its left edge: IIIB is at 2100 + 105 = 2205 across and 3255 - 315 = 2940 down.
    return {
        {.name = "Label1", .text = "Period", .place = {105, 3360, 750, 330}, .font = arial12},
        {.name = "Label2", .text = "1", .place = {1050, 2100, 120, 225}, .font = arial975},
        {.name = "Label3", .text = "2", .place = {1050, 2520, 120, 225}, .font = arial975},
        {.name = "Label4", .text = "3", .place = {1050, 2940, 120, 225}, .font = arial975},
        {.name = "Label5", .text = "4", .place = {1050, 3360, 120, 225}, .font = arial975},
        {.name = "Label6", .text = "5", .place = {1050, 3780, 120, 225}, .font = arial975},
        {.name = "Label7", .text = "6", .place = {1050, 4200, 120, 225}, .font = arial975},
        {.name = "Label8", .text = "7", .place = {1050, 4620, 120, 225}, .font = arial975},
        numeral({.name = "Label9", .text = "IA", .place = {1365, 1680, 225, 225}}),
        numeral({.name = "Label10", .text = "IIA", .place = {1785, 2100, 330, 225}}),
        numeral({.name = "Label11", .text = "IIIA", .place = {6300, 2100, 330, 225}}),
        numeral({.name = "Label12", .text = "IVA", .place = {6720, 2100, 330, 225}}),
        numeral({.name = "Label13", .text = "VA", .place = {7140, 2100, 330, 225}}),
        numeral({.name = "Label14", .text = "VIA", .place = {7560, 2100, 330, 225}}),
        numeral({.name = "Label15", .text = "VIIA", .place = {7980, 2100, 390, 225}}),
        numeral({.name = "Label16", .text = "VIIIA", .place = {8400, 1680, 450, 225}}),
        numeral({.name = "Label17", .text = "IIIB", .place = {2205, 2940, 315, 225}}),
        numeral({.name = "Label18", .text = "IVB", .place = {2625, 2940, 330, 225}}),
        numeral({.name = "Label19", .text = "VB", .place = {3045, 2940, 270, 225}}),
        numeral({.name = "Label20", .text = "VIB", .place = {3360, 2940, 330, 225}}),
        numeral({.name = "Label21", .text = "VIIB", .place = {3780, 2940, 390, 225}}),
        numeral({.name = "Label22", .text = "VIIIB", .place = {4620, 2835, 450, 225}}),
        numeral({.name = "Label23", .text = "IB", .place = {5565, 2940, 195, 225}}),
        numeral({.name = "Label24", .text = "IIB", .place = {5985, 2940, 255, 225}}),
        {.name = "Label25", .text = "Main-Group Elements", .place = {630, 1260, 2535, 330},
         .font = arial12},
        {.name = "Label26", .text = "Main-Group Elements", .place = {6300, 1260, 2535, 330},
         .font = arial12},
        {.name = "Label27", .text = "Transition Metals", .place = {3255, 2415, 2010, 330},
         .font = arial12},
        {.name = "Label28", .text = "Inner - Transition Metals", .place = {3885, 5040, 2850, 330},
         .font = arial12},
        {.name = "Label29", .text = "Lanthanides", .place = {1155, 5565, 1275, 330},
         .font = times12},
        {.name = "Label30", .text = "Actinides", .place = {1155, 5985, 960, 330}, .font = times12},
    };
}

// Colour, spoken name and caption text all derive from the element class, so a swatch and its
// caption agree only while both are given the same one.
std::vector<LabelDesign> legend()
{
    // A swatch is a bordered label in its class's colour, with no text of its
    // own: assistive tools call it by its class.
    const auto swatch = [](LabelDesign design, ElementClass elementClass) {
        design.background = colourOf(elementClass);
        design.border = true;
        design.accessibleName = colourNameOf(elementClass);
        return design;
    };
    // Sets text and font over whatever the caller passed; only name and place are taken from the
    // argument.
    const auto caption = [](LabelDesign design, ElementClass elementClass) {
        design.text = legendTextOf(elementClass);
        design.font = arial975;
        return design;
    };
    // The swatches are as large as a full tile and 630 twips apart. Each caption ends level with
    // its swatch's bottom edge: 1155 + 225 = 945 + 435 = 1380.
    return {
        swatch({.name = "Label31", .place = {9240, 945, 435, 435}}, ElementClass::Metal),
        caption({.name = "Label32", .place = {9765, 1155, 540, 225}}, ElementClass::Metal),
        swatch({.name = "Label33", .place = {9240, 1575, 435, 435}}, ElementClass::Metalloid),
        caption({.name = "Label34", .place = {9765, 1785, 960, 225}}, ElementClass::Metalloid),
        swatch({.name = "Label35", .place = {9240, 2205, 435, 435}}, ElementClass::Nonmetal),
        caption({.name = "Label36", .place = {9765, 2415, 960, 225}}, ElementClass::Nonmetal),
    };
}

// The number, symbol and mass share the centre line of Shape1 at 5467.5 twips, so widening one
// means moving its left edge by half as much. The name and state end at 3360 + 1275 = 4635, 90
// twips left of the shape.
InfoPanel infoPanel()
{
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    return {
        // Wider than designed by 30 twips on each side, so that the substitute
        // face's text is not cut at both ends.
        .nr = {.name = "nr", .text = "Atomic number", .place = {4800, 630, 1335, 330},
               .font = times975, .alignment = centred},
        .symbol = {.name = "symbol", .text = "--", .place = {5145, 945, 645, 645},
                   .font = times24, .alignment = centred, .background = Colours::panelGrey},
        .mass = {.name = "mass", .text = unselectedMassText, .place = {4830, 1575, 1275, 330},
                 .font = times975, .alignment = centred},
        .namn = {.name = "namn", .text = "Name", .place = {3360, 630, 1275, 225},
                 .font = times975Italic, .alignment = right},
        .state = {.name = "state", .text = "State at STP", .place = {3360, 945, 1275, 225},
                  .font = times975Italic, .alignment = right},
    };
}

// The buttons come back as named members, so a caller picks one by its role and not by its
// position.
ButtonColumn buttonColumn()
{
    // The 90-twip gaps around the sum box depend on text1Place: Add ends at 4110, the box runs
    // from 4200 to 4530, and Clear starts at 4620.
    return {
        .generalProperties = {.name = "Command4", .text = "General properties",
                              .place = {8925, 2940, 1800, 435}, .font = buttonFont},
        .addMasses = {.name = "Command1", .text = "Add atomic masses",
                      .place = {8925, 3675, 1800, 435}, .font = buttonFont},
        .clear = {.name = "Command3", .text = "Clear", .place = {8925, 4620, 1800, 435},
                  .font = buttonFont},
        .close = {.name = "Command2", .text = "Close", .place = {8925, 5880, 1800, 435},
                  .font = buttonFont},
    };
}

std::vector<LineSegment> separator()
{
    // 2520 is the left edge of column 4 (1260 + 420 * 3) and 4095 the top of row 6 (1995 + 420 *
    // 5). The line ends 15 twips above the bottom of row A's tiles, at 5880 + 435 = 6315.
    return {{.from = {2520, 4095}, .to = {2520, 6300}}};
}

}
