// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/terminaltext.h"

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

}

QString terminalText(const QString &text)
{
    QString written;
    written.reserve(text.size());
    for (const QChar c : text) {
        // The code is padded to two hex digits, so a line feed (0x0a) comes out as \x0a and DEL as
        // \x7f.
        if (isControl(c.unicode()))
            written += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            written += c;
    }
    return written;
}
