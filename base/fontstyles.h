#pragma once

#include <QFlags>
#include <QFont>

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// Only the four style bits count; anything above them is dropped.
TFontStyles IntToStyles(int value);
int StylesToInt(TFontStyles styles);

TFontStyles FontStyles(const QFont &font);
void SetFontStyles(QFont &font, TFontStyles styles);
