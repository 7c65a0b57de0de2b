/*
 * Runs one table's bindings in their stored order for four jobs: reading nodes into an element,
 * writing it out, copying its values to another element, and comparing two elements. Read, Copy
 * and Same skip bindings that lack the function they need.
 */
#include "core/propertybinding.h"

void TPropertyTable::Read(QWidget *element, const TXmlNode &node, const TXmlNode &replyNode) const
{
    for (const TPropertyBinding &binding : m_bindings)
        if (binding.Read)
            binding.Read(element, binding.Place == TNodePlace::Layout ? node : replyNode);
}

void TPropertyTable::Write(const QWidget *element, TXmlNode node, TXmlNode replyNode, TFormFileFlags flags) const
{
    for (const TPropertyBinding &binding : m_bindings) {
        const bool layout = binding.Place == TNodePlace::Layout;
        // A layout binding is written only when flags hold ffLayout, and a reply binding only with
        // ffValues.
        if (flags & (layout ? ffLayout : ffValues))
            binding.Write(element, layout ? node : replyNode);
    }
}

void TPropertyTable::Copy(const QWidget *from, QWidget *to) const
{
    for (const TPropertyBinding &binding : m_bindings)
        if (binding.Set)
            binding.Set(to, binding.Get(from));
}

bool TPropertyTable::Same(const QWidget *a, const QWidget *b) const
{
    for (const TPropertyBinding &binding : m_bindings)
        if (binding.Get && binding.Get(a) != binding.Get(b))
            return false;
    return true;
}
