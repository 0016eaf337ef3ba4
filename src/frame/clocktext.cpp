#include "frame/clocktext.h"

QString clockDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString clockTimeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

QString longTimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

int millisecondsToNextTick(const QTime &now)
{
    // A few milliseconds past the second, so that the tick never lands just
    // before it and shows the old second again.
    constexpr int lateBy = 5;
    return 1000 - now.msec() + lateBy;
}
