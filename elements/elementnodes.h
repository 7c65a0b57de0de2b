#pragma once

#include <QFont>

#include "base/color.h"

class QWidget;
class TXmlNode;

// What the elements have in common: their start-up font and the design
// nodes that several of them store the same way.

// "MS Sans Serif", 8 points, plain; the start-up font of every element.
QFont DefaultElementFont();
// The start-up font, in black.
void SetElementFont(QWidget *control);
// The start-up font and a white background, for the elements with a "Color" node.
void SetBoxLook(QWidget *control);

// A "Font" node: family, size, style and colour (DefaultColor when missing).
void ReadElementFont(const TXmlNode &fontNode, QWidget *control, TColor defaultColor = clBlack);
void WriteElementFont(TXmlNode fontNode, const QWidget *control);
// "TabOrder" under Node; a missing number keeps the control's current place.
void ReadTabOrder(const TXmlNode &node, QWidget *control);
void WriteTabOrder(TXmlNode node, const QWidget *control);
// "Color", "TabOrder" and "Font" under Node, in that order.
void ReadBoxNodes(const TXmlNode &node, QWidget *control);
void WriteBoxNodes(TXmlNode node, const QWidget *control);
// "Checked" ("True"/"False") and "Value" ("1"/"0") under a Reply node.
void WriteCheckedValues(TXmlNode replyNode, bool checked);
