// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/numbertext.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the number settings an input can choose, and a
// check that stops the run loudly, so that the fuzzer keeps the input.
namespace FuzzCheck {

inline const std::array<NumberSeparators, 5> &settings()
{
    static const std::array<NumberSeparators, 5> all{{
        {QStringLiteral(","), QString(QChar(0x00a0))}, // Swedish
        {QStringLiteral("."), QStringLiteral(",")},    // American English
        {QStringLiteral(","), QStringLiteral(".")},    // German
        {QStringLiteral(","), QString()},              // the catalogue's form
        {QStringLiteral("||"), QStringLiteral("|")},   // separators of more than one character
    }};
    return all;
}

inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

}
