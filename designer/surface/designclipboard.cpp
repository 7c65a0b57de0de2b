#include "designer/surface/designclipboard.h"

#include <QSet>
#include <QWidget>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/surface/elementsnapshot.h"
#include "xml/xmldocument.h"

namespace {

// One element of a parsed clipboard document, with the name it will bear.
struct TPasted
{
    TXmlNode node;
    QString className;
};

// The names of the frame's components: its elements, wherever they stand,
// and its own parts. The pages hold nothing else of the frame's, so the
// thousands of widgets inside its elements need not be looked at.
TNameSet TakenNames(const TVxFrame &frame)
{
    TNameSet taken;
    for (const TXMLLink *link : frame.Links())
        taken.Insert(link->Element()->objectName());
    for (QObject *child : frame.children()) {
        if (ComponentOwner(child) == &frame)
            taken.Insert(child->objectName());
        if (child != frame.Pages)
            for (const QObject *component : child->findChildren<QObject *>())
                if (ComponentOwner(component) == &frame)
                    taken.Insert(component->objectName());
    }
    return taken;
}

} // namespace

QByteArray ClipboardDocument(const QList<TXMLLink *> &links)
{
    TXmlDocument document(QStringLiteral("VxClipBoard"));
    document.Root().SetAttribute("Version", "1.0");
    for (TXMLLink *link : links)
        WriteElementInto(*link, document, ffLayout);
    return document.SaveReadable();
}

bool IsClipboardDocument(const QString &text)
{
    return text.contains(QLatin1String("VxClipBoard")) && text.contains(QLatin1String("?xml"));
}

QList<QWidget *> PasteElements(const QString &text, TVxFrame &frame, TWinPage &page)
{
    // The whole text is read before anything is made: a damaged text makes
    // nothing at all.
    TXmlDocument document(QStringLiteral("VxClipBoard"));
    try {
        document.Parse(text.toUtf8());
    } catch (const EVxError &) {
        return {};
    }
    const TXmlNode pages = document.Root().Find("GUI").Find("Pages");
    if (pages.IsNull() || document.Root().Name() != QLatin1String("VxClipBoard"))
        return {};

    const TElementRegistry &registry = TElementRegistry::Instance();
    QList<TPasted> pasted;
    for (const TXmlNode &pageNode : pages.Children())
        for (const TXmlNode &elementNode : pageNode.Children()) {
            const QString className = elementNode.Attribute("Class");
            if (registry.Contains(className))
                pasted.append({ elementNode, className });
        }

    TUniqueNamer namer(TakenNames(frame));
    QList<QWidget *> elements;
    for (TPasted &item : pasted) {
        QString name = item.node.Name();
        if (namer.Taken(name) || !IsValidIdent(name))
            name = namer.Unique(item.className);
        else
            namer.Take(name);
        item.node.SetName(name);

        QWidget *element = registry.Create(item.className, &frame);
        auto *link = qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>());
        element->setParent(&page);
        element->setObjectName(name);
        if (link) {
            // Read from the element's own node: two pages of the document
            // both land on Page, so looking the node up by page name would
            // find the first page's elements only.
            link->Node = item.node;
            link->ReplyNode = {};
            try {
                link->ReadXml();
                link->Loaded();
            } catch (const EVxError &) {
                // What the node could not give keeps the new element's value.
            }
            link->Node = {};
        }
        element->show();
        elements.append(element);
    }
    return elements;
}
