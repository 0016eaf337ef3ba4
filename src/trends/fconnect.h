#pragma once

#include "common/figurewindow.h"

// Figure 3: the general connections within periods and groups.
class fconnect : public FigureWindow
{
    Q_OBJECT
public:
    explicit fconnect(QWidget *parent = nullptr);
};
