/*
 * Converts dates between the locale's short text format, day counts and ISO week numbers.
 */
#include "controls/shortdates.h"

#include <QLocale>

namespace {

// Qt reads "yy" as 19xx; people mean the nearest century.
QDate WithinCenturyWindow(const QDate &date)
{
    // The year is moved into the hundred years that start at the pivot: with a pivot of 1975, a
    // read year of 1930 keeps 30, gives 1930 and, lying below the pivot, becomes 2030.
    const int pivot = QDate::currentDate().year() - 50;
    int year = pivot / 100 * 100 + date.year() % 100;
    if (year < pivot)
        year += 100;
    return QDate(year, date.month(), date.day());
}

} // namespace

bool TryShortTextToDate(const QString &text, QDate &date)
{
    const QLocale locale;
    const QString trimmed = text.trimmed();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Any short format without yyyy is treated as a two-digit-year format.
    const bool twoDigitYears = !format.contains(QLatin1String("yyyy"));
    QDate read = locale.toDate(trimmed, format);
    if (read.isValid() && twoDigitYears) {
        read = WithinCenturyWindow(read);
    } else if (!read.isValid() && twoDigitYears) {
        // Retried with yyyy in place of yy, so a year typed with all four digits is read and taken
        // as typed.
        QString fourDigits = format;
        fourDigits.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        read = locale.toDate(trimmed, fourDigits);
    }
    if (!read.isValid())
        return false;
    date = read;
    return true;
}

QString DateToShortText(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

double DateToDayCount(const QDate &date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

QDate IsoWeekMonday(int year, int week)
{
    // 4 January always lies in week 1; 28 December always in the last week.
    const QDate january4(year, 1, 4);
    const int weeks = QDate(year, 12, 28).weekNumber();
    if (week < 1 || week > weeks)
        return QDate();
    // Example: if 4 January falls on a Thursday (day 4), week 1 starts 1 - 4 = -3 days from it, on
    // 1 January, and week 3 starts fourteen days later.
    return january4.addDays(1 - january4.dayOfWeek() + 7 * (week - 1));
}
