#pragma once

#include <QString>

#include "base/color.h"

class QByteArray;
class TXmlNode;

// How the form's look is said in HTML and CSS: colours, fonts, escaped text
// and pictures as data: addresses, so that the page needs nothing else.

// "#rrggbb"; system colours as the application palette resolves them.
QString CssColor(TColor color);
// The declarations of a "Font" node: family with the suite's substitutes,
// size in points, weight, style, underline or strike-out and colour.
QString CssFont(const TXmlNode &fontNode, TColor defaultColor);
// Text for element content and double-quoted attribute values.
QString Html(const QString &text);
// A picture file's bytes as a data: address the browser shows; formats a
// browser may not read are turned into PNG. Empty when the bytes are no picture.
QString PictureAddress(const QByteArray &bytes);
