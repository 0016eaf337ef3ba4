// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Supplies blank images, fonts at exact pixel sizes and text placed by its middle. The two public
// text functions measure the width to find the left edge, then share drawTextAt for the baseline.
QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The format has 24 bits and no alpha channel, so the saved picture has none either.
QImage opaqueImage(QSize size, QColor ground)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(ground);
    return image;
}

QFont pixelFont(const QString &family, int pixelSize, bool bold)
{
    // Qt would quietly substitute another face and change the pictures, so a missing one ends the
    // program.
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "make_pictures: the face \"%s\" is not installed\n",
                     qPrintable(family));
        std::exit(1);
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

static void drawTextAt(QPainter &painter, qreal left, qreal middle, const QString &text,
                       const QFont &font, QColor colour)
{
    const QFontMetricsF metrics(font);
    // Half the capital height below the middle centres capitals and digits: middle 16 and height
    // 12 put the baseline at 22. Rounding keeps the origin on whole pixels, for sharp hinted
    // glyphs.
    const QPointF origin(std::round(left), std::round(middle + metrics.capHeight() / 2));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(origin, text);
}

void drawTextCentred(QPainter &painter, QPointF centre, const QString &text, const QFont &font,
                     QColor colour)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    drawTextAt(painter, centre.x() - width / 2, centre.y(), text, font, colour);
}

void drawTextRightAligned(QPainter &painter, qreal right, qreal middle, const QString &text,
                          const QFont &font, QColor colour)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    drawTextAt(painter, right - width, middle, text, font, colour);
}
