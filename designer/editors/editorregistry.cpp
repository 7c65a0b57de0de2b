/*
 * Holds the single registry and its lookups. Each name is lowered before use as a key, so
 * "TVxLabelPropEdit" and "tvxlabelpropedit" find the same factory.
 */
#include "designer/editors/editorregistry.h"

#include "designer/editors/vxpropedit.h"

TEditorRegistry &TEditorRegistry::Instance()
{
    static TEditorRegistry registry;
    return registry;
}

void TEditorRegistry::Register(const QString &className, Factory factory)
{
    const QString key = className.toLower();
    // Only a new key adds to the name list, which keeps the spelling given first.
    if (!m_factories.contains(key))
        m_names.append(className);
    m_factories.insert(key, std::move(factory));
}

bool TEditorRegistry::Contains(const QString &className) const
{
    return m_factories.contains(className.toLower());
}

TVxPropEdit *TEditorRegistry::Create(const QString &className, QWidget *parent) const
{
    const auto it = m_factories.constFind(className.toLower());
    return it == m_factories.cend() ? nullptr : it.value()(parent);
}
