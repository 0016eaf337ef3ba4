#include "table/ftable.h"

ftable::ftable(QWidget *parent)
    : FigureWindow(QStringLiteral("Figure 1 - Orbalis"), {11055, 6765},
                   QIcon(QStringLiteral(":/icons/ftable.png")), parent)
{
    setObjectName(QStringLiteral("ftable"));
}
