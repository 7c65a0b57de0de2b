/*
 * Converts form-file values between text and memory: integers, colours, font styles, booleans,
 * binary data, date-times and floats. TryTextToInt is the integer parser that the colour, style
 * and attribute boolean readers build on. Two byte tables built at compile time serve hex parsing
 * and hex encoding. Readers that take a default return it for any text they cannot parse, while
 * TextToIntRequired and TextToBinary throw EVxError instead.
 */
#include "xml/xmlvalues.h"

#include "base/vxerror.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// -1 for a character that is not a hexadecimal digit, -2 for white space.
constexpr std::array<signed char, 256> MakeHexValues()
{
    // Every entry starts at -1, so bytes 0x80 and up and all punctuation count as non-digits.
    std::array<signed char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = -1;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) {
        table[c] = static_cast<signed char>(c - 'A' + 10);
        // c + 32 is the lower-case letter, so 'a' to 'f' also read as 10 to 15.
        table[c + 32] = static_cast<signed char>(c - 'A' + 10);
    }
    for (const char c : { ' ', '\t', '\r', '\n', '\v', '\f' })
        table[static_cast<unsigned char>(c)] = -2;
    return table;
}
constexpr std::array<signed char, 256> HexValues = MakeHexValues();

// The two digits of every byte value, so encoding copies one pair per byte.
constexpr std::array<char, 512> MakeHexPairs()
{
    std::array<char, 512> table{};
    for (int b = 0; b < 256; ++b) {
        // Entry 2b holds the high digit and 2b + 1 the low one; for 0xA7 (167) the pair "A7" sits
        // at offsets 334 and 335.
        table[b * 2] = HexDigits[b >> 4];
        table[b * 2 + 1] = HexDigits[b & 15];
    }
    return table;
}
constexpr std::array<char, 512> HexPairs = MakeHexPairs();

int HexValue(QChar c)
{
    // ASCII white space answers -2 here, which TryTextToInt rejects just as it rejects any other
    // negative result.
    return c.unicode() < 0x80 ? HexValues[c.unicode()] : -1;
}

QString Hex8(quint32 value)
{
    QString text(9, Qt::Uninitialized);
    QChar *out = text.data();
    out[0] = u'$';
    // Fills from the right, one nibble per character, so all eight digits are always written with
    // leading zeros: 255 gives "$000000FF".
    for (int i = 8; i >= 1; --i) {
        out[i] = QLatin1Char(HexDigits[value & 15]);
        value >>= 4;
    }
    return text;
}

bool IsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The number at 1-based positions [first, first + count), all of them digits.
bool NumberAt(const QString &text, int first, int count, int &value)
{
    // The range must lie wholly inside the text; e.g. first 9 and count 2 need at least 10
    // characters.
    if (text.size() < first - 1 + count)
        return false;
    const QStringView digits = QStringView(text).mid(first - 1, count);
    if (!IsDigits(digits))
        return false;
    value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return true;
}

} // namespace

bool TryTextToInt(const QString &text, qint32 &value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only leading spaces are skipped; a trailing space, a tab or any other character makes the
    // parse fail.
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return false;

    quint64 magnitude = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0)
                return false;
            magnitude = magnitude * 16 + quint64(digit);
            // Checked after every digit, so the 64-bit magnitude never overflows and more than 32
            // bits of value fail.
            if (magnitude > 0xFFFFFFFFull)
                return false;
        }
        // Hexadecimal is the 32-bit pattern, as colours need; a sign applies to it.
        const quint32 bits = negative ? quint32(0u - quint32(magnitude)) : quint32(magnitude);
        // "-$1" gives 0xFFFFFFFF, that is -1; "$80000005" has no sign and gives -2147483643.
        value = qint32(bits);
        return true;
    }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + quint64(c.unicode() - '0');
        // 0x80000000 is let through here because "-2147483648" needs it; the positive case is
        // rejected after the loop.
        if (magnitude > 0x80000000ull)
            return false;
    }
    if (!negative && magnitude > 0x7FFFFFFFull)
        return false;
    // Negating in unsigned arithmetic keeps -2147483648 clear of signed overflow.
    value = negative ? qint32(0u - quint32(magnitude)) : qint32(magnitude);
    return true;
}

qint32 TextToInt(const QString &text, qint32 def)
{
    qint32 value;
    return TryTextToInt(text, value) ? value : def;
}

qint32 TextToIntRequired(const QString &text)
{
    qint32 value;
    if (!TryTextToInt(text, value))
        throw EVxError(QString("'%1' is not a valid integer value").arg(text));
    return value;
}

QString IntToText(qint32 value)
{
    return QString::number(value);
}

QString ColorToText(TColor color)
{
    return Hex8(quint32(color));
}

TColor TextToColor(const QString &text, TColor def)
{
    // Colours are read as integers, so "$000000FF" and "255" give the same colour.
    return TextToInt(text, def);
}

QString StylesToText(TFontStyles styles)
{
    return Hex8(quint32(StylesToInt(styles)));
}

TFontStyles TextToStyles(const QString &text, TFontStyles def)
{
    qint32 value;
    return TryTextToInt(text, value) ? IntToStyles(value) : def;
}

QString BoolToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool AttributeTextToBool(const QString &text, bool def)
{
    // Words are checked before numbers, so "true" and "2" are true and "0" is false; empty text
    // and anything else give Def.
    if (text.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    qint32 value;
    if (TryTextToInt(text, value))
        return value != 0;
    return def;
}

bool ElementTextToBool(const QString &text, bool def)
{
    if (text.isEmpty())
        return def;
    // Only the first character matters, so "Yes", "yellow" and "T" are all true.
    switch (text[0].unicode()) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return false;
    default:
        return def;
    }
}

QByteArray BinaryToText(const QByteArray &data)
{
    // Exactly two characters per byte, so the output is sized once and written without bounds
    // checks.
    QByteArray text(data.size() * 2, Qt::Uninitialized);
    char *out = text.data();
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char *pair = &HexPairs[std::size_t(in[i]) * 2];
        out[0] = pair[0];
        out[1] = pair[1];
        out += 2;
    }
    return text;
}

QByteArray TextToBinary(const QByteArray &text)
{
    // Sized for the most bytes the text could give; white space yields fewer, and the buffer is
    // cut to what was written at the end.
    QByteArray data(text.size() / 2, Qt::Uninitialized);
    char *out = data.data();
    const auto *in = reinterpret_cast<const unsigned char *>(text.constData());
    const qsizetype n = text.size();
    int high = -1;
    for (qsizetype i = 0; i < n; ++i) {
        // White space may fall anywhere, even between the two digits of one byte: "A 7" gives
        // 0xA7.
        const int digit = HexValues[in[i]];
        if (digit == -2)
            continue;
        if (digit < 0)
            throw EVxError(QStringLiteral("Invalid binary data: not a hexadecimal digit"));
        if (high < 0) {
            high = digit;
        } else {
            *out++ = char((high << 4) | digit);
            high = -1;
        }
    }
    if (high >= 0)
        throw EVxError(QStringLiteral("Invalid binary data: odd number of hexadecimal digits"));
    data.truncate(out - data.constData());
    return data;
}

QByteArray TextToBinary(const QString &text)
{
    // Anything outside Latin-1 becomes "?", which is rejected as a non-digit.
    return TextToBinary(text.toLatin1());
}

QString DateTimeToText(TDateTime value)
{
    const TDateTimeParts p = DecodeDateTime(value);
    char buffer[40];
    // Only a whole day number, midnight exactly, leaves the time out; any fraction, even one below
    // a millisecond, adds the time part.
    if (value - std::trunc(value) == 0)
        std::snprintf(buffer, sizeof buffer, "%.4d-%.2d-%.2d", p.year, p.month, p.day);
    else
        std::snprintf(buffer, sizeof buffer, "%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", p.year, p.month, p.day, p.hour,
                      p.minute, p.second, p.msec);
    return QString::fromLatin1(buffer);
}

TDateTime TextToDateTime(const QString &text, TDateTime def)
{
    int year, month, day;
    // Year, month and day are read at fixed positions 1-4, 6-7 and 9-10; the characters between
    // them are never checked.
    if (!NumberAt(text, 1, 4, year) || !NumberAt(text, 6, 2, month) || !NumberAt(text, 9, 2, day))
        return def;
    int hour = 0, minute = 0, second = 0, msec = 0;
    // A time is read only past 16 characters: hours at 12-13 and minutes at 15-16 are then
    // required, while seconds at 18-19 and milliseconds at 21-23 become 0 when absent or not
    // digits.
    if (text.size() > 16) {
        if (!NumberAt(text, 12, 2, hour) || !NumberAt(text, 15, 2, minute))
            return def;
        if (!NumberAt(text, 18, 2, second))
            second = 0;
        if (!NumberAt(text, 21, 3, msec))
            msec = 0;
    }
    TDateTime result;
    // A false answer from TryEncodeDateTime also gives Def.
    return TryEncodeDateTime(year, month, day, hour, minute, second, msec, result) ? result : def;
}

QString FloatToText(double value)
{
    QLocale locale;
    // Group separators are dropped so large values stay one number, but the decimal point still
    // follows the system locale.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}
