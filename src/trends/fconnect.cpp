#include "trends/fconnect.h"

fconnect::fconnect(QWidget *parent)
    : FigureWindow(QStringLiteral("Figure 3 - General connections"), {4545, 6660},
                   QIcon(QStringLiteral(":/icons/fconnect.png")), parent)
{
    setObjectName(QStringLiteral("fconnect"));
}
