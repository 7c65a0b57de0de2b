#include "elements/vxcheckbox.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxCheckBox::TVxCheckBox(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_link = new TVxCheckBoxLink(this);
}

void TVxCheckBox::Click()
{
    if (m_link->Frame() && m_link->Frame()->Designing())
        return;
    TJCheckBox::Click();
    Changed = true;
}

TVxCheckBoxLink::TVxCheckBoxLink(TVxCheckBox *checkBox) : TXMLWLink(checkBox, "TVxCheckBoxLink"), m_checkBox(checkBox)
{
}

void TVxCheckBoxLink::ReadXml()
{
    TXMLWLink::ReadXml();
    m_checkBox->SetCaption(Node.Find("Caption").Text());
    ReadElementFont(Node.Find("Font"), m_checkBox);
    m_checkBox->SetChecked(ElementTextToBool(ReplyNode.Find("Checked").Text(), false));
}

void TVxCheckBoxLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("Caption").SetText(m_checkBox->Caption());
        WriteElementFont(Node.FindOrCreate("Font"), m_checkBox);
    }
    if (WriteFlags & ffValues)
        WriteCheckedValues(ReplyNode, m_checkBox->Checked());
}

bool TVxCheckBoxLink::Modified() const
{
    return m_checkBox->Changed;
}

void TVxCheckBoxLink::ClearModified()
{
    m_checkBox->Changed = false;
}

void TVxCheckBoxLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
