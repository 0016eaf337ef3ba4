#pragma once

#include "common/numbertext.h"

#include <QString>
#include <QStringView>

// How a pair of fields makes a list line. The first field is read as a
// general value: quoted, it is text; plain, it is a number (below), empty, or
// else text. The second is always text. Text or empty first values are joined
// to the second text as they stand; a number pairs with number text.

// A plain field of this form (optional sign, digits, optionally a point and
// more digits) is a number; the point is the file's, whatever the locale.
bool isPlainNumber(QStringView field);

// The line of a number paired with a second field: their sum as number text
// when the second reads as number text under `separators`, otherwise a
// TypeMismatch in `fileName`; a sum beyond the range of a double is an
// Overflow there.
QString numberPairLine(QStringView first, QStringView second, const NumberSeparators &separators,
                       const QString &fileName);
