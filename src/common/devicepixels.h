// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

// Lines and outlines on whole device pixels, at any scale factor.
//
// At a fractional scale factor (1.25, 1.75) a logical pixel is not a whole
// number of device pixels and a widget may begin part-way into one; Qt's pens
// then fall between device pixels, where a widget's fill covers its own
// outline or a line comes out a pixel thicker on one side than the other. A
// DevicePixels switches its painter to device pixels and places every line by
// one rule: a line n logical pixels wide whose first logical column (or row)
// is c covers round(n × scale) device pixels, from the device pixel where c
// begins. Two widgets drawing the same logical column, such as neighbouring
// tiles, so draw the very same device pixels.
class DevicePixels
{
public:
    // Draws in device pixels until destroyed, when the painter is as it was.
    explicit DevicePixels(QPainter &painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    // The device column and row where a logical column and row of the widget begin.
    int column(int logicalX) const;
    int row(int logicalY) const;
    // How many device pixels a line of this many logical pixels is: at least one.
    int across(int logicalWidth) const;
    // The device pixels of a logical rectangle, as Qt clips a widget to them.
    QRect deviceRect(const QRect &logical) const;

    // An outline of the given logical width just inside `box`. The left and top
    // edges are lines on the box's first column and row. A right or bottom edge
    // in `sharedEdges` is the first edge of a neighbour too, drawn on the same
    // pixels by both, even where they reach past this box; any other edge ends
    // where the box ends on the device, its whole width inside.
    void outline(const QRect &box, int logicalWidth, const QColor &colour,
                 Qt::Edges sharedEdges = {});
    void fill(const QRect &logical, const QColor &colour);

    // A straight line between two logical pixels, both included, as wide as
    // asked in logical pixels; a slanted one runs between the middles of its ends.
    void line(QPoint from, QPoint to, int logicalWidth, const QColor &colour);

private:
    // The device rectangle of a line of this logical width on logical pixel p:
    // a wider line spreads to both sides of p, an odd pixel after it.
    QRect band(QPoint p, int logicalWidth) const;

    QPainter &m_painter;
    qreal m_scaleX;
    qreal m_scaleY;
    qreal m_offsetX;
    qreal m_offsetY;
};
