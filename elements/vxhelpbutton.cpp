#include "elements/vxhelpbutton.h"

#include "core/element.h"
#include "elements/elementnodes.h"

TVxHelpButton::TVxHelpButton(QObject *owner)
{
    InitElement(this, owner);
    // The font its form would hand down; the pop-up writes the note with it.
    SetElementFont(this);
    m_link = new TVxHelpButtonLink(this);
}

TVxHelpButtonLink::TVxHelpButtonLink(TVxHelpButton *button) : TXMLLink(button, "TVxHelpButtonLink"), m_button(button)
{
}

void TVxHelpButtonLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_button->SetColor(ReadColor(Node.Find("Color"), clWhite));
    ReadElementFont(Node.Find("Font"), m_button);
    m_button->SetText(Node.Find("Text").Text());
}

void TVxHelpButtonLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    WriteColor(Node.FindOrCreate("Color"), m_button->Color());
    WriteElementFont(Node.FindOrCreate("Font"), m_button);
    Node.FindOrCreate("Text").SetText(m_button->Text());
}
