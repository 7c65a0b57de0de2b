#include "elements/vxradiobutton.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxRadioButton::TVxRadioButton(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_link = new TVxRadioButtonLink(this);
}

void TVxRadioButton::Click()
{
    if (m_link->Frame() && m_link->Frame()->Designing())
        return;
    TJRadioBox::Click();
    Changed = true;
}

TVxRadioButtonLink::TVxRadioButtonLink(TVxRadioButton *radioButton)
    : TXMLWLink(radioButton, "TVxRadioButtonLink"), m_radioButton(radioButton)
{
}

void TVxRadioButtonLink::ReadXml()
{
    TXMLWLink::ReadXml();
    m_radioButton->SetCaption(Node.Find("Caption").Text());
    ReadElementFont(Node.Find("Font"), m_radioButton);
    m_radioButton->SetGroupID(TextToInt(Node.Find("Group").Text(), 0));
    // Links are read in list order, so of a group stored with several checked
    // the last one read stays checked.
    m_radioButton->SetChecked(ElementTextToBool(ReplyNode.Find("Checked").Text(), false));
}

void TVxRadioButtonLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("Caption").SetText(m_radioButton->Caption());
        WriteElementFont(Node.FindOrCreate("Font"), m_radioButton);
        Node.FindOrCreate("Group").SetText(IntToText(m_radioButton->GroupID()));
    }
    if (WriteFlags & ffValues)
        WriteCheckedValues(ReplyNode, m_radioButton->Checked());
}

bool TVxRadioButtonLink::Modified() const
{
    return m_radioButton->Changed;
}

void TVxRadioButtonLink::ClearModified()
{
    m_radioButton->Changed = false;
}

void TVxRadioButtonLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
