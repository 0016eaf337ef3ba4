// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/aboutbox.h"

#include "common/owntitlebar.h"
#include "frame/abouttext.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

void showAboutMessage(QWidget *parent)
{
    // One box at a time, whatever asks for it while it is up.
    static QPointer<QMessageBox> shownBox;
    if (shownBox && shownBox->isVisible()) {
        shownBox->raise();
        shownBox->activateWindow();
        return;
    }
    // The text keeps its carriage returns; for display they become the line
    // feeds that the message box breaks lines at.
    QString shown = aboutText();
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto *box = new QMessageBox(QMessageBox::NoIcon,
                                QCoreApplication::translate("About", "About Orbalis..."), shown,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("aboutMessage"));
    box->setTextFormat(Qt::PlainText);
    // Modal without a loop of its own, so that nothing waits on it when the
    // frame goes, and takes the box with it. Set before the title bar's window
    // flags, which setting the modality would reset.
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A message offers only its close box, and its OK button is a word
    // without a picture.
    OwnTitleBar::install(box);
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    shownBox = box;
    box->show();
}
