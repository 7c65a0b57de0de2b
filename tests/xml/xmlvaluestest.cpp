/*
 * Tests the text conversions for XML values: integers in decimal or hexadecimal, colors and font
 * styles as $-prefixed hex, booleans in attribute and element spellings, binary data as hex
 * digits, and floating-point texts. Date-times are tested as fractional days counted from
 * 1899-12-30. Each conversion is checked against fixed texts and, where it goes both ways, by a
 * round trip. Functions with a default return it on unreadable text, while the Required and binary
 * readers throw EVxError, whose messages are checked.
 */
#include <gtest/gtest.h>

#include "base/vxerror.h"
#include "support/testsupport.h"
#include "xml/xmlvalues.h"

#include <cmath>
#include <limits>

namespace {

struct TIntCase
{
    const char *text;
    bool ok;
    qint32 value;
};

TEST(XmlValues, TryTextToInt)
{
    // Leading blanks are skipped but trailing ones are not. Hexadecimal takes $ or 0x in any case
    // and may use all 32 bits, so $80000005 wraps to a negative value. Decimal outside the qint32
    // range is refused, and so is $100000000, which needs 33 bits.
    const TIntCase cases[] = {
        { "0", true, 0 },
        { "42", true, 42 },
        { "  -17", true, -17 },
        { "+5", true, 5 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, std::numeric_limits<qint32>::min() },
        { "2147483648", false, 0 },
        { "-2147483649", false, 0 },
        { "99999999999999999999", false, 0 },
        { "$FF", true, 255 },
        { "$ff", true, 255 },
        { "0x1F", true, 31 },
        { "0X1f", true, 31 },
        { "$80000005", true, qint32(0x80000005u) },
        { "$FFFFFFFF", true, -1 },
        { "-$10", true, -16 },
        { "$100000000", false, 0 },
        { "$", false, 0 },
        { "0x", false, 0 },
        { "-", false, 0 },
        { "", false, 0 },
        { "   ", false, 0 },
        { "12 ", false, 0 },
        { "1.5", false, 0 },
        { "$1G", false, 0 },
        { "abc", false, 0 },
        { "--1", false, 0 },
    };
    for (const TIntCase &c : cases) {
        // The preset value matches no case, and it is compared only when parsing succeeds.
        qint32 value = 12345;
        EXPECT_EQ(TryTextToInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        // TextToInt returns the default, here -7, exactly when TryTextToInt fails.
        EXPECT_EQ(TextToInt(c.text, -7), c.ok ? c.value : -7) << c.text;
    }
}

TEST(XmlValues, TextToIntRequiredNamesTheText)
{
    EXPECT_EQ(TextToIntRequired("$10"), 16);
    try {
        // TextToIntRequired throws with the text quoted in the message instead of taking a
        // default.
        TextToIntRequired("12a");
        FAIL() << "no exception";
    } catch (const EVxError &e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
    }
}

TEST(XmlValues, IntegerTextsRoundTrip)
{
    for (qint32 v : { 0, 1, -1, 1000000, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max() }) {
        EXPECT_EQ(TextToInt(IntToText(v), 3), v) << v;
        // Negative values come back through hex because the reader reinterprets all 32 bits; for
        // example, $FFFFFFFF gives -1.
        EXPECT_EQ(TextToColor(ColorToText(v), 3), v) << v;
    }
    EXPECT_EQ(IntToText(-42), "-42");
}

TEST(XmlValues, ColorAndStyleTexts)
{
    // A color is always $ followed by eight uppercase hex digits, leading zeros kept.
    EXPECT_EQ(ColorToText(clWhite), "$00FFFFFF");
    EXPECT_EQ(ColorToText(clWindow), "$80000005");
    EXPECT_EQ(ColorToText(clBlack), "$00000000");
    EXPECT_EQ(ColorToText(clNone), "$1FFFFFFF");
    EXPECT_EQ(ColorToText(TColor(0xABCDEF01u)), "$ABCDEF01");
    EXPECT_EQ(TextToColor("$80000005", clBlack), clWindow);
    // TextToColor also reads decimal: 16777215 is 0x00FFFFFF.
    EXPECT_EQ(TextToColor("16777215", clBlack), clWhite);
    // Color names are not understood, so the default is returned.
    EXPECT_EQ(TextToColor("red", clBlue), clBlue);

    // Bold with underline gives 5 and all four styles give F, so each style is one of the low four
    // bits, written in the eight-digit color form.
    EXPECT_EQ(StylesToText(fsBold | fsUnderline), "$00000005");
    EXPECT_EQ(StylesToText({}), "$00000000");
    EXPECT_EQ(TextToStyles("$0000000F"), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    // $F2 yields only italic, because bits above the four styles are ignored.
    EXPECT_EQ(TextToStyles("$000000F2"), TFontStyles(fsItalic));
    // Unreadable text gives the default set.
    EXPECT_EQ(TextToStyles("x", fsBold), TFontStyles(fsBold));
}

TEST(XmlValues, BooleanTexts)
{
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");

    struct TCase
    {
        const char *text;
        bool whenDefFalse;
        bool whenDefTrue;
    };
    // Attribute texts accept true or false in any case, and any integer TryTextToInt reads, where
    // nonzero means true. Anything else, including Yes, T and an empty text, gives the default.
    const TCase attributeCases[] = {
        { "True", true, true }, { "TRUE", true, true }, { "false", false, false }, { "FaLsE", false, false },
        { "0", false, false },  { "1", true, true },    { "-1", true, true },      { "$0", false, false },
        { "", false, true },    { "Yes", false, true }, { "T", false, true },      { "Truex", false, true },
    };
    for (const TCase &c : attributeCases) {
        EXPECT_EQ(AttributeTextToBool(c.text, false), c.whenDefFalse) << c.text;
        EXPECT_EQ(AttributeTextToBool(c.text, true), c.whenDefTrue) << c.text;
    }
    // Element texts accept True, Yes, False and No, and their lowercase first letters t, y, f and
    // n. Digits, a leading blank and other words give the default.
    const TCase elementCases[] = {
        { "True", true, true },    { "t", true, true },   { "Yes", true, true },    { "y", true, true },
        { "False", false, false }, { "f", false, false }, { "No", false, false },   { "n", false, false },
        { "", false, true },       { "1", false, true },  { " True", false, true }, { "x", false, true },
    };
    for (const TCase &c : elementCases) {
        EXPECT_EQ(ElementTextToBool(c.text, false), c.whenDefFalse) << c.text;
        EXPECT_EQ(ElementTextToBool(c.text, true), c.whenDefTrue) << c.text;
    }
}

TEST(XmlValues, BinaryText)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Each byte becomes two uppercase hex digits with no separator, so 256 bytes give 512
    // characters and byte 0x9A starts at offset 2·0x9A.
    const QByteArray text = BinaryToText(all);
    ASSERT_EQ(text.size(), 512);
    EXPECT_EQ(text.left(8), "00010203");
    EXPECT_EQ(text.mid(2 * 0x9A, 4), "9A9B");
    EXPECT_EQ(text.right(4), "FEFF");
    EXPECT_EQ(TextToBinary(text), all);
    // Lowercase digits are read too, and TextToBinary takes a QString as well as bytes.
    EXPECT_EQ(TextToBinary(QString::fromLatin1(text.toLower())), all);
    EXPECT_EQ(BinaryToText(QByteArray()), "");

    // Whitespace is skipped anywhere, even between the two digits of one byte, so "F F" gives
    // 0xFF. Whitespace alone gives an empty array.
    EXPECT_EQ(TextToBinary(QByteArray(" 0A\r\n1b\tF F ")), QByteArray("\x0A\x1B\xFF", 3));
    EXPECT_EQ(TextToBinary(QByteArray("  ")), QByteArray());

    struct TBad
    {
        const char *text;
        const char *message;
    };
    // Blanks do not count as digits, so "A B C" is odd just like "ABC". Any other non-hex
    // character is refused, a dash included.
    const TBad bad[] = {
        { "ABC", "Invalid binary data: odd number of hexadecimal digits" },
        { "A B C", "Invalid binary data: odd number of hexadecimal digits" },
        { "0G", "Invalid binary data: not a hexadecimal digit" },
        { "00-11", "Invalid binary data: not a hexadecimal digit" },
    };
    for (const TBad &c : bad) {
        try {
            TextToBinary(QByteArray(c.text));
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const EVxError &e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
        }
    }
    // A character outside Latin-1 in the QString form also throws.
    EXPECT_THROW(TextToBinary(QString::fromUtf8("0\xC3\xA9")), EVxError);
}

TEST(DateTime, EncodeValidatesAndCountsFromDayZero)
{
    struct TCase
    {
        int y, mo, d, h, mi, s, ms;
        bool ok;
        double value;
    };
    // Value 0 is 1899-12-30 at midnight, and the fraction is the time of day, so noon on
    // 1899-12-31 is 1.5. Before day zero the integer part counts days back while the fraction
    // still runs forward, so noon on 1899-12-29 is -1.5. Validation follows the Gregorian
    // calendar: 1900 is no leap year but 2000 is. Year 0, year 10000 and any field out of range
    // fail.
    const TCase cases[] = {
        { 1899, 12, 30, 0, 0, 0, 0, true, 0.0 },    { 1899, 12, 31, 12, 0, 0, 0, true, 1.5 },
        { 1900, 1, 1, 6, 0, 0, 0, true, 2.25 },     { 2024, 2, 29, 0, 0, 0, 0, true, 45351.0 },
        { 1899, 12, 29, 12, 0, 0, 0, true, -1.5 },  { 1899, 12, 29, 0, 0, 0, 0, true, -1.0 },
        { 2023, 2, 29, 0, 0, 0, 0, false, 0 },      { 1900, 2, 29, 0, 0, 0, 0, false, 0 },
        { 2000, 2, 29, 0, 0, 0, 0, true, 36585.0 }, { 2024, 4, 31, 0, 0, 0, 0, false, 0 },
        { 2024, 13, 1, 0, 0, 0, 0, false, 0 },      { 2024, 0, 1, 0, 0, 0, 0, false, 0 },
        { 0, 1, 1, 0, 0, 0, 0, false, 0 },          { 10000, 1, 1, 0, 0, 0, 0, false, 0 },
        { 2024, 1, 1, 24, 0, 0, 0, false, 0 },      { 2024, 1, 1, 0, 60, 0, 0, false, 0 },
        { 2024, 1, 1, 0, 0, 60, 0, false, 0 },      { 2024, 1, 1, 0, 0, 0, 1000, false, 0 },
        { 2024, 1, 1, -1, 0, 0, 0, false, 0 },
    };
    for (const TCase &c : cases) {
        // Preset to 99, so a successful encode must overwrite it.
        TDateTime value = 99;
        EXPECT_EQ(TryEncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, value), c.ok)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.y << "-" << c.mo << "-" << c.d;
            // Every accepted date decodes back to the same parts.
            const TDateTimeParts p = DecodeDateTime(value);
            EXPECT_EQ((std::array{ p.year, p.month, p.day, p.hour, p.minute, p.second, p.msec }),
                      (std::array{ c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms }));
        }
    }
}

TEST(DateTime, DecodeRoundsToTheMillisecondAndCarries)
{
    auto parts = [](TDateTime v) {
        const TDateTimeParts p = DecodeDateTime(v);
        return std::array{ p.year, p.month, p.day, p.hour, p.minute, p.second, p.msec };
    };
    // Decoding rounds to the nearest millisecond and carries. 0.9999999999 is about 0.009 ms short
    // of day 1, so it gives 1899-12-31 at midnight.
    EXPECT_EQ(parts(0.9999999999), (std::array{ 1899, 12, 31, 0, 0, 0, 0 }));
    // The carry crosses a month end: 45351 is 2024-02-29, so rounding up reaches March 1.
    EXPECT_EQ(parts(45351.9999999999), (std::array{ 2024, 3, 1, 0, 0, 0, 0 }));
    // For negative values the carry also runs forward: day -1 with a time just short of 24 hours
    // rounds to day 0, 1899-12-30.
    EXPECT_EQ(parts(-1.9999999999), (std::array{ 1899, 12, 30, 0, 0, 0, 0 }));
    EXPECT_EQ(parts(-1.25), (std::array{ 1899, 12, 29, 6, 0, 0, 0 }));

    TDateTime value;
    ASSERT_TRUE(TryEncodeDateTime(2024, 5, 6, 23, 59, 59, 999, value));
    EXPECT_EQ(parts(value), (std::array{ 2024, 5, 6, 23, 59, 59, 999 }));
}

TEST(DateTime, QDateTimeConversionIsLocalTime)
{
    const QDateTime local(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::LocalTime);
    const TDateTime value = DateTimeFromQDateTime(local);
    TDateTime expected;
    ASSERT_TRUE(TryEncodeDateTime(2024, 5, 6, 7, 8, 9, 123, expected));
    EXPECT_DOUBLE_EQ(value, expected);
    EXPECT_EQ(QDateTimeFromDateTime(value), local);
    EXPECT_EQ(QDateTimeFromDateTime(value).timeSpec(), Qt::LocalTime);
    // The same instant given in UTC yields the same value, so the instant is converted to local
    // time rather than its fields being read as they stand.
    EXPECT_EQ(DateTimeFromQDateTime(local.toUTC()), value);
    // An invalid QDateTime gives 0.
    EXPECT_EQ(DateTimeFromQDateTime(QDateTime()), 0.0);
}

TEST(DateTime, Texts)
{
    TDateTime midnight, withTime, before;
    ASSERT_TRUE(TryEncodeDateTime(2024, 5, 6, 0, 0, 0, 0, midnight));
    ASSERT_TRUE(TryEncodeDateTime(2024, 5, 6, 7, 8, 9, 123, withTime));
    ASSERT_TRUE(TryEncodeDateTime(1850, 1, 2, 13, 0, 0, 1, before));

    // Exact midnight is written as a date alone. Any other time adds T, the time with milliseconds
    // and a literal Z.
    EXPECT_EQ(DateTimeToText(midnight), "2024-05-06");
    EXPECT_EQ(DateTimeToText(withTime), "2024-05-06T07:08:09.123Z");
    EXPECT_EQ(DateTimeToText(before), "1850-01-02T13:00:00.001Z");
    // One nanosecond past midnight is not midnight for this check, yet it rounds to .000 in the
    // text.
    EXPECT_EQ(DateTimeToText(midnight + 1e-9), "2024-05-06T00:00:00.000Z");
    for (TDateTime v : { midnight, withTime, before })
        EXPECT_EQ(TextToDateTime(DateTimeToText(v), -1), v) << DateTimeToText(v).toStdString();

    auto textParts = [](const char *text) {
        const TDateTimeParts p = DecodeDateTime(TextToDateTime(text, -1));
        return std::array{ p.year, p.month, p.day, p.hour, p.minute, p.second, p.msec };
    };
    EXPECT_EQ(textParts("2024-05-06T07:08:09.123Z"), (std::array{ 2024, 5, 6, 7, 8, 9, 123 }));
    // Unreadable seconds or milliseconds read as 0, while the fields before them still count.
    EXPECT_EQ(textParts("2024-05-06T07:08:xx.123Z"), (std::array{ 2024, 5, 6, 7, 8, 0, 123 }));
    EXPECT_EQ(textParts("2024-05-06T07:08:09.xyzZ"), (std::array{ 2024, 5, 6, 7, 8, 9, 0 }));
    // A space in place of T is accepted.
    EXPECT_EQ(textParts("2024-05-06 07:08:09"), (std::array{ 2024, 5, 6, 7, 8, 9, 0 }));
    EXPECT_EQ(textParts("2024-05-06T07:08:"), (std::array{ 2024, 5, 6, 7, 8, 0, 0 }));
    // Up to 16 characters the time is not read at all.
    EXPECT_EQ(textParts("2024-05-06T07:08"), (std::array{ 2024, 5, 6, 0, 0, 0, 0 }));

    // The date must be exactly four, two and two digits and must be valid. Unreadable hours or
    // minutes, hour 25 or year 0 make the whole text fail, which returns the default -3.
    for (const char *bad :
         { "", "2024", "2024-05-0", "2024-02-30", "2023-02-29", "2024-13-01", "abcd-05-06", "2024-5-6",
           "2024-05-06Txx:08:09.123Z", "2024-05-06T07:xx:09", "2024-05-06T25:00:00.000Z", "0000-01-01" })
        EXPECT_EQ(TextToDateTime(bad, -3), -3) << bad;
}

TEST(XmlValues, FloatToText)
{
    struct TCase
    {
        double value;
        const char *text;
    };
    // Values are written with up to 15 significant digits, so 0.1+0.2 prints 0.3 and 1/3 prints
    // fifteen 3s. Trailing zeros and the point are dropped. Large or tiny values switch to E with
    // a sign and at least two exponent digits.
    const TCase cases[] = {
        { 0.0, "0" },
        { 0.5, "0.5" },
        { 3.0, "3" },
        { -2.25, "-2.25" },
        { 0.1 + 0.2, "0.3" },
        { 1234567.0, "1234567" },
        { 123456789012345.0, "123456789012345" },
        { 1e20, "1E+20" },
        { 1.5e-7, "1.5E-07" },
        { 1.0 / 3.0, "0.333333333333333" },
    };
    for (const TCase &c : cases)
        EXPECT_EQ(FloatToText(c.value), c.text) << c.value;

    // The decimal separator follows the default QLocale, with no grouping, so German gives a
    // comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToText(1234.5), "1234,5");
    // Sets US English back so later tests see a decimal point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
