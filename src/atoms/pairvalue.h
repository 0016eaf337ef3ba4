// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "atoms/textencoding.h"
#include "common/numbertext.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How a pair of fields makes a list line. The first field is read as a
// general value: quoted, it is text; plain, it is a number (below), empty, or
// else text. The second is always text. Text or empty first values are joined
// to the second text as they stand; a number pairs with number text.

// A plain field of this form (optional sign, digits, optionally a point and
// more digits) is a number; the point is the file's, whatever the locale.
// Its bytes are the file's, in which these characters are ASCII.
bool isPlainNumber(QByteArrayView field);

// The line of a plain number `first` paired with a second field of text
// `second`: their sum as number text when the second reads as number text
// under `separators`, otherwise a TypeMismatch in `fileName`; a sum beyond
// the range of a double is an Overflow there.
QString numberPairLine(QByteArrayView first, QStringView second, const NumberSeparators &separators,
                       const QString &fileName);

// The separators as single ASCII bytes, where they are that, for
// writeNumberPairLine.
struct AsciiSeparators
{
    char decimal = 0; // 0: not one ASCII byte, so no pair is written here
    char group = 0;   // 0: none, or a space (below)
    bool groupsWithSpace = false;

    static AsciiSeparators of(const NumberSeparators &separators);
};

// The longest line writeNumberPairLine writes.
constexpr qsizetype longestNumberPairLine = 40;

// The line numberPairLine gives, written in ASCII into `line`, for a second
// field in the file's bytes of a common form (blanks, a sign, at most 19
// significant digits, the separators, an exponent within a few hundred).
// Gives its length, or -1 for any other, and then numberPairLine gives the
// line. It never fails: a field it cannot read is left to numberPairLine too.
qsizetype writeNumberPairLine(QByteArrayView first, QByteArrayView second,
                              const AsciiSeparators &separators, TextEncoding encoding, char *line);
