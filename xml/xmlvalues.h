#pragma once

#include <QByteArray>
#include <QString>

#include "base/color.h"
#include "base/datetime.h"
#include "base/fontstyles.h"

// The value encodings of form files. Readers take a default that answers any
// text they cannot read.

// Decimal, "-" for negatives, or hexadecimal after "$" (32 bits, so "$80000005"
// is a negative value as colours need).
bool TryTextToInt(const QString &text, qint32 &value);
qint32 TextToInt(const QString &text, qint32 def);
// As TextToInt, but text that is not an integer throws EVxError: a required
// value stops the load.
qint32 TextToIntRequired(const QString &text);
QString IntToText(qint32 value);

// "$" and eight upper-case hexadecimal digits.
QString ColorToText(TColor color);
TColor TextToColor(const QString &text, TColor def);
QString StylesToText(TFontStyles styles);
TFontStyles TextToStyles(const QString &text, TFontStyles def = {});

// Attributes: "True" / "False" in any case, or a number (0 false).
QString BoolToText(bool value);
bool AttributeTextToBool(const QString &text, bool def);
// Element texts: first character T or Y true, F or N false.
bool ElementTextToBool(const QString &text, bool def);

// Two upper-case hexadecimal digits per byte. Reading ignores white space; an
// odd number of digits (or a character that is not a digit) throws EVxError.
QByteArray BinaryToText(const QByteArray &data);
QByteArray TextToBinary(const QByteArray &text);
QByteArray TextToBinary(const QString &text);

// The date alone at midnight, else date, "T", time with milliseconds and "Z".
QString DateTimeToText(TDateTime value);
// By position; a text that gives no valid date answers Def.
TDateTime TextToDateTime(const QString &text, TDateTime def = 0);

// Shortest general form, up to 15 significant digits, in the system locale.
QString FloatToText(double value);
