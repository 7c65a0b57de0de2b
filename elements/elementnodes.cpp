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

void SetElementFont(QWidget *control)
{
    control->setFont(DefaultElementFont());
    SetFontColor(control, clBlack);
}

void SetBoxLook(QWidget *control)
{
    SetElementFont(control);
    SetControlColor(control, clWhite);
}

void ReadElementFont(const TXmlNode &fontNode, QWidget *control, TColor defaultColor)
{
    QFont font = control->font();
    TColor color = defaultColor;
    TXMLLink::ReadFont(fontNode, font, color, defaultColor);
    control->setFont(font);
    SetFontColor(control, color);
}

void WriteElementFont(TXmlNode fontNode, const QWidget *control)
{
    TXMLLink::WriteFont(fontNode, control->font(), FontColor(control, clBlack));
}

void ReadTabOrder(const TXmlNode &node, QWidget *control)
{
    SetTabOrder(control, TextToInt(node.Find("TabOrder").Text(), TabOrderOf(control)));
}

void WriteTabOrder(TXmlNode node, const QWidget *control)
{
    node.FindOrCreate("TabOrder").SetText(IntToText(TabOrderOf(control)));
}

void ReadBoxNodes(const TXmlNode &node, QWidget *control)
{
    SetControlColor(control, TXMLLink::ReadColor(node.Find("Color"), clWhite));
    ReadTabOrder(node, control);
    ReadElementFont(node.Find("Font"), control);
}

void WriteBoxNodes(TXmlNode node, const QWidget *control)
{
    TXMLLink::WriteColor(node.FindOrCreate("Color"), ControlColor(control, clWhite));
    WriteTabOrder(node, control);
    WriteElementFont(node.FindOrCreate("Font"), control);
}

void WriteCheckedValues(TXmlNode replyNode, bool checked)
{
    replyNode.FindOrCreate("Checked").SetText(BoolToText(checked));
    replyNode.FindOrCreate("Value").SetText(checked ? QStringLiteral("1") : QStringLiteral("0"));
}
