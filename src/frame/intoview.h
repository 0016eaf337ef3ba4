// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QMdiArea;

// The least step that brings `item` within `view`: none when it lies there
// already. An item wider or taller than the view needs only its left or top
// edge in view, where a figure's title bar and a control's beginning are.
QPoint stepIntoView(const QRect &item, const QRect &view);

// What the child area shows of its figures, in its viewport's coordinates,
// once it has shown or hidden its scroll bars for where the figures stand now.
QRect settledView(QMdiArea *area);
