#include "xml/xmlnameindex.h"

namespace {

// The same folding as the document's own name comparison: ASCII letters only.
QByteArray Key(const char *name)
{
    QByteArray key(name);
    for (char &c : key)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return key;
}

QByteArray Key(const QString &name)
{
    return Key(name.toUtf8().constData());
}

} // namespace

TXmlNameIndex::TChildren &TXmlNameIndex::ChildrenOf(const TXmlNode &parent)
{
    const void *id = parent.Raw().internal_object();
    auto found = m_parents.find(id);
    if (found != m_parents.end())
        return *found;
    TChildren &children = m_parents[id];
    for (pugi::xml_node child = parent.Raw().first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            const QByteArray key = Key(child.name());
            if (!children.contains(key)) // the first of a name counts
                children.insert(key, child);
        }
    return children;
}

TXmlNode TXmlNameIndex::Find(const TXmlNode &parent, const QString &name)
{
    if (parent.IsNull())
        return {};
    return TXmlNode(ChildrenOf(parent).value(Key(name)));
}

TXmlNode TXmlNameIndex::FindOrCreate(const TXmlNode &parent, const QString &name)
{
    if (parent.IsNull())
        return {};
    TChildren &children = ChildrenOf(parent);
    const QByteArray key = Key(name);
    if (const auto found = children.constFind(key); found != children.constEnd())
        return TXmlNode(*found);
    TXmlNode child = TXmlNode(parent).AddChild(name);
    children.insert(key, child.Raw());
    return child;
}
