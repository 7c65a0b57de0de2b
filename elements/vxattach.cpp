#include "elements/vxattach.h"

#include "controls/controlfiles.h"
#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxAttach::TVxAttach(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetColor(clWhite);
    m_link = new TVxAttachLink(this);
}

TVxAttachLink::TVxAttachLink(TVxAttach *attach) : TXMLWLink(attach, "TVxAttachLink"), m_attach(attach) {}

void TVxAttachLink::ReadXml()
{
    TXMLWLink::ReadXml();
    m_attach->SetExtension(Node.Find("Extension").Text());
    m_attach->SetMaxSize(TextToIntRequired(Node.Find("MaxSize").Text()));
    // The control only ever holds a bare name, whatever the form says.
    m_attach->SetFileName(LastPathComponent(ReplyNode.Find("FileName").Text()));
    m_attach->SetFileContent(TextToBinary(ReplyNode.Find("FileContent").Text()));
}

void TVxAttachLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("Extension").SetText(m_attach->Extension());
        Node.FindOrCreate("MaxSize").SetText(IntToText(m_attach->MaxSize()));
    }
    if (WriteFlags & ffValues) {
        ReplyNode.FindOrCreate("FileName").SetText(m_attach->FileName());
        ReplyNode.FindOrCreate("FileContent").SetTextUtf8(BinaryToText(m_attach->FileContent()));
    }
}

bool TVxAttachLink::Modified() const
{
    return m_attach->Modified();
}

void TVxAttachLink::ClearModified()
{
    m_attach->SetModified(false);
}
