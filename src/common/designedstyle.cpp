// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/designedstyle.h"

#include "common/devicepixels.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

DesignedStyle::DesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DesignedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    // Item views ask for an item's focus frame with State_Item set.
    if (element == PE_FrameFocusRect && option->state.testFlag(State_Item)) {
        const QPalette::ColorRole role =
            option->state.testFlag(State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        DevicePixels device(*painter);
        device.outline(option->rect, 1, option->palette.color(role));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
