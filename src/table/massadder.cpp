// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/massadder.h"

#include "table/tabledesign.h"

QString sumAfterAdding(const QString &massShown, const QString &sumShown,
                       const NumberSeparators &user)
{
    // The catalogue writes its masses with a decimal comma whatever the user's
    // settings; the sum box is the user's and follows them.
    const double addend = massShown == QLatin1String(TableDesign::mass.text)
        ? 0.0
        : toNumber(massShown, NumberSeparators::catalogue());
    const double previous = sumShown.isEmpty() ? 0.0 : toNumber(sumShown, user);
    return toNumberText(previous + addend, user);
}
