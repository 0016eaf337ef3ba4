// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/abouttext.h"

#include <QCoreApplication>

// Builds the About message in two steps: aboutLines() looks its texts up in the "About"
// translation context and lists them, and aboutText() makes one string of that list.
QStringList aboutLines()
{
    // The literals are the lookup keys, so rewording one here loses its translation until the
    // catalogue follows. The lookup runs on each call and sees only translators installed by then.
    return {
        QCoreApplication::translate("About", "Orbalis:"),
        QString(),
        QCoreApplication::translate("About", "Version number: 0.1"),
        QCoreApplication::translate("About", "Last Updated: 1998-11-29"),
        QString(),
        QCoreApplication::translate(
            "About",
            "Orbalis is free software: you may pass it on to others and change it "
            "under the terms of the GNU General Public License as published by the "
            "Free Software Foundation, version 3 of that licence or, at your choice, "
            "any later version."),
        QCoreApplication::translate(
            "About",
            "The program is shared in the hope that it helps, but it comes with no "
            "warranty at all, not even the implied warranty that it is fit to sell or "
            "fit for any particular purpose; the GNU General Public License gives the "
            "details."),
        QString(),
        QCoreApplication::translate("About", "Questions, corrections and ideas are welcome:"),
        QString(),
        QCoreApplication::translate("About", "The Orbalis authors"),
        QCoreApplication::translate("About", "Project home: the Orbalis source repository"),
        QCoreApplication::translate("About", "Bug reports: the project's issue tracker"),
        QCoreApplication::translate("About",
                                    "Changes: patches through the project's issue tracker"),
        QString(),
        QCoreApplication::translate("About", "E-mail: orbalis@example.org"),
    };
}

QString aboutText()
{
    // The separator goes only between entries: sixteen lines get fifteen returns, none at the end,
    // and an empty entry leaves two in a row.
    return aboutLines().join(QLatin1Char('\r'));
}
