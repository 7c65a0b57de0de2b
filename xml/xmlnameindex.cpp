/*
 * Keeps, for each parent node, a hash from case-folded child name to the first element child of
 * that name, built by one walk over the parent's children the first time that parent is asked for.
 * Find and FindOrCreate both go through ChildrenOf, which also remembers the last parent looked
 * up, so a run of lookups under one parent skips the outer hash. FindOrCreate appends a missing
 * child and adds it to the same hash, so later lookups see it. FindOrCreateNamedAs keeps its own
 * per parent and object cache on top of FindOrCreate.
 */
#include "xml/xmlnameindex.h"

#include "xml/utf8buffer.h"

namespace {

// The same folding as the document's own name comparison: ASCII letters only.
constexpr unsigned char Folded(unsigned char c)
{
    // Bytes of multi-byte UTF-8 sequences are 0x80 or above and pass unchanged, so letters outside
    // ASCII keep their case.
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

} // namespace

bool TXmlNameIndex::TFoldedName::operator==(const TFoldedName &other) const
{
    if (name.size() != other.name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (Folded(static_cast<unsigned char>(name[i])) != Folded(static_cast<unsigned char>(other.name[i])))
            return false;
    return true;
}

size_t qHash(const TXmlNameIndex::TFoldedName &key, size_t seed)
{
    // Each byte is folded before it is mixed in, so "Item" and "ITEM" hash alike, as operator==
    // needs of any two equal keys.
    size_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char c : key.name)
        hash = (hash ^ Folded(static_cast<unsigned char>(c))) * 1099511628211ULL;
    return hash ^ seed;
}

TXmlNameIndex::TChildren &TXmlNameIndex::ChildrenOf(const TXmlNode &parent)
{
    // Two handles to the same element give the same internal object, so it serves as the parent's
    // identity.
    const void *id = parent.Raw().internal_object();
    if (id == m_lastParent)
        return *m_lastChildren;
    auto found = m_parents.find(id);
    if (found == m_parents.end()) {
        found = m_parents.insert(id, TChildren());
        // Keys view each child's name as stored in the document, so nothing is copied while the
        // children are walked.
        for (pugi::xml_node child = parent.Raw().first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element && !found->contains(TFoldedName{ child.name() }))
                found->insert(TFoldedName{ child.name() }, child); // the first of a name counts
    }
    // Growing m_parents moves its values; the shortcut is for the one just found.
    m_lastParent = id;
    m_lastChildren = &*found;
    return *found;
}

TXmlNode TXmlNameIndex::Find(const TXmlNode &parent, const QString &name)
{
    if (parent.IsNull())
        return {};
    // The buffer lives only for this statement, which is enough because value() only compares the
    // key and keeps none of it.
    const TUtf8Buffer utf8(name);
    return TXmlNode(ChildrenOf(parent).value(TFoldedName{ utf8.View() }));
}

TXmlNode TXmlNameIndex::FindOrCreate(const TXmlNode &parent, const QString &name)
{
    if (parent.IsNull())
        return {};
    TChildren &children = ChildrenOf(parent);
    const TUtf8Buffer utf8(name);
    // A hit returns the existing child even when its case differs, e.g. asking for "Width" finds
    // an element named "WIDTH".
    if (const auto found = children.constFind(TFoldedName{ utf8.View() }); found != children.constEnd())
        return TXmlNode(*found);
    // The new child goes last among its siblings, after any children indexed earlier, so it never
    // hides an earlier child of the same name.
    const pugi::xml_node child = parent.Raw().append_child(utf8.CString());
    // Keyed by the document's copy of the name, which lives as long as the node.
    children.insert(TFoldedName{ child.name() }, child);
    return TXmlNode(child);
}

TXmlNode TXmlNameIndex::FindOrCreateNamedAs(const TXmlNode &parent, const QObject *object)
{
    if (parent.IsNull())
        return {};
    // The object pointer is part of the key; a null object asks FindOrCreate for an empty name.
    const std::pair<const void *, const QObject *> key(parent.Raw().internal_object(), object);
    if (key == m_lastNamedAs) // elements come page by page
        return TXmlNode(m_lastNamedAsNode);
    auto found = m_namedAs.constFind(key);
    if (found == m_namedAs.constEnd())
        found = m_namedAs.insert(key, FindOrCreate(parent, object ? object->objectName() : QString()).Raw());
    m_lastNamedAs = key;
    m_lastNamedAsNode = *found;
    return TXmlNode(*found);
}
