// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/figurewindow.h"

class QGroupBox;
class List1;
class QListView;

// Figure 2: the properties of free atoms, listed from the data file under
// fixed headings. The list is read once, when the window is made; a failure
// while reading leaves the constructor and takes the program-wide path.
class fconfig : public FigureWindow
{
    Q_OBJECT
public:
    explicit fconfig(QWidget *parent = nullptr);

    QListView *list() const;

private:
    void createHeadings();
    void createList();
    void fillList();

    QGroupBox *m_frame;
    List1 *m_list = nullptr;
};
