// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/abouttext.h"

QStringList aboutLines()
{
    return {
        QStringLiteral("Orbalis:"),
        QString(),
        QStringLiteral("Version number: 0.1"),
        QStringLiteral("Last Updated: 1998-11-29"),
        QString(),
        QStringLiteral("Orbalis is free software: you may pass it on to others and change it "
                       "under the terms of the GNU General Public License as published by the "
                       "Free Software Foundation, version 3 of that licence or, at your choice, "
                       "any later version."),
        QStringLiteral("The program is shared in the hope that it helps, but it comes with no "
                       "warranty at all, not even the implied warranty that it is fit to sell or "
                       "fit for any particular purpose; the GNU General Public License gives the "
                       "details."),
        QString(),
        QStringLiteral("Questions, corrections and ideas are welcome:"),
        QString(),
        QStringLiteral("The Orbalis authors"),
        QStringLiteral("Project home: the Orbalis source repository"),
        QStringLiteral("Bug reports: the project's issue tracker"),
        QStringLiteral("Changes: patches through the project's issue tracker"),
        QString(),
        QStringLiteral("E-mail: orbalis@example.org"),
    };
}

QString aboutText()
{
    return aboutLines().join(QLatin1Char('\r'));
}
