// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/devicepixels.h"

#include <QPen>
#include <QTransform>
#include <algorithm>

DevicePixels::DevicePixels(QPainter &painter) : m_painter(painter)
{
    // A widget's painter only scales and moves: the device transform is the
    // scale factor and where the widget stands on the device.
    const QTransform device = painter.deviceTransform();
    m_scaleX = device.m11();
    m_scaleY = device.m22();
    m_offsetX = device.dx();
    m_offsetY = device.dy();
    painter.save();
    painter.setWorldTransform(device.inverted(), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels()
{
    m_painter.restore();
}

// Rounded as Qt rounds a widget's edges when it clips the widget's painting.
int DevicePixels::column(int logicalX) const
{
    return qRound(m_offsetX + logicalX * m_scaleX);
}

int DevicePixels::row(int logicalY) const
{
    return qRound(m_offsetY + logicalY * m_scaleY);
}

int DevicePixels::across(int logicalWidth) const
{
    return std::max(1, qRound(logicalWidth * std::min(m_scaleX, m_scaleY)));
}

QRect DevicePixels::deviceRect(const QRect &logical) const
{
    const int left = column(logical.x());
    const int top = row(logical.y());
    return {left, top, column(logical.x() + logical.width()) - left,
            row(logical.y() + logical.height()) - top};
}

void DevicePixels::outline(const QRect &box, int logicalWidth, const QColor &colour,
                           Qt::Edges sharedEdges)
{
    const QRect device = deviceRect(box);
    const int width = across(logicalWidth);
    // A free edge ends where the box ends on the device, so that no pixel of
    // the fill shows beyond it.
    const int right = sharedEdges.testFlag(Qt::RightEdge)
        ? column(box.x() + box.width() - logicalWidth)
        : std::max(device.left(), device.right() + 1 - width);
    const int bottom = sharedEdges.testFlag(Qt::BottomEdge)
        ? row(box.y() + box.height() - logicalWidth)
        : std::max(device.top(), device.bottom() + 1 - width);
    m_painter.fillRect(device.left(), device.top(), width, device.height(), colour);
    m_painter.fillRect(right, device.top(), width, device.height(), colour);
    m_painter.fillRect(device.left(), device.top(), device.width(), width, colour);
    m_painter.fillRect(device.left(), bottom, device.width(), width, colour);
}

void DevicePixels::fill(const QRect &logical, const QColor &colour)
{
    m_painter.fillRect(deviceRect(logical), colour);
}

QRect DevicePixels::band(QPoint p, int logicalWidth) const
{
    const int before = (logicalWidth - 1) / 2;
    const int width = across(logicalWidth);
    return {column(p.x() - before), row(p.y() - before), width, width};
}

void DevicePixels::line(QPoint from, QPoint to, int logicalWidth, const QColor &colour)
{
    const QRect first = band(from, logicalWidth);
    const QRect last = band(to, logicalWidth);
    if (from.x() == to.x() || from.y() == to.y()) {
        m_painter.fillRect(first.united(last), colour);
        return;
    }
    QPen pen(colour);
    pen.setWidth(first.width());
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(QRectF(first).center(), QRectF(last).center());
}
