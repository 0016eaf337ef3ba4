#include "common/figurewindow.h"

#include "common/accessibility.h"

#include <QMdiSubWindow>

FigureWindow::FigureWindow(const QString &caption, QSize outerSizeTwips, const QIcon &icon,
                           QWidget *parent)
    : QWidget(parent), m_outerSizeTwips(outerSizeTwips)
{
    setWindowTitle(caption);
    setWindowIcon(icon);
    installDecorationFreeInterfaces();
}

void FigureWindow::closeFigure()
{
    if (auto *holder = qobject_cast<QMdiSubWindow *>(parentWidget()))
        holder->close();
    else
        close();
}
