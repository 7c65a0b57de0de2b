#include "elements/vxphoto.h"

#include <QBuffer>

#include "controls/controlfiles.h"
#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxPhoto::TVxPhoto(QObject *owner)
{
    InitElement(this, owner);
    // The font its form would hand down; the photo's name is drawn with it.
    SetElementFont(this);
    m_link = new TVxPhotoLink(this);
}

TVxPhotoLink::TVxPhotoLink(TVxPhoto *photo) : TXMLWLink(photo, "TVxPhotoLink"), m_photo(photo) {}

void TVxPhotoLink::ReadXml()
{
    TXMLWLink::ReadXml();
    m_photo->SetMaxSize(TextToIntRequired(Node.Find("MaxSize").Text()));
    m_photo->SetFileName(LastPathComponent(ReplyNode.Find("FileName").Text()));
    QByteArray content = TextToBinary(ReplyNode.Find("FileContent").Text());
    if (content.isEmpty())
        return;
    QBuffer stream(&content);
    stream.open(QIODevice::ReadOnly);
    m_photo->LoadFromStream(stream);
}

void TVxPhotoLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout)
        Node.FindOrCreate("MaxSize").SetText(IntToText(m_photo->MaxSize()));
    if (WriteFlags & ffValues) {
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        m_photo->SaveToStream(stream);
        ReplyNode.FindOrCreate("FileName").SetText(m_photo->FileName());
        ReplyNode.FindOrCreate("FileContent").SetTextUtf8(BinaryToText(stream.data()));
    }
}

bool TVxPhotoLink::Modified() const
{
    return m_photo->Modified();
}

void TVxPhotoLink::ClearModified()
{
    m_photo->SetModified(false);
}
