// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "painting.h"

#include <QBuffer>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

// Draws a test tube and a flask with bubbles, once as a raster image of any size and once as an
// SVG. Both entry points hand a painter to paintFrameIcon, which works in a square of 32 units;
// the raster one scales the painter first, and the SVG one sets the same square as its view box.
// Layers go from back to front: glass and liquid, then bubbles, then outlines and lips.
constexpr double designSize = 32;

// Slightly see-through, so what lies behind the glass still shows a little.
const QColor glass(234, 244, 255, 210);
const QColor glassEdge(38, 52, 68);
const QColor liquid(46, 158, 58);
const QColor bubble(170, 238, 120);
const QColor bubbleEdge(24, 110, 36);

QPainterPath testTube()
{
    QPainterPath path;
    path.moveTo(4.5, 4.5);
    path.lineTo(4.5, 24);
    // The arc starts at the left of its circle and sweeps half a turn through the bottom, which
    // lies at y 28.5, to end on the right wall at x 12.5.
    path.arcTo(QRectF(4.5, 20.5, 8, 8), 180, 180);
    path.lineTo(12.5, 4.5);
    path.closeSubpath();
    return path;
}

QPainterPath flask()
{
    QPainterPath path;
    path.moveTo(19.5, 4.5);
    path.lineTo(19.5, 13);
    path.lineTo(13.5, 25.5);
    // The curve rounds the corner of the base. The flask is symmetrical about x 21.5, so a point
    // moved on one side needs its partner moved too: 13.5 pairs with 29.5, and 12 with 31.
    path.quadTo(12, 29.5, 16, 29.5);
    path.lineTo(27, 29.5);
    path.quadTo(31, 29.5, 29.5, 25.5);
    path.lineTo(23.5, 13);
    path.lineTo(23.5, 4.5);
    path.closeSubpath();
    return path;
}

// The liquid as the part of the vessel below its surface, not as a clipped
// fill, so that the SVG, which keeps no clip, draws it the same.
void fillLiquid(QPainter &painter, const QPainterPath &vessel, double surface)
{
    QPainterPath below;
    below.addRect(QRectF(0, surface, designSize, designSize - surface));
    painter.setPen(Qt::NoPen);
    painter.setBrush(liquid);
    painter.drawPath(vessel.intersected(below));
}

void drawBubbles(QPainter &painter, std::initializer_list<QPointF> centres, double radius)
{
    painter.setPen(QPen(bubbleEdge, 0.8));
    painter.setBrush(bubble);
    for (QPointF centre : centres)
        painter.drawEllipse(centre, radius, radius);
}

void drawVessel(QPainter &painter, const QPainterPath &vessel, double surface)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawPath(vessel);
    fillLiquid(painter, vessel, surface);
}

void drawOutline(QPainter &painter, const QPainterPath &vessel, QRectF lip)
{
    painter.setPen(QPen(glassEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(vessel);
    painter.setBrush(glass);
    painter.drawRoundedRect(lip, 1, 1);
}

void paintFrameIcon(QPainter &painter)
{
    const QPainterPath tube = testTube();
    const QPainterPath conical = flask();
    drawVessel(painter, tube, 16);
    drawVessel(painter, conical, 20);
    // Bubbles on whole pixels keep their round shape at 32 pixels.
    drawBubbles(painter, {{9, 24}, {7, 19}, {10, 13}, {8, 8}}, 2);
    // The upper two sit on the flask's axis, where a width of 4 just fills the neck from 19.5 to
    // 23.5.
    drawBubbles(painter, {{18, 26}, {25, 25}, {22, 22}, {21.5, 16}, {21.5, 9}}, 2);
    // Outlines come last so that the bubbles do not cover them. The lip's lower edge, 2.5 plus 2,
    // meets the top of the vessel at 4.5.
    drawOutline(painter, tube, {3.5, 2.5, 10, 2});
    drawOutline(painter, conical, {18.5, 2.5, 6, 2});
}

}

QImage drawFrameIcon(int pixels)
{
    QImage image = transparentImage({pixels, pixels});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // designSize is a double, so 16 pixels give a factor of 0.5 and not an integer 0.
    painter.scale(pixels / designSize, pixels / designSize);
    paintFrameIcon(painter);
    return image;
}

QByteArray drawFrameIconSvg()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(int(designSize), int(designSize)));
    generator.setViewBox(QRectF(0, 0, designSize, designSize));
    generator.setTitle(QStringLiteral("Orbalis"));
    generator.setDescription(QStringLiteral("A test tube and a flask with green bubbles"));
    QPainter painter(&generator);
    paintFrameIcon(painter);
    // The generator completes the document when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return svg.data();
}
