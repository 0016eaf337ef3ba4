// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// A text of a design in the user's language: the designs mark their texts
// with QT_TRANSLATE_NOOP under their window's context, and the code that
// shows or speaks them looks them up under the same one. With no translation
// installed it is the design's own UTF-8 text.
inline QString designText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}
