#pragma once

#include "common/figurewindow.h"

// Figure 1: the periodic table.
class ftable : public FigureWindow
{
    Q_OBJECT
public:
    explicit ftable(QWidget *parent = nullptr);

signals:
    // "General properties": the frame opens Figure 3.
    void generalPropertiesRequested();
};
