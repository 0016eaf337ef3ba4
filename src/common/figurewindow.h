// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/design.h"

#include <QSize>
#include <QWidget>

// What the three figures have in common: a caption, an icon and a fixed outer
// size in twips, title bar and border included, as their designs give them.
// The frame wraps each figure in a fixed-size child window of its child area.
class FigureWindow : public QWidget
{
    Q_OBJECT
public:
    // `context` is the one the window's design marks its texts in.
    FigureWindow(const WindowDesign &design, const char *context, QWidget *parent = nullptr);

    QSize outerSizeInTwips() const { return m_outerSizeTwips; }

public slots:
    // Closes the child window that holds this figure, which destroys both.
    void closeFigure();

private:
    QSize m_outerSizeTwips;
};
