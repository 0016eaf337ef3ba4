#pragma once

#include "common/figurewindow.h"

// Figure 2: the properties of free atoms, listed from the data file.
class fconfig : public FigureWindow
{
    Q_OBJECT
public:
    explicit fconfig(QWidget *parent = nullptr);
};
