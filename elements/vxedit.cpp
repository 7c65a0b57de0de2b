#include "elements/vxedit.h"

#include "core/element.h"
#include "elements/elementnodes.h"

TVxEdit::TVxEdit(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    resize(121, 21);
    m_link = new TVxEditLink(this);
}

TVxEditLink::TVxEditLink(TVxEdit *edit) : TXMLWLink(edit, "TVxEditLink"), m_edit(edit) {}

void TVxEditLink::ReadXml()
{
    TXMLWLink::ReadXml();
    ReadBoxNodes(Node, m_edit);
    m_edit->setText(ReplyNode.Find("Text").Text());
}

void TVxEditLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout)
        WriteBoxNodes(Node, m_edit);
    if (WriteFlags & ffValues)
        ReplyNode.FindOrCreate("Text").SetText(m_edit->text());
}

bool TVxEditLink::Modified() const
{
    return m_edit->isModified();
}

void TVxEditLink::ClearModified()
{
    m_edit->setModified(false);
}

void TVxEditLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
