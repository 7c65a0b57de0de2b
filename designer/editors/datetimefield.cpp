#include "designer/editors/datetimefield.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include "controls/shortdates.h"

namespace {

// Hours and minutes, seconds optional, each one or two digits; else the
// locale's own short time ("9:05 PM").
bool TryTextToTime(const QString &text, QTime &time)
{
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (match.hasMatch()) {
        time = QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        return time.isValid();
    }
    time = QLocale().toTime(text, QLocale::ShortFormat);
    return time.isValid();
}

} // namespace

bool TryFieldTextToDateTime(const QString &text, TDateTime &value)
{
    const QString trimmed = text.trimmed();
    const qsizetype gap = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    QDate date;
    if (!TryShortTextToDate(gap < 0 ? trimmed : trimmed.left(gap), date))
        return false;
    QTime time(0, 0);
    if (gap >= 0 && !TryTextToTime(trimmed.mid(gap).trimmed(), time))
        return false;
    // By its parts: a day-count value has no time zone, so a local time that a
    // clock change skips is still the time the user typed.
    return TryEncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0,
                             value);
}

QString DateTimeToFieldText(TDateTime value)
{
    const TDateTimeParts parts = DecodeDateTime(value);
    return DateToShortText(QDate(parts.year, parts.month, parts.day)) + QLatin1Char(' ')
        + QTime(parts.hour, parts.minute).toString(QStringLiteral("hh:mm"));
}

bool CheckDateTimeField(QLineEdit *field)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return true;
    TDateTime value = 0;
    if (TryFieldTextToDateTime(text, value) && value > 1) {
        field->setText(DateTimeToFieldText(value));
        return true;
    }
    field->setFocus();
    return false;
}
