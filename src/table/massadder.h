// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/numbertext.h"

#include <QString>

// One press of "Add atomic masses": the mass now shown plus the sum now shown,
// as the text of the new sum; while no element is selected, the mass label's
// designed text (TableDesign::mass) adds nothing. The sum is read back from its text every time,
// with the user's separators, which the window hands in; the mass is in the
// catalogue's own form whatever they are.
QString sumAfterAdding(const QString &massShown, const QString &sumShown,
                       const NumberSeparators &user);
