#include "frame/statusstrip.h"

#include "common/controls.h"

namespace {

constexpr FontSpec boldSans{Fonts::msSansSerif, 8.25, true, false};

// Two boxes are wider than designed, since the substitute face is wider than the
// original: the credit line grows to the left, keeping its right edge, and the
// time grows to the right, to hold a twelve-hour time such as "12:58:58 PM".
const LabelSpec labels[] = {
    {"Label2", QStringLiteral("the Orbalis authors, Dec 2026"), {6525, 0, 2520, 225}, boldSans},
    {"Label5", QStringLiteral("Date:"), {9345, 0, 435, 225}, boldSans},
    {"Label3", QString(), {9765, 0, 855, 225}, Fonts::defaultFont},
    {"Label6", QStringLiteral("Time:"), {10605, 0, 540, 225}, boldSans},
    {"Label4", QString(), {11130, 0, 1005, 225}, Fonts::defaultFont},
};

}

StatusStrip::StatusStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedHeight(twipsToPixels(heightTwips));
    setBackground(this, Colours::panelGrey);
    for (const LabelSpec &design : labels)
        addLabel(this, design);
    addLine(this, "Line3", {{{9240, 0}, {9240, 315}}});
    m_date = findChild<QLabel *>(QStringLiteral("Label3"));
    m_time = findChild<QLabel *>(QStringLiteral("Label4"));
}
