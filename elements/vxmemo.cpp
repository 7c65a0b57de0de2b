#include "elements/vxmemo.h"

#include "core/element.h"
#include "elements/elementnodes.h"

TVxMemo::TVxMemo(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    resize(185, 89);
    // Tab goes on to the next element of the form, as in every other field;
    // a memo takes no tab characters.
    setTabChangesFocus(true);
    m_link = new TVxMemoLink(this);
}

QString TVxMemo::Lines() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TVxMemo::SetLines(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
    document()->setModified(false);
}

TVxMemoLink::TVxMemoLink(TVxMemo *memo) : TXMLWLink(memo, "TVxMemoLink"), m_memo(memo) {}

void TVxMemoLink::ReadXml()
{
    TXMLWLink::ReadXml();
    ReadBoxNodes(Node, m_memo);
    m_memo->SetLines(ReplyNode.Find("Text").Text());
}

void TVxMemoLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout)
        WriteBoxNodes(Node, m_memo);
    if (WriteFlags & ffValues)
        ReplyNode.FindOrCreate("Text").SetText(m_memo->Lines());
}

bool TVxMemoLink::Modified() const
{
    return m_memo->document()->isModified();
}

void TVxMemoLink::ClearModified()
{
    m_memo->document()->setModified(false);
}

void TVxMemoLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
