#include "frame/statusstrip.h"

#include "common/controls.h"

namespace {

constexpr FontDesign boldSans{.face = Fonts::msSansSerif, .points = 8.25, .bold = true};

struct StripLabels
{
    LabelDesign credit;
    LabelDesign dateCaption;
    LabelDesign date;
    LabelDesign timeCaption;
    LabelDesign time;
};

// Some boxes are wider than designed, since the substitute face is wider than
// the original, and hold the widest date and time of the regional settings
// people use: the credit line grows to the left, keeping its right edge; the
// date moves 3 pixels off "Date:" and is 11 pixels wider, to hold "10 May 2026";
// "Time:" and the time move right with it, 15 pixels, so that a gap of at least
// 4 pixels stays before "Time:", and the time grows to the right to hold
// "10時00分00秒" and "12:58:58 PM" with 2 pixels to spare. The date and the
// time keep to the left of their boxes even when written right to left.
constexpr Qt::Alignment leftAbsolute = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
const StripLabels labels{
    .credit = {.name = "Label2", .text = QStringLiteral("the Orbalis authors, Dec 2026"),
               .place = {6525, 0, 2520, 225}, .font = boldSans},
    .dateCaption = {.name = "Label5", .text = QStringLiteral("Date:"),
                    .place = {9345, 0, 435, 225}, .font = boldSans},
    .date = {.name = "Label3", .place = {9810, 0, 1020, 225}, .alignment = leftAbsolute},
    .timeCaption = {.name = "Label6", .text = QStringLiteral("Time:"),
                    .place = {10830, 0, 540, 225}, .font = boldSans},
    .time = {.name = "Label4", .place = {11355, 0, 1080, 225}, .alignment = leftAbsolute},
};

}

StatusStrip::StatusStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedHeight(twipsToPixels(heightTwips));
    setBackground(this, Colours::panelGrey);
    // Made from left to right, so that the time's box lies over the end of "Time:".
    addLabel(this, labels.credit);
    addLabel(this, labels.dateCaption);
    m_date = addLabel(this, labels.date);
    addLabel(this, labels.timeCaption);
    m_time = addLabel(this, labels.time);
    addLine(this, "Line3", {{.from = {9240, 0}, .to = {9240, 315}}});
}
