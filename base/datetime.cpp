/*
 * Converts between calendar dates and TDateTime, a count of days from day 0 with the time of day
 * as the fraction, and between TDateTime and QDateTime in local time. TryEncodeDateTime and
 * DecodeDateTime mirror each other, including the sign rule for days before day 0. The QDateTime
 * functions and Now go through them and turn an invalid or out-of-range date into 0.
 */
#include "base/datetime.h"

#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 86400000;
// 30 December 1899, day 0 of TDateTime.
constexpr qint64 EpochJulianDay = 2415019;

} // namespace

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec, TDateTime &result)
{
    // Years outside 1 to 9999 fail even where QDate could hold them.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    // Days count from day 0: 31 December 1899 at 12:00 gives days 1 and time 0.5, so 1.5, while 29
    // December 1899 at 06:00 gives -1 - 0.25 = -1.25.
    const qint64 days = QDate(year, month, day).toJulianDay() - EpochJulianDay;
    const double time = double(((qint64(hour) * 60 + minute) * 60 + second) * 1000 + msec) / double(MsecsPerDay);
    // Before day 0 the time still counts forward from midnight, so it moves the
    // value away from zero.
    result = days < 0 ? double(days) - time : double(days) + time;
    return true;
}

TDateTimeParts DecodeDateTime(TDateTime value)
{
    // A NaN or infinity decodes as 0, day 0 at midnight.
    if (!std::isfinite(value))
        value = 0;
    const double whole = std::trunc(value);
    qint64 days = qint64(whole);
    // The fraction's absolute value is taken, so -1.25 splits into day -1 and 21600000 ms, 06:00
    // on 29 December 1899, matching the encoding.
    qint64 msecs = std::llround(std::fabs(value - whole) * double(MsecsPerDay));
    // 23:59:59.9999 rounds to the next midnight, which is the next calendar day
    // on either side of day 0.
    if (msecs >= MsecsPerDay) {
        msecs -= MsecsPerDay;
        ++days;
    }
    const QDate date = QDate::fromJulianDay(days + EpochJulianDay);
    TDateTimeParts parts{};
    parts.year = date.year();
    parts.month = date.month();
    parts.day = date.day();
    parts.hour = int(msecs / 3600000);
    parts.minute = int(msecs / 60000 % 60);
    parts.second = int(msecs / 1000 % 60);
    parts.msec = int(msecs % 1000);
    return parts;
}

TDateTime DateTimeFromQDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const QDateTime local = value.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    TDateTime result = 0;
    if (!TryEncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                           time.msec(), result))
        return 0;
    return result;
}

QDateTime QDateTimeFromDateTime(TDateTime value)
{
    const TDateTimeParts p = DecodeDateTime(value);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec), Qt::LocalTime);
}

TDateTime Now()
{
    return DateTimeFromQDateTime(QDateTime::currentDateTime());
}
