#pragma once

#include "common/numbertext.h"

#include <QString>

// What the mass label shows while no element has been selected.
constexpr const char *unselectedMassText = "Atomic mass";

// One press of "Add atomic masses": the mass now shown plus the sum now shown,
// as the text of the new sum. The sum is read back from its text every time,
// with the user's separators, which the window hands in; the mass is in the
// catalogue's own form whatever they are.
QString sumAfterAdding(const QString &massShown, const QString &sumShown,
                       const NumberSeparators &user);
