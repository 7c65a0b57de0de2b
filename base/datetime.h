#pragma once

#include <QDateTime>

// The class library's date-time: days since 30 December 1899 as a double,
// the time of day as the fraction. 0 means "no date" throughout the system.
using TDateTime = double;

TDateTime DateTimeFromQDateTime(const QDateTime &value);
QDateTime QDateTimeFromDateTime(TDateTime value);
// Fails (returns false) for an impossible date or time.
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec, TDateTime &result);
struct TDateTimeParts
{
    int year, month, day, hour, minute, second, msec;
};
TDateTimeParts DecodeDateTime(TDateTime value);
TDateTime Now();
