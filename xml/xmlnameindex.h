#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <string_view>
#include <utility>

#include "xml/xmldocument.h"

// Finds children by name as TXmlNode::Find does (first of a name, ASCII case
// ignored) in constant time, for callers that look up thousands of names
// under the same parents: a form's elements on a page and their replies.
// Each parent's children are read once, when first asked for. The index only
// knows of children added through it and keeps pointers to the document's own
// name strings, so it lives no longer than one pass over a document.
class TXmlNameIndex
{
public:
    TXmlNode Find(const TXmlNode &parent, const QString &name);
    TXmlNode FindOrCreate(const TXmlNode &parent, const QString &name);
    // The child named as Object is (no name for no object). A pass asks for
    // the same few objects, a form's pages, thousands of times; the answer is
    // remembered, so the object's name must not change during the pass.
    TXmlNode FindOrCreateNamedAs(const TXmlNode &parent, const QObject *object);

    // A name compared and hashed with ASCII letters folded to lower case.
    struct TFoldedName
    {
        std::string_view name;
        bool operator==(const TFoldedName &other) const;
    };

private:
    using TChildren = QHash<TFoldedName, pugi::xml_node>;
    TChildren &ChildrenOf(const TXmlNode &parent);

    // Few parents are asked for, the same one many times in a row.
    QHash<const void *, TChildren> m_parents;
    const void *m_lastParent = nullptr;
    TChildren *m_lastChildren = nullptr;
    QHash<std::pair<const void *, const QObject *>, pugi::xml_node> m_namedAs;
    std::pair<const void *, const QObject *> m_lastNamedAs{ nullptr, nullptr };
    pugi::xml_node m_lastNamedAsNode;
};

size_t qHash(const TXmlNameIndex::TFoldedName &key, size_t seed = 0);
