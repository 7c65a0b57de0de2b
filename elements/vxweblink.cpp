#include "elements/vxweblink.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"

TVxWebLink::TVxWebLink(QObject *owner)
{
    InitElement(this, owner);
    // The element's face, keeping the link's blue underline.
    QFont f = font();
    f.setFamily(DefaultElementFont().family());
    f.setPointSize(DefaultElementFont().pointSize());
    setFont(f);
    m_link = new TVxWebLinkLink(this);
}

void TVxWebLink::Click()
{
    if (m_link->Frame() && m_link->Frame()->Designing())
        return;
    TJURL::Click();
}

TVxWebLinkLink::TVxWebLinkLink(TVxWebLink *webLink) : TXMLLink(webLink, "TVxWebLinkLink"), m_webLink(webLink) {}

void TVxWebLinkLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_webLink->SetCaption(Node.Find("Caption").Text());
    m_webLink->SetURL(Node.Find("URL").Text());
    ReadElementFont(Node.Find("Font"), m_webLink);
}

void TVxWebLinkLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_webLink->Caption());
    Node.FindOrCreate("URL").SetText(m_webLink->URL());
    WriteElementFont(Node.FindOrCreate("Font"), m_webLink);
}
