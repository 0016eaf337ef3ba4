// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// Texts given to screen readers. A voice reads a number as a decimal only when
// it carries the decimal sign of the voice's language: an English voice makes
// "15,9994" a whole number in the thousands and reads "15.9994" as "fifteen
// point nine nine nine four". So a number with a fraction is given to them
// with the user's decimal sign, while the screen keeps the design's comma.

// `word` with the separator of its fraction written as `decimal` when it is a
// number with a fraction (an optional sign, digits, one comma or point,
// digits); any other word as it stands.
QString spokenDecimal(QStringView word, const QString &decimal);
