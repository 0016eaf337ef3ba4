#include "frame/aboutbox.h"

#include <QMessageBox>

void showAboutMessage(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Orbalis..."), QStringLiteral("Orbalis:"),
                    QMessageBox::Ok, parent);
    box.exec();
}
