/*
 * Converts font styles between three forms: a QFlags set of bold, italic, underline and
 * strike-out, a plain int of those bits, and the matching switches of a QFont. IntToStyles masks
 * off other bits, so 0x13 gives bold and italic only.
 */
#include "base/fontstyles.h"

TFontStyles IntToStyles(int value)
{
    return TFontStyles::fromInt(value & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
}

int StylesToInt(TFontStyles styles)
{
    return styles.toInt();
}

TFontStyles FontStyles(const QFont &font)
{
    TFontStyles styles;
    styles.setFlag(fsBold, font.bold());
    styles.setFlag(fsItalic, font.italic());
    styles.setFlag(fsUnderline, font.underline());
    styles.setFlag(fsStrikeOut, font.strikeOut());
    return styles;
}

void SetFontStyles(QFont &font, TFontStyles styles)
{
    font.setBold(styles & fsBold);
    font.setItalic(styles & fsItalic);
    font.setUnderline(styles & fsUnderline);
    font.setStrikeOut(styles & fsStrikeOut);
}
