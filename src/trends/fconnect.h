// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/figurewindow.h"

// Figure 3: the general connections within periods and groups. Two trends, each
// a group box with the table picture, two arrows and a sentence; nothing to click,
// but the pictures and sentences are stops of the Tab chain, to be read.
class fconnect : public FigureWindow
{
    Q_OBJECT
public:
    explicit fconnect(QWidget *parent = nullptr);
};
