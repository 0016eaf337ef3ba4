// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/figurewindow.h"

#include "common/controls.h"
#include "common/designtext.h"
#include "common/pictures.h"

#include <QMdiSubWindow>

// Dresses a figure with its design's caption, icon and optional background, keeps the outer size
// in twips, and closes the figure through its frame where it has one.
FigureWindow::FigureWindow(const WindowDesign &design, const char *context, QWidget *parent)
    : QWidget(parent), m_outerSizeTwips(design.outerSizeTwips)
{
    setWindowTitle(designText(context, design.caption));
    setWindowIcon(pictureIcon(QString::fromUtf8(design.icon)));
    if (design.background)
        setBackground(this, *design.background);
}

void FigureWindow::closeFigure()
{
    // The cast gives null for a missing parent as well as one of another type, so a figure outside
    // a child window closes itself.
    if (auto *holder = qobject_cast<QMdiSubWindow *>(parentWidget()))
        holder->close();
    else
        close();
}
