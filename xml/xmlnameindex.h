#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "xml/xmldocument.h"

// Finds children by name as TXmlNode::Find does (first of a name, ASCII case
// ignored) in constant time, for callers that look up thousands of names
// under the same parents: a form's elements on a page and their replies.
// Each parent's children are read once, when first asked for. The index only
// knows of children added through it, so it lives no longer than one pass
// over a document.
class TXmlNameIndex
{
public:
    TXmlNode Find(const TXmlNode &parent, const QString &name);
    TXmlNode FindOrCreate(const TXmlNode &parent, const QString &name);

private:
    using TChildren = QHash<QByteArray, pugi::xml_node>;
    TChildren &ChildrenOf(const TXmlNode &parent);

    QHash<const void *, TChildren> m_parents;
};
