// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <array>

// A line of the listing as a screen reader should read it. On the screen a
// line is padded with blanks into the columns under the headings; read out,
// it is words without meaning ("Lithium Li 3 6,941 128 [He] 2s1", "2s1"
// spoken "two z one"). Read this way, each word belongs to the heading under
// which it starts, and is said after that heading's words: "Lithium, symbol
// Li, atomic number 3, relative atomic mass 6.941, atomic radius 128
// picometres, electron configuration helium core, 2 s 1".
struct SpokenColumns
{
    static constexpr std::size_t count = 6;
    // The character where each column after the first begins, in order.
    std::array<qsizetype, count - 1> starts{};
    // The user's decimal sign, for numbers with a fraction.
    QString decimal;
};

// Longer lines are left to be read as they stand: a line made for the
// listing has fewer than 80 characters.
constexpr qsizetype longestSpokenLine = 1024;

QString spokenLine(QStringView line, const SpokenColumns &columns);
