#pragma once

#include <QDateTime>

// A date-time as the user reads it: the locale's short date, a space and its
// long time, the time left out at exactly midnight. Headers of printed forms
// and expiry notices use it.
QString DateTimeToDisplayText(const QDateTime &value);
