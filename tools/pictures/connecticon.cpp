// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "painting.h"

namespace {

constexpr int designSize = 32;

// Hydrogen is a nonmetal: the table's light orange, a shade deeper for the border.
const QColor tile(255, 192, 128);
const QColor border(150, 80, 20);
const QColor ink(0, 0, 0);
// DejaVu is hinted for the screen and stays sharp at the icon's small sizes.
const QString face = QStringLiteral("DejaVu Sans");

}

// Text is placed in device pixels at each scale, so that it is hinted sharp.
QImage drawConnectIcon(int scale)
{
    const int pixels = designSize * scale;
    QImage image = opaqueImage({pixels, pixels}, border);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(scale, scale, pixels - 2 * scale, pixels - 2 * scale), tile);

    const QFont small = pixelFont(face, 7 * scale, true);
    const QFont large = pixelFont(face, 16 * scale, true);
    drawTextCentred(painter, {6.0 * scale, 6.5 * scale}, QStringLiteral("1"), small, ink);
    drawTextCentred(painter, {16.0 * scale, 16.0 * scale}, QStringLiteral("H"), large, ink);
    drawTextCentred(painter, {16.0 * scale, 26.5 * scale}, QStringLiteral("1.008"), small, ink);
    return image;
}
