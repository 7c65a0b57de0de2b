#pragma once

#include "controls/jtext.h"
#include "core/xmllink.h"

class TVxWebLink;

class TVxWebLinkLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxWebLinkLink(TVxWebLink *webLink);

    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxWebLink *m_webLink;
};

// An address outside the form, opened with the desktop's program for it.
class TVxWebLink : public TJURL
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxWebLink(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxWebLinkLink *Link() const { return m_link; }

    // In the designer a click selects the link instead of following it.
    void Click() override;

private:
    TVxWebLinkLink *m_link;
};
