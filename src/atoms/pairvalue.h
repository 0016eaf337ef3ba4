#pragma once

#include "common/numbertext.h"

#include <QString>

// A plain first field of this form (optional sign, digits, optionally a point
// and more digits) is a number; the point is the file's, whatever the locale.
bool isPlainNumber(const QString &field);

// The list line made from one pair of fields: the first read as a general value
// (quoted: text; plain number; empty; other plain: text), the second as text.
// A number pairs only with a second field that reads as number text under
// `separators`, giving their sum; otherwise it is a TypeMismatch in `fileName`.
QString combinePair(const QString &first, bool firstQuoted, const QString &second,
                    const NumberSeparators &separators, const QString &fileName);
