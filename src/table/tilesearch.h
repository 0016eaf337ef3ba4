// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/catalogue.h"

#include <QString>
#include <limits>

// Finding a tile by typing: letters spell a symbol (case does not matter),
// digits an atomic number. Keys typed close together make one search; a pause
// starts a new one, and so does a key that leads nowhere after the others.
class TileSearch
{
public:
    static constexpr qint64 pauseMilliseconds = 1000;

    // The element the keys typed so far point to, or nullptr; `atMilliseconds`
    // is when the key came, on any steady clock.
    const ElementRecord *type(QChar key, qint64 atMilliseconds);

private:
    QString m_typed;
    qint64 m_lastKey = std::numeric_limits<qint64>::min() / 2;
};
