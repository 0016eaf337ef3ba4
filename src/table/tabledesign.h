// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/design.h"
#include "elements/catalogue.h"
#include "elements/elementtexts.h"

#include <array>
#include <span>

// Figure 1's design: the window, its group box, and in twips from the box's
// corner the info panel, the labels, the legend, the tiles, the separator,
// the sum box and the column of buttons.
namespace TableDesign {

// The context the design's texts are marked in, and looked up in by the
// window (designText()).
inline constexpr const char *context = "Figure1";

inline constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTop;

// A label of text in one of Arial's or Times's sizes.
constexpr LabelDesign text(const char *name, const char *text, TwipsRect place, FontDesign font)
{
    return {.name = name, .text = text, .place = place, .font = font};
}

// A text of the info panel. What it shows before any element is selected is
// what a screen reader says it is, after whatever it shows.
constexpr LabelDesign panelText(const char *name, const char *text, TwipsRect place,
                                FontDesign font, Qt::Alignment alignment)
{
    return {.name = name,
            .text = text,
            .place = place,
            .font = font,
            .alignment = alignment,
            .accessibleDescription = text};
}

// The group numerals grow to fit their text: the substitute face is a few
// pixels wider than the boxes drawn for the original.
constexpr LabelDesign numeral(const char *name, const char *text, TwipsRect place)
{
    return {.name = name,
            .text = text,
            .place = place,
            .font = Fonts::times975Bold,
            .sizedToText = true};
}

// A swatch is a bordered label in its class's colour, with no text of its own:
// assistive tools call it by its class. Its caption stands beside it.
constexpr LabelDesign swatch(const char *name, TwipsRect place, ElementClass elementClass)
{
    return {.name = name,
            .place = place,
            .background = colourOf(elementClass),
            .border = true,
            .accessibleName = colourNameOf(elementClass)};
}

constexpr LabelDesign caption(const char *name, TwipsRect place, ElementClass elementClass)
{
    return text(name, legendTextOf(elementClass), place, Fonts::arial975Bold);
}

inline constexpr WindowDesign window{.caption = QT_TRANSLATE_NOOP("Figure1", "Figure 1 - Orbalis"),
                                     .outerSizeTwips = {11055, 6765},
                                     .icon = ":/icons/ftable.png",
                                     .background = Colours::panelGrey};

inline constexpr GroupDesign frame1{.name = "Frame1",
                                    .caption = QT_TRANSLATE_NOOP("Figure1", "Orbalis"),
                                    .place = {105, 0, 10935, 6630},
                                    .font = Fonts::times18Bold,
                                    .background = Colours::panelGrey,
                                    .captionColour = Colours::navy};

// The info panel: Shape1 beneath the five labels, shown with their initial
// texts. The number is wider than designed by 30 twips on each side, so that
// the substitute face's text is not cut at both ends.
inline constexpr ShapeDesign shape1{.name = "Shape1",
                                    .place = {4725, 525, 1485, 1485},
                                    .fill = Colours::panelGrey,
                                    .accessibleName = QT_TRANSLATE_NOOP("Figure1", "Info panel")};
inline constexpr LabelDesign nr = panelText("nr", QT_TRANSLATE_NOOP("Figure1", "Atomic number"),
                                            {4800, 630, 1335, 330}, Fonts::times975Bold, centred);
inline constexpr LabelDesign symbol{
    .name = "symbol",
    .text = "--",
    .place = {5145, 945, 645, 645},
    .font = Fonts::times24Bold,
    .alignment = centred,
    .background = Colours::panelGrey,
    .accessibleDescription = QT_TRANSLATE_NOOP("Figure1", "Symbol")};
inline constexpr LabelDesign mass = panelText("mass", QT_TRANSLATE_NOOP("Figure1", "Atomic mass"),
                                              {4830, 1575, 1275, 330}, Fonts::times975Bold,
                                              centred);
inline constexpr LabelDesign namn = panelText("namn", QT_TRANSLATE_NOOP("Figure1", "Name"),
                                              {3360, 630, 1275, 225}, Fonts::times975BoldItalic,
                                              rightAligned);
inline constexpr LabelDesign state = panelText(
    "state", QT_TRANSLATE_NOOP("Figure1", "State at STP"), {3360, 945, 1275, 225},
    Fonts::times975BoldItalic, rightAligned);

// The labels no event changes, kind by kind; fixedLabels holds them all in
// the order they are made, Label1 to Label36.
inline constexpr LabelDesign period = text("Label1", QT_TRANSLATE_NOOP("Figure1", "Period"),
                                           {105, 3360, 750, 330}, Fonts::arial12Bold);

inline constexpr std::array<LabelDesign, 7> periodNumbers{{
    text("Label2", "1", {1050, 2100, 120, 225}, Fonts::arial975Bold),
    text("Label3", "2", {1050, 2520, 120, 225}, Fonts::arial975Bold),
    text("Label4", "3", {1050, 2940, 120, 225}, Fonts::arial975Bold),
    text("Label5", "4", {1050, 3360, 120, 225}, Fonts::arial975Bold),
    text("Label6", "5", {1050, 3780, 120, 225}, Fonts::arial975Bold),
    text("Label7", "6", {1050, 4200, 120, 225}, Fonts::arial975Bold),
    text("Label8", "7", {1050, 4620, 120, 225}, Fonts::arial975Bold),
}};

inline constexpr std::array<LabelDesign, 16> groupNumerals{{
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
}};

// Over the main groups, and over the transition metals and the two series;
// then the names of the series beside rows L and A, in that order.
inline constexpr std::array<LabelDesign, 2> mainGroupCaptions{{
    text("Label25", QT_TRANSLATE_NOOP("Figure1", "Main-Group Elements"), {630, 1260, 2535, 330},
         Fonts::arial12Bold),
    text("Label26", QT_TRANSLATE_NOOP("Figure1", "Main-Group Elements"), {6300, 1260, 2535, 330},
         Fonts::arial12Bold),
}};
inline constexpr std::array<LabelDesign, 2> transitionCaptions{{
    text("Label27", QT_TRANSLATE_NOOP("Figure1", "Transition Metals"), {3255, 2415, 2010, 330},
         Fonts::arial12Bold),
    text("Label28", QT_TRANSLATE_NOOP("Figure1", "Inner - Transition Metals"),
         {3885, 5040, 2850, 330}, Fonts::arial12Bold),
}};
inline constexpr std::array<LabelDesign, 2> seriesNames{{
    text("Label29", QT_TRANSLATE_NOOP("Figure1", "Lanthanides"), {1155, 5565, 1275, 330},
         Fonts::times12Bold),
    text("Label30", QT_TRANSLATE_NOOP("Figure1", "Actinides"), {1155, 5985, 960, 330},
         Fonts::times12Bold),
}};

inline constexpr std::array<LabelDesign, 6> legend{{
    swatch("Label31", {9240, 945, 435, 435}, ElementClass::Metal),
    caption("Label32", {9765, 1155, 540, 225}, ElementClass::Metal),
    swatch("Label33", {9240, 1575, 435, 435}, ElementClass::Metalloid),
    caption("Label34", {9765, 1785, 960, 225}, ElementClass::Metalloid),
    swatch("Label35", {9240, 2205, 435, 435}, ElementClass::Nonmetal),
    caption("Label36", {9765, 2415, 960, 225}, ElementClass::Nonmetal),
}};

inline constexpr std::array<std::span<const LabelDesign>, 7> fixedLabels{{{&period, 1},
                                                                          periodNumbers,
                                                                          groupNumerals,
                                                                          mainGroupCaptions,
                                                                          transitionCaptions,
                                                                          seriesNames,
                                                                          legend}};

// Where the tiles of a row begin, and those of a column (1 to 18): the periods
// on a 420-twip pitch down, the two series below them after a gap, and the
// columns on the same pitch across.
constexpr int rowTop(TableRow row)
{
    switch (row) {
    case TableRow::Lanthanides:
        return 5460;
    case TableRow::Actinides:
        return 5880;
    default:
        return 1995 + 420 * (lineOf(row) - 1);
    }
}

constexpr int columnLeft(int column)
{
    return 1260 + 420 * (column - 1);
}

// A tile: named by its symbol (`ett` and `två` for 110 and 111), on the
// colour of its class, in its row and column.
LabelDesign tileOf(const ElementRecord &record);

// Down the left edge of hafnium's and rutherfordium's tiles and on past the
// two series.
inline constexpr LineDesign line1{
    .name = "Line1", .line = {{2520, 4095}, {2520, 6300}}, .widthPixels = 3};

// The column of buttons, from the top, with the sum box between Add and Clear.
inline constexpr ButtonDesign generalProperties{
    .name = "Command4",
    .text = QT_TRANSLATE_NOOP("Figure1", "General properties"),
    .place = {8925, 2940, 1800, 435}};
inline constexpr ButtonDesign addMasses{.name = "Command1",
                                        .text = QT_TRANSLATE_NOOP("Figure1", "Add atomic masses"),
                                        .place = {8925, 3675, 1800, 435}};
inline constexpr ControlDesign text1{
    .name = "Text1",
    .place = {8925, 4200, 1800, 330},
    .background = Rgb{255, 255, 255},
    .accessibleName = QT_TRANSLATE_NOOP("Figure1", "Sum of atomic masses")};
inline constexpr ButtonDesign clear{.name = "Command3",
                                    .text = QT_TRANSLATE_NOOP("Figure1", "Clear"),
                                    .place = {8925, 4620, 1800, 435}};
inline constexpr ButtonDesign close{.name = "Command2",
                                    .text = QT_TRANSLATE_NOOP("Figure1", "Close"),
                                    .place = {8925, 5880, 1800, 435}};

}
