#include "atoms/fconfig.h"

fconfig::fconfig(QWidget *parent)
    : FigureWindow(QStringLiteral("Figure 2- Properties of Free Atoms"), {10185, 6945},
                   QIcon(QStringLiteral(":/icons/fconfig.png")), parent)
{
    setObjectName(QStringLiteral("fconfig"));
}
