// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "painting.h"

#include <QPainterPath>

namespace {

// Side of the square grid the shapes below are measured in; at scale 2 the image is 64 by 64
// pixels.
constexpr double designSize = 32;

const QColor ground(255, 255, 255);
const QColor glass(232, 242, 252);
const QColor glassEdge(38, 52, 68);
const QColor blueLiquid(58, 123, 213);
const QColor redLiquid(214, 74, 44);

// A beaker with a spout and three graduation marks.
QPainterPath beaker()
{
    // Coordinates ending in .5 centre the one-unit outline on whole pixels at scale 1. The path
    // stays open between its ends, so no line is drawn across the mouth.
    QPainterPath path;
    path.moveTo(2.5, 10.5);
    path.lineTo(4.5, 12.5);
    path.lineTo(4.5, 28.5);
    path.lineTo(16.5, 28.5);
    path.lineTo(16.5, 10.5);
    return path;
}

// A round-bottomed flask with a long neck.
QPainterPath roundFlask()
{
    QPainterPath bulb;
    bulb.addEllipse(QPointF(23.5, 22), 7, 7);
    QPainterPath neck;
    neck.addRect(QRectF(21.5, 4.5, 4, 13));
    // Uniting the shapes removes the edges inside the join, which would otherwise be stroked
    // across the glass.
    return bulb.united(neck);
}

void drawFilled(QPainter &painter, const QPainterPath &vessel, double surface, QColor liquid)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    QPainterPath closed = vessel;
    closed.closeSubpath();
    painter.drawPath(closed);
    // The clip must be gone before the outline is drawn, or the outer half of its stroke would be
    // cut off.
    painter.save();
    painter.setClipPath(closed);
    painter.fillRect(QRectF(0, surface, designSize, designSize - surface), liquid);
    painter.restore();
    // This pen and the empty brush stay set on return; the flask's rim and the beaker's marks are
    // drawn with them.
    painter.setPen(QPen(glassEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(vessel);
}

}

QImage drawTableIcon(int scale)
{
    const int pixels = int(designSize) * scale;
    QImage image = opaqueImage({pixels, pixels}, ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    drawFilled(painter, roundFlask(), 21, redLiquid);
    painter.drawRoundedRect(QRectF(20.5, 2.5, 6, 2), 1, 1);
    drawFilled(painter, beaker(), 18, blueLiquid);
    for (double y : {16.5, 20.5, 24.5})
        painter.drawLine(QPointF(4.5, y), QPointF(8, y));
    return image;
}
