#include "table/tablelayout.h"

#include "table/massadder.h"

namespace TableLayout {

namespace {

constexpr FontDesign arial12{Fonts::arial, 12, true, false};
constexpr FontDesign arial975{Fonts::arial, 9.75, true, false};
constexpr FontDesign times975{Fonts::timesNewRoman, 9.75, true, false};
constexpr FontDesign times975Italic{Fonts::timesNewRoman, 9.75, true, true};
constexpr FontDesign times12{Fonts::timesNewRoman, 12, true, false};
constexpr FontDesign times24{Fonts::timesNewRoman, 24, true, false};

// The group numerals grow to fit their text: the substitute face is a few
// pixels wider than the boxes drawn for the original.
LabelDesign numeral(const char *name, const char *text, TwipsRect place)
{
    LabelDesign design{name, QString::fromLatin1(text), place, times975};
    design.sizedToText = true;
    return design;
}

int rowTop(char row)
{
    if (row == 'L')
        return 5460;
    if (row == 'A')
        return 5880;
    return 1995 + 420 * (row - '1');
}

}

TwipsRect tilePlace(const ElementRecord &record)
{
    const bool astatine = record.numberText() == QLatin1String("85");
    return {1260 + 420 * (record.column - 1), rowTop(record.row), astatine ? 405 : 435, 435};
}

const char *tileName(const ElementRecord &record)
{
    if (record.numberText() == QLatin1String("110"))
        return "ett";
    if (record.numberText() == QLatin1String("111"))
        return "två";
    return record.symbol;
}

std::vector<LabelDesign> staticLabels()
{
    return {
        {"Label1", "Period", {105, 3360, 750, 330}, arial12},
        {"Label2", "1", {1050, 2100, 120, 225}, arial975},
        {"Label3", "2", {1050, 2520, 120, 225}, arial975},
        {"Label4", "3", {1050, 2940, 120, 225}, arial975},
        {"Label5", "4", {1050, 3360, 120, 225}, arial975},
        {"Label6", "5", {1050, 3780, 120, 225}, arial975},
        {"Label7", "6", {1050, 4200, 120, 225}, arial975},
        {"Label8", "7", {1050, 4620, 120, 225}, arial975},
        numeral("Label9", "IA", {1365, 1680, 225, 225}),
        numeral("Label10", "IIA", {1785, 2100, 330, 225}),
        numeral("Label11", "IIIA", {6300, 2100, 330, 225}),
        numeral("Label12", "IVA", {6720, 2100, 330, 225}),
        numeral("Label13", "VA", {7140, 2100, 330, 225}),
        numeral("Label14", "VIA", {7560, 2100, 330, 225}),
        numeral("Label15", "VIIA", {7980, 2100, 390, 225}),
        numeral("Label16", "VIIIA", {8400, 1680, 450, 225}),
        numeral("Label17", "IIIB", {2205, 2940, 315, 225}),
        numeral("Label18", "IVB", {2625, 2940, 330, 225}),
        numeral("Label19", "VB", {3045, 2940, 270, 225}),
        numeral("Label20", "VIB", {3360, 2940, 330, 225}),
        numeral("Label21", "VIIB", {3780, 2940, 390, 225}),
        numeral("Label22", "VIIIB", {4620, 2835, 450, 225}),
        numeral("Label23", "IB", {5565, 2940, 195, 225}),
        numeral("Label24", "IIB", {5985, 2940, 255, 225}),
        {"Label25", "Main-Group Elements", {630, 1260, 2535, 330}, arial12},
        {"Label26", "Main-Group Elements", {6300, 1260, 2535, 330}, arial12},
        {"Label27", "Transition Metals", {3255, 2415, 2010, 330}, arial12},
        {"Label28", "Inner - Transition Metals", {3885, 5040, 2850, 330}, arial12},
        {"Label29", "Lanthanides", {1155, 5565, 1275, 330}, times12},
        {"Label30", "Actinides", {1155, 5985, 960, 330}, times12},
    };
}

std::vector<LabelDesign> legend()
{
    const auto swatch = [](const char *name, int top, ElementClass elementClass) {
        LabelDesign design{name, QString(), {9240, top, 435, 435}};
        design.background = colourOf(elementClass);
        design.border = true;
        design.accessibleName = legendTextOf(elementClass) + QStringLiteral(" colour");
        return design;
    };
    const auto text = [](const char *name, int top, int width, ElementClass elementClass) {
        return LabelDesign{name, legendTextOf(elementClass), {9765, top, width, 225}, arial975};
    };
    return {
        swatch("Label31", 945, ElementClass::Metal),
        text("Label32", 1155, 540, ElementClass::Metal),
        swatch("Label33", 1575, ElementClass::Metalloid),
        text("Label34", 1785, 960, ElementClass::Metalloid),
        swatch("Label35", 2205, ElementClass::Nonmetal),
        text("Label36", 2415, 960, ElementClass::Nonmetal),
    };
}

LabelDesign nrLabel()
{
    // Wider than designed by 30 twips on each side, so that the substitute face's
    // text is not cut at both ends.
    return {"nr", "Atomic number", {4800, 630, 1335, 330}, times975, Qt::AlignHCenter | Qt::AlignTop};
}

LabelDesign symbolLabel()
{
    return {"symbol", "--", {5145, 945, 645, 645}, times24, Qt::AlignHCenter | Qt::AlignTop,
            Colours::panelGrey};
}

LabelDesign massLabel()
{
    return {"mass", unselectedMassText, {4830, 1575, 1275, 330}, times975,
            Qt::AlignHCenter | Qt::AlignTop};
}

LabelDesign namnLabel()
{
    return {"namn", "Name", {3360, 630, 1275, 225}, times975Italic, Qt::AlignRight | Qt::AlignTop};
}

LabelDesign stateLabel()
{
    return {"state", "State at STP", {3360, 945, 1275, 225}, times975Italic,
            Qt::AlignRight | Qt::AlignTop};
}

ButtonDesign command4()
{
    return {"Command4", "General properties", {8925, 2940, 1800, 435}, buttonFont};
}

ButtonDesign command1()
{
    return {"Command1", "Add atomic masses", {8925, 3675, 1800, 435}, buttonFont};
}

ButtonDesign command3()
{
    return {"Command3", "Clear", {8925, 4620, 1800, 435}, buttonFont};
}

ButtonDesign command2()
{
    return {"Command2", "Close", {8925, 5880, 1800, 435}, buttonFont};
}

std::vector<LineSegment> separator()
{
    return {{{2520, 4095}, {2520, 6300}}};
}

}
