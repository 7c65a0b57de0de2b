#pragma once

#include <QDate>
#include <QString>

// Dates as the user types and reads them: in the short date format of the
// user's locale (QLocale()).

// Reads Text in the short date format; four-digit years are taken where the
// format has two, and two-digit years fall within fifty years of today.
bool TryShortTextToDate(const QString &text, QDate &date);
QString DateToShortText(const QDate &date);

// The date-time day count of Date (days since 30 December 1899).
double DateToDayCount(const QDate &date);

// The Monday of ISO 8601 week Week of Year; a null date when Year has no
// such week (week 0, or week 53 of a 52-week year).
QDate IsoWeekMonday(int year, int week);
