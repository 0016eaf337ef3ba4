// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/textencoding.h"

#include <QStringDecoder>
#include <array>
#include <cstring>

// Tells whether bytes are UTF-8 and turns Windows-1252 bytes into text. The validator skips ASCII
// runs through asciiPrefixLength() and keeps its place inside a sequence between calls, so a
// character split over two blocks is checked as a whole. windows1252Character() looks a byte up in
// a table built at first use, and fromWindows1252() fills a string from it.
qsizetype asciiPrefixLength(QByteArrayView bytes)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // Eight bytes at a time: data files are mostly ASCII.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        // The mask holds the top bit of each of the eight bytes, so byte order does not matter;
        // the loop below finds which byte it was.
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < size && uchar(data[i]) < 0x80)
        ++i;
    return i;
}

// m_needed counts the continuation bytes still due, and m_lowest to m_highest is the range for the
// next one. E2 82 AC takes m_needed from 2 to 0. After a failure the loop no longer runs, so the
// result stays false.
bool Utf8Validator::feed(QByteArrayView bytes)
{
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    while (m_valid && i < size) {
        if (m_needed == 0) {
            i += asciiPrefixLength(bytes.sliced(i));
            if (i == size)
                break;
            const uchar lead = uchar(bytes[i++]);
            m_lowest = 0x80;
            m_highest = 0xbf;
            if (lead >= 0xc2 && lead <= 0xdf) {
                m_needed = 1;
            } else if (lead >= 0xe0 && lead <= 0xef) {
                m_needed = 2;
                if (lead == 0xe0)
                    m_lowest = 0xa0; // overlong below U+0800
                else if (lead == 0xed)
                    m_highest = 0x9f; // surrogates
            } else if (lead >= 0xf0 && lead <= 0xf4) {
                m_needed = 3;
                if (lead == 0xf0)
                    m_lowest = 0x90; // overlong below U+10000
                else if (lead == 0xf4)
                    m_highest = 0x8f; // past U+10FFFF
            } else {
                m_valid = false;
            }
        } else {
            const uchar next = uchar(bytes[i++]);
            if (next < m_lowest || next > m_highest) {
                m_valid = false;
            } else {
                --m_needed;
                // Only the byte right after the lead has a narrowed range; later ones take the
                // full 80 to BF.
                m_lowest = 0x80;
                m_highest = 0xbf;
            }
        }
    }
    return m_valid;
}

char16_t windows1252Character(uchar byte)
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        QStringDecoder decoder("Windows-1252", QStringDecoder::Flag::Stateless);
        for (int value = 0; value < 256; ++value) {
            const char one = char(value);
            const QString decoded = decoder(QByteArrayView(&one, 1));
            table[std::size_t(value)] = decoded.size() == 1 ? decoded.front().unicode() : u'\ufffd';
        }
        return table;
    }();
    return characters[byte];
}

QString fromWindows1252(QByteArrayView bytes)
{
    // One byte gives one UTF-16 unit, so the length is known beforehand and each unit is written
    // below.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = windows1252Character(uchar(bytes[i]));
    return text;
}
