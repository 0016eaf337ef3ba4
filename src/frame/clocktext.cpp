// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/clocktext.h"

QString clockDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString clockTimeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

namespace {

bool closes(QChar opening, QChar closing)
{
    static const QString pairs = QStringLiteral("()[]{}\uff08\uff09");
    const int at = pairs.indexOf(opening);
    return at >= 0 && at % 2 == 0 && pairs.at(at + 1) == closing;
}

}

// The zone is a field of the format, a run of 't' outside quotes, such as "t"
// in "HH:mm:ss t" or "(t)" in Persian's "H:mm:ss (t)": the field goes, with
// the brackets right around it and the blank that set it apart.
QString longTimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            result += c;
            continue;
        }
        int end = i;
        while (end < format.size() && format.at(end) == QLatin1Char('t'))
            ++end;
        if (!result.isEmpty() && end < format.size() && closes(result.back(), format.at(end))) {
            result.chop(1);
            ++end;
        }
        if (!result.isEmpty() && result.back().isSpace())
            result.chop(1);
        else if (end < format.size() && format.at(end).isSpace())
            ++end;
        i = end - 1;
    }
    return result;
}

int millisecondsToNextTick(const QTime &now)
{
    // A few milliseconds past the second, so that the tick never lands just
    // before it and shows the old second again.
    constexpr int lateBy = 5;
    return 1000 - now.msec() + lateBy;
}
