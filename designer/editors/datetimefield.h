#pragma once

#include <QString>

#include "base/datetime.h"

class QLineEdit;

// Date-time fields of the editors (the expiry of the action elements): the
// user types the date in the locale's short date format, optionally followed
// by a time of day, and reads it back as the short date and " hh:mm".

// Reads Text as such a date and time; a date alone is midnight. False when
// it is no date or no time of day.
bool TryFieldTextToDateTime(const QString &text, TDateTime &value);
// The short date of Value and its time as hours and minutes, 24-hour.
QString DateTimeToFieldText(TDateTime value);

// Accepts an empty field and a readable date after 31 December 1899, which it
// writes back in the field's own format (9:5 becomes 09:05). Anything else
// gives the focus back to the field and is refused.
bool CheckDateTimeField(QLineEdit *field);
