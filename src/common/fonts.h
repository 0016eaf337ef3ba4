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

// The face the machine has for a designed one: the designed face where it is
// installed, else the first of its substitutes that is, else the designed
// name as it stands. Resolved once for each face. A face Qt finds only
// through its substitutes costs a fontconfig fallback sort at every first use.
QString installedFace(const char *designed);
}

// The font of a design, in the face installed for its designed face.
QFont toQFont(const FontDesign &design);

// Finds and loads the face a design names for the scripts of `text`, so that a
// window showing that text later finds the face in Qt's font cache instead of
// asking fontconfig for it while the user waits.
void loadFontAhead(const FontDesign &design, const QString &text);
