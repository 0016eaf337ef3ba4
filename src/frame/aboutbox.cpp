#include "frame/aboutbox.h"

#include "frame/abouttext.h"

#include <QMessageBox>

void showAboutMessage(QWidget *parent)
{
    // The text keeps its carriage returns; for display they become the line
    // feeds that the message box breaks lines at.
    QString shown = aboutText();
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Orbalis..."), shown, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("aboutMessage"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
