// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/colour.h"
#include "common/fontdesign.h"
#include "common/twips.h"

#include <QPoint>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <array>
#include <optional>

// The kinds of row every window's design is written in: one row a control,
// named as the design names it, placed in twips from the corner of what holds
// it. Texts are UTF-8. The windows make their controls from the rows (see
// controls.h), and the tool that draws the table picture reads the same rows.
// Every field has a default, so that a row names only the fields it sets.

// A figure window: its caption, its outer size with title bar and border, its
// icon and, where the design gives one, its background.
struct WindowDesign
{
    const char *caption = "";
    QSize outerSizeTwips{};
    const char *icon = "";
    std::optional<Rgb> background{};
};

// A group box with its caption; what it holds is placed from its own corner.
struct GroupDesign
{
    const char *name = "";
    const char *caption = "";
    TwipsRect place{};
    FontDesign font = Fonts::defaultFont;
    std::optional<Rgb> background{};
    std::optional<Rgb> captionColour{};
};

struct LabelDesign
{
    const char *name = "";
    const char *text = "";
    TwipsRect place{};
    FontDesign font = Fonts::defaultFont;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<Rgb> background{};
    bool border = false;
    bool wordWrap = false;
    // Grows to the right where the substitute face is wider than the designed box.
    bool sizedToText = false;
    // For a label without text, such as a swatch: what assistive tools call it.
    const char *accessibleName = "";
    // What assistive tools say the label's text is, after the text itself.
    const char *accessibleDescription = "";
};

// Every button of the designs has its text in bold.
struct ButtonDesign
{
    const char *name = "";
    const char *text = "";
    TwipsRect place{};
    FontDesign font = Fonts::msSansSerifBold;
};

// A straight line between two points in twips.
struct LineSegment
{
    QPoint from;
    QPoint to;
};

// A line as wide as asked in pixels, in the default line colour (black); an
// arrow adds the two strokes of its head.
struct LineDesign
{
    const char *name = "";
    LineSegment line{};
    std::optional<std::array<LineSegment, 2>> head{};
    int widthPixels = 1;
};

// A filled rectangle with a thin black outline, beneath the controls on it.
struct ShapeDesign
{
    const char *name = "";
    TwipsRect place{};
    Rgb fill{};
    const char *accessibleName = "";
    // Only a background: assistive tools do not see it.
    bool decoration = false;
};

// One of the program's pictures, shown pixel for pixel in its place; `picture`
// names it among the resources without its scale or suffix ("pictures/table").
struct PictureDesign
{
    const char *name = "";
    TwipsRect place{};
    const char *picture = "";
    const char *accessibleName = "";
    const char *accessibleDescription = "";
};

// A control the window fills itself, such as the sum box or the list: where it
// stands, its font and colour, and what assistive tools call it.
struct ControlDesign
{
    const char *name = "";
    TwipsRect place{};
    FontDesign font = Fonts::defaultFont;
    std::optional<Rgb> background{};
    const char *accessibleName = "";
};
