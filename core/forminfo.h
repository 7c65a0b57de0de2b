#pragma once

#include <QStringList>

class TValueStrings;

// The information every form carries: its standard names and defaults, the
// modification stamps and the checks built on them.
class TFormInfo
{
public:
    static constexpr const char *CannotReadMessage = "Can't read form properly. It may be a newer file version.";
    static constexpr const char *ExpiredMessage = "This form has expired";

    // The names a new or reset form starts with, in file order.
    static const QStringList &StandardNames();
    // Replaces the list by the standard names with empty values.
    static void Reset(TValueStrings &info);

    // Fills empty defaults; outside the designer gives the form its ID and,
    // when Modified, stamps who changed it, when and on which machine.
    static void SetDefaults(TValueStrings &info, bool designing, bool modified);

    // Whether "ExpiresAt" lies in the past. Trimmed: blanks around the date are
    // ignored (the start-up check); the delivery check takes the text as it is.
    static bool IsExpired(const TValueStrings &info, bool trimmed);
    // The expiry notice, else the form's own message, in a message box.
    static void ShowStartupMessage(const TValueStrings &info);

    // Boolean information values: "True", "False" or a number.
    static bool BoolValue(const TValueStrings &info, const QString &name, bool def);
};
