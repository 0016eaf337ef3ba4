#include "frame/aboutbox.h"

#include "frame/abouttext.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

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
    // A message offers only its close box, whatever the window manager makes of
    // a plain dialog, and its OK button is a word without a picture.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
