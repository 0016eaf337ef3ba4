// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

constexpr QSize designSize{37, 64};
// On pixel centres, so that the one-pixel axes are sharp.
constexpr QPointF nucleus{18.5, 31.5};

const QColor axis(64, 64, 64);
const QColor lobeEdge(72, 72, 72);
const QColor lobeLight(214, 214, 214);
const QColor lobeDark(120, 120, 120);

// The upper lobe: a drop that starts in a point at the nucleus and swells out
// to a round end; the lower lobe is its mirror image.
QPainterPath upperLobe()
{
    const double x = nucleus.x();
    const double y = nucleus.y();
    QPainterPath path;
    path.moveTo(x, y);
    path.cubicTo(x - 4, y - 6, x - 13, y - 13, x - 13, y - 21);
    path.cubicTo(x - 13, y - 29, x - 6, y - 30, x, y - 30);
    path.cubicTo(x + 6, y - 30, x + 13, y - 29, x + 13, y - 21);
    path.cubicTo(x + 13, y - 13, x + 4, y - 6, x, y);
    return path;
}

void drawAxes(QPainter &painter)
{
    painter.setPen(QPen(axis, 1));
    painter.drawLine(QPointF(nucleus.x(), 0.5), QPointF(nucleus.x(), designSize.height() - 0.5));
    painter.drawLine(QPointF(0.5, nucleus.y()), QPointF(designSize.width() - 0.5, nucleus.y()));
}

void drawLobe(QPainter &painter, const QPainterPath &lobe, double roundEnd)
{
    QLinearGradient shade(nucleus.x() - 10, roundEnd, nucleus.x() + 10, nucleus.y());
    shade.setColorAt(0, lobeLight);
    shade.setColorAt(1, lobeDark);
    painter.setPen(QPen(lobeEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(lobe);
}

}

QImage drawConfigIcon(int scale)
{
    QImage image = transparentImage(designSize * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    drawAxes(painter);
    const QPainterPath upper = upperLobe();
    QTransform mirror;
    mirror.translate(0, 2 * nucleus.y());
    mirror.scale(1, -1);
    drawLobe(painter, upper, nucleus.y() - 30);
    drawLobe(painter, mirror.map(upper), nucleus.y() + 30);
    // The axes show through the lobes, faintly.
    painter.setOpacity(0.35);
    drawAxes(painter);
    return image;
}
