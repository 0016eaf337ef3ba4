// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

// The face a designed family name is drawn in on this machine: the designed
// face where it is installed, else the first of its substitutes that is.
// Windows may name either; what they show must be this face.
inline QString faceDrawnFor(const QString &designed)
{
    return QFontInfo(QFont(designed)).family();
}

inline QString faceDrawnIn(const QFont &font)
{
    return QFontInfo(font).family();
}
