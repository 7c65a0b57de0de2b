/*
 * Gives elements their start-up font and colours, reads and writes the Font and TabOrder nodes,
 * and wraps these as Bind property bindings. Every font assignment goes through SetFontIfChanged,
 * so setting the same explicit font again costs nothing. Each binding supplies four functions that
 * share one node name and place: read from the form's XML, write to it, get the value as a
 * QVariant, and set it from one.
 */
#include "elements/elementnodes.h"

#include <QWidget>

#include "base/widgetcolors.h"
#include "base/taborder.h"
#include "core/xmllink.h"
#include "xml/xmlvalues.h"

QFont DefaultElementFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

namespace {

// A font change, like a palette change, visits every child widget; elements
// are given their font when created and again from the form file, mostly the
// same one.
void SetFontIfChanged(QWidget *control, const QFont &font)
{
    // WA_SetFont is set only once a font has been given explicitly. An inherited font that merely
    // equals the new one is still assigned, so that it becomes explicit.
    if (control->testAttribute(Qt::WA_SetFont) && control->font() == font)
        return;
    control->setFont(font);
}

} // namespace

void SetElementFont(QWidget *control)
{
    SetFontIfChanged(control, DefaultElementFont());
    SetFontColor(control, clBlack);
}

void SetBoxLook(QWidget *control)
{
    SetFontIfChanged(control, DefaultElementFont());
    SetFontAndControlColors(control, clBlack, clWhite);
}

void ReadElementFont(const TXmlNode &fontNode, QWidget *control, TColor defaultColor)
{
    // Reading starts from the control's current font and the given default colour, so any field
    // the node lacks keeps that value.
    QFont font = control->font();
    TColor color = defaultColor;
    TXMLLink::ReadFont(fontNode, font, color, defaultColor);
    SetFontIfChanged(control, font);
    SetFontColor(control, color);
}

void WriteElementFont(TXmlNode fontNode, const QWidget *control)
{
    TXMLLink::WriteFont(fontNode, control->font(), FontColor(control, clBlack));
}

void ReadTabOrder(const TXmlNode &node, QWidget *control)
{
    // The default counts the control's place among its siblings; only worked
    // out when the file has no usable number, as finding the place walks the
    // whole page.
    qint32 stored = 0;
    // For example, TabOrder text "3" gives 3, while missing or non-numeric text falls back to
    // TabOrderOf.
    SetTabOrder(control, TryTextToInt(node.Find("TabOrder").Text(), stored) ? stored : TabOrderOf(control));
}

void WriteTabOrder(TXmlNode node, const QWidget *control)
{
    // The node is created when absent, so every written element has a TabOrder.
    node.FindOrCreate("TabOrder").SetText(IntToText(TabOrderOf(control)));
}

namespace Bind {

TPropertyBinding Font(TColor defaultColor)
{
    return { "Font",
             TNodePlace::Layout,
             [defaultColor](QWidget *element, const TXmlNode &parent) {
                 ReadElementFont(parent.Find("Font"), element, defaultColor);
             },
             [](const QWidget *element, TXmlNode parent) { WriteElementFont(parent.FindOrCreate("Font"), element); },
             [](const QWidget *element) {
                 // The QVariant is a two-item list, font then colour, and the setter below reads
                 // the same positions. A shorter list gives default-constructed values through
                 // QVariantList::value.
                 return QVariant(QVariantList{ element->font(), FontColor(element, clBlack) });
             },
             [](QWidget *element, const QVariant &value) {
                 const QVariantList font = value.toList();
                 SetFontIfChanged(element, font.value(0).value<QFont>());
                 SetFontColor(element, font.value(1).value<TColor>());
             } };
}

TPropertyBinding TabOrder()
{
    return { "TabOrder",
             TNodePlace::Layout,
             [](QWidget *element, const TXmlNode &parent) { ReadTabOrder(parent, element); },
             [](const QWidget *element, TXmlNode parent) { WriteTabOrder(parent, element); },
             [](const QWidget *element) { return QVariant(TabOrderOf(element)); },
             [](QWidget *element, const QVariant &value) { SetTabOrder(element, value.toInt()); } };
}

TPropertyBinding ControlColour()
{
    // The getter and the text reader both fall back to white, the same background that SetBoxLook
    // gives at start-up.
    return Value<QWidget, TColor>(
        "Color", TNodePlace::Layout, [](const QWidget &element) { return ControlColor(&element, clWhite); },
        [](QWidget &element, TColor color) { SetControlColor(&element, color); },
        [](const QString &text) { return TextToColor(text, clWhite); }, ColorToText);
}

} // namespace Bind
