// The frame's bookkeeping of its element links: the list in stacking order
// and the questions the frame puts to every link. Kept apart from the rest of
// the frame so that the frame's own unit needs no more of the links than
// their name, while the links need the whole frame to register with it.
#include "core/vxframe.h"

#include "core/xmllink.h"

void TVxFrame::DeleteLinkedElements()
{
    // The frame owns its elements wherever they stand: one created for it
    // but never placed on a page goes with it too.
    while (!m_links.isEmpty()) {
        TXMLLink *link = m_links.takeLast();
        m_linked.remove(link);
        delete link->Element();
    }
}

void TVxFrame::ShowLinksPage(TWinPage *page)
{
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        link->PageChanged(page);
}

void TVxFrame::TellLinksPagesChanged()
{
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        if (link->OnPagesChanged)
            link->OnPagesChanged(link);
}

void TVxFrame::AddLink(TXMLLink *link)
{
    if (!m_linked.contains(link)) {
        m_linked.insert(link);
        m_links.append(link);
    }
}

void TVxFrame::RemoveLink(TXMLLink *link)
{
    if (m_linked.remove(link))
        m_links.removeOne(link);
}

int TVxFrame::IndexOfLink(const QWidget *control) const
{
    for (int i = 0; i < m_links.size(); ++i)
        if (m_links[i]->Element() == control)
            return i;
    return -1;
}

void TVxFrame::BringLinkToFront(const QWidget *control)
{
    const int index = IndexOfLink(control);
    if (index >= 0)
        m_links.move(index, m_links.size() - 1);
}

void TVxFrame::SendLinkToBack(const QWidget *control)
{
    const int index = IndexOfLink(control);
    if (index > 0)
        m_links.move(index, 0);
}

void TVxFrame::MoveLink(TXMLLink *link, int index)
{
    const int from = int(m_links.indexOf(link));
    if (from >= 0)
        m_links.move(from, qBound(0, index, int(m_links.size()) - 1));
}

bool TVxFrame::IsModified() const
{
    if (m_modified)
        return true;
    for (TXMLLink *link : m_links)
        if (link->Modified())
            return true;
    return false;
}

void TVxFrame::SetModified(bool value)
{
    m_modified = value;
    if (!value)
        for (TXMLLink *link : std::as_const(m_links))
            link->ClearModified();
}

bool TVxFrame::ValidateAll()
{
    // Every link is asked, so that every validation mark is refreshed.
    bool valid = true;
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        valid = link->Validate() && valid;
    return valid;
}
