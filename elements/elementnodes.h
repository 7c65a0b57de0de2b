#pragma once

#include <QFont>

#include "base/color.h"
#include "controls/controlfiles.h"
#include "core/propertybinding.h"

class QWidget;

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

namespace Bind {

// "Font" of any element, read over its current font.
TPropertyBinding Font(TColor defaultColor = clBlack);
// "TabOrder" of any element.
TPropertyBinding TabOrder();
// "Color": the background of an element drawn as a box, white when missing.
TPropertyBinding ControlColour();

// "Checked" ("True"/"False") and "Value" ("1"/"0") under the reply node.
template<class E>
TPropertyBinding Checked()
{
    return Value<E, bool>(
        "Checked", TNodePlace::Reply, &E::Checked, &E::SetChecked,
        [](const QString &text) { return ElementTextToBool(text, false); }, BoolToText);
}

template<class E>
TPropertyBinding CheckedValue()
{
    return Report<E>("Value", TNodePlace::Reply,
                     [](const E &element) { return element.Checked() ? QStringLiteral("1") : QStringLiteral("0"); });
}

// "FileName" of a carried file under the reply node. The element only ever
// holds a bare name, whatever the form says.
template<class E>
TPropertyBinding FileName()
{
    return Value<E, QString>("FileName", TNodePlace::Reply, &E::FileName, &E::SetFileName, LastPathComponent,
                             [](const QString &name) { return name; });
}

} // namespace Bind
