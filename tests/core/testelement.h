/*
 * Declares a small widget element whose nested link reads and writes one value under the Text node
 * of its reply, reports modification from a flag the test sets, and validates from another flag
 * while counting the calls. The constructor sets the owner, gives the widget a fixed size and
 * creates the link; a Value of "throw" makes writing fail.
 */
#pragma once

#include <QWidget>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "core/xmllink.h"
#include "xml/xmlvalues.h"

// A minimal element for exercising the frame: it keeps one text value under
// "Reply", reports itself changed, and validates as told.
class TVxTestBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER Value)
public:
    class Link;

    explicit TVxTestBox(QObject *owner);

    Link *XmlLink;
    QString Value;
    bool Changed = false;
    bool Valid = true;
    int ValidateCalls = 0;
};

class TVxTestBox::Link : public TXMLWLink
{
    Q_OBJECT
public:
    explicit Link(TVxTestBox *box) : TXMLWLink(box, "TVxTestBoxLink"), m_box(box) { }

    void ReadXml() override
    {
        TXMLWLink::ReadXml();
        m_box->Value = ReplyNode.Find("Text").Text();
    }
    void WriteXml() override
    {
        TXMLWLink::WriteXml();
        if (m_box->Value == QLatin1String("throw"))
            throw EVxError(QStringLiteral("cannot write"));
        // Text is written only when the write flags include ffValues; otherwise the reply gets no
        // Text node.
        if (WriteFlags & ffValues)
            ReplyNode.FindOrCreate("Text").SetText(m_box->Value);
    }
    bool Modified() const override { return m_box->Changed; }
    void ClearModified() override { m_box->Changed = false; }
    bool Validate() override
    {
        ++m_box->ValidateCalls;
        return m_box->Valid;
    }
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxTestBox *m_box;
};

inline TVxTestBox::TVxTestBox(QObject *owner)
{
    SetComponentOwner(this, owner);
    resize(80, 20);
    XmlLink = new Link(this);
}
