/*
 * A single registry for the process, created on first use, maps lower-cased class names to
 * factories and keeps the spelling each name was registered with in a list.
 */
#include "core/elementregistry.h"

TElementRegistry &TElementRegistry::Instance()
{
    static TElementRegistry registry;
    return registry;
}

void TElementRegistry::Register(const QString &className, Factory factory)
{
    const QString key = className.toLower();
    // Registering a name again replaces its factory but keeps the first spelling and its place in
    // the list.
    if (!m_factories.contains(key))
        m_names.append(className);
    m_factories.insert(key, std::move(factory));
}

void TElementRegistry::Unregister(const QString &className)
{
    const QString key = className.toLower();
    // The list entries are removed only when a factory was registered.
    if (m_factories.remove(key))
        m_names.removeIf([&](const QString &name) { return name.toLower() == key; });
}

bool TElementRegistry::Contains(const QString &className) const
{
    return m_factories.contains(className.toLower());
}

QWidget *TElementRegistry::Create(const QString &className, TVxFrame *owner) const
{
    const auto it = m_factories.constFind(className.toLower());
    return it == m_factories.cend() ? nullptr : (*it)(owner);
}
