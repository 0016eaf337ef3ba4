// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// How the bytes of a data file are read as text. Which one is decided over
// the whole file: a file that is valid UTF-8 throughout is UTF-8; any other
// is in the Windows code page 1252, the one data files made on Windows were
// written in.
enum class TextEncoding { Utf8, Windows1252 };

// The number of bytes before the first one outside ASCII, which reads the same
// in both encodings.
qsizetype asciiPrefixLength(QByteArrayView bytes);

// Checks bytes, given in blocks of any size, for being valid UTF-8: no stray
// or missing continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF, no sequence cut off by the end.
class Utf8Validator
{
public:
    // False once anything invalid has been met.
    bool feed(QByteArrayView bytes);
    bool validAtEnd() const { return m_valid && m_needed == 0; }

private:
    bool m_valid = true;
    int m_needed = 0;
    uchar m_lowest = 0x80;
    uchar m_highest = 0xbf;
};

// The character a byte stands for in Windows-1252, as Qt's decoder (through
// ICU) reads it: every byte is one character there.
char16_t windows1252Character(uchar byte);
QString fromWindows1252(QByteArrayView bytes);
