// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The texts of the status strip's clock, in the user's regional formats.
QString clockDateText(const QDate &date, const QLocale &locale);
QString clockTimeText(const QTime &time, const QLocale &locale);

// The locale's long time format without its time-zone field.
QString longTimeFormatWithoutZone(const QLocale &locale);

// How long to wait so that the next tick falls just after the next whole second
// of the wall clock.
int millisecondsToNextTick(const QTime &now);
