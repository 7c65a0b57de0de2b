/*
 * Turns one element into compact XML and back, for undo. TakeSnapshot has the element's link write
 * it into a throwaway document. RestoreSnapshot makes a new element of the same class on the named
 * page, reads the XML into its link, and puts it back at its old index among the frame's links and
 * in its page's stacking order. TElementRef finds an element again after such a remake.
 */
#include "designer/surface/elementsnapshot.h"

#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "xml/xmldocument.h"
#include "xml/xmlnameindex.h"

void WriteElementInto(TXMLLink &link, TXmlDocument &document, TFormFileFlags flags)
{
    // The flags are swapped in only for this write, so a later save still uses the link's own
    // flags.
    const TFormFileFlags saved = link.WriteFlags;
    link.WriteFlags = flags;
    link.Locate(document, false);
    link.WriteXml();
    link.WriteFlags = saved;
    // The nodes belong to a document that goes before the link does.
    link.Node = {};
    link.ReplyNode = {};
}

TElementSnapshot TakeSnapshot(TXMLLink &link)
{
    QWidget *element = link.Element();
    TXmlDocument document;
    WriteElementInto(link, document, ffLayout | ffValues);
    const QWidget *page = element->parentWidget();
    // The link index is -1 when the link has no frame or is not among the frame's links.
    return { QString::fromLatin1(element->metaObject()->className()), element->objectName(),
             page ? page->objectName() : QString(), link.Frame() ? int(link.Frame()->Links().indexOf(&link)) : -1,
             document.SaveCompact() };
}

void ReadSnapshotInto(TXMLLink &link, const TElementSnapshot &snapshot)
{
    TXmlDocument document;
    document.Parse(snapshot.text);
    // The element may stand on another page now (one shown on all pages
    // follows the active page): its node is looked for under that page.
    const TXmlNode pages = document.Root().Find("GUI").Find("Pages");
    const QList<TXmlNode> pageNodes = pages.Children();
    if (!pageNodes.isEmpty() && link.Element()->parentWidget())
        TXmlNode(pageNodes.first()).SetName(link.Element()->parentWidget()->objectName());
    TXmlNameIndex index;
    link.Locate(document, index, true, snapshot.name);
    link.ReadXml();
    link.Loaded();
    link.Node = {};
    link.ReplyNode = {};
}

QWidget *RestoreSnapshot(TVxFrame &frame, const TElementSnapshot &snapshot)
{
    TWinPage *page = FindPage(frame, snapshot.pageName);
    if (!page)
        return nullptr;
    // The element is made with the frame as its parent, then moved onto the page before its name
    // and values are set.
    QWidget *element = TElementRegistry::Instance().Create(snapshot.className, &frame);
    if (!element)
        return nullptr;
    auto *link = qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>());
    element->setParent(page);
    element->setObjectName(snapshot.name);
    if (link) {
        ReadSnapshotInto(*link, snapshot);
        frame.MoveLink(link, snapshot.linkIndex);
        // Back to its place among its page's elements too.
        const QList<TXMLLink *> &links = frame.Links();
        // The element goes under the first later link on the same page; when none follows, it
        // stays on top, where setParent put it.
        for (qsizetype i = links.indexOf(link) + 1; i < links.size(); ++i) {
            if (links[i]->Element()->parentWidget() == page) {
                element->stackUnder(links[i]->Element());
                break;
            }
        }
    }
    element->show();
    return element;
}

TWinPage *FindPage(const TVxFrame &frame, const QString &name)
{
    for (int i = 0; i < frame.PageCount(); ++i)
        if (frame.Page(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return frame.Page(i);
    return nullptr;
}

QWidget *TElementRef::Resolve(const TVxFrame &frame)
{
    // The pointer counts only while it is alive and still has the remembered name; otherwise the
    // name is looked up again.
    if (m_element && m_element->objectName() == m_name)
        return m_element;
    m_element = nullptr;
    for (TXMLLink *link : frame.Links()) {
        if (link->Element()->objectName().compare(m_name, Qt::CaseInsensitive) == 0) {
            m_element = link->Element();
            break;
        }
    }
    return m_element;
}
