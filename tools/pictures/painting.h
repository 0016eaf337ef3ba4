// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

// What every picture of the program is drawn with: a fresh image, fonts that
// must be the named installed face, and text placed on whole pixels.

QImage transparentImage(QSize size);
QImage opaqueImage(QSize size, QColor ground);

// A face that is installed here, at a size in pixels; the tool stops if the
// face is missing rather than drawing with whatever Qt would fall back to.
QFont pixelFont(const QString &family, int pixelSize, bool bold = false);

// Draws the text with the middle of its capitals at `centre`, its origin
// rounded to whole pixels so small text stays sharp.
void drawTextCentred(QPainter &painter, QPointF centre, const QString &text, const QFont &font,
                     QColor colour);

// As above, with the right end of the text at `right`.
void drawTextRightAligned(QPainter &painter, qreal right, qreal middle, const QString &text,
                          const QFont &font, QColor colour);
