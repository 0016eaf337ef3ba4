// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/fontdesign.h"

#include <QFont>
#include <QString>

namespace Fonts {
// Registers the substitutes of the designed faces, so that a machine that
// has the originals uses them and one without them the faces of the same
// metrics. Called once, by setUpApplication().
void registerSubstitutes();
}

QFont toQFont(const FontDesign &design);

// Finds and loads the face a design names for the scripts of `text`, so that a
// window showing that text later finds the face in Qt's font cache instead of
// asking fontconfig for it while the user waits.
void loadFontAhead(const FontDesign &design, const QString &text);
