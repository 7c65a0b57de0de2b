#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TVxPropEdit;

// Property editor classes by name, filled at start-up: the palette opens
// the editor of an element class by the class name followed by "PropEdit",
// and the form-level editors by their own names. Names compare without
// regard to case.
class TEditorRegistry
{
public:
    using Factory = std::function<TVxPropEdit *(QWidget *parent)>;

    static TEditorRegistry &Instance();

    void Register(const QString &className, Factory factory);
    template<class T>
    void Register(const QString &className)
    {
        Register(className, [](QWidget *parent) -> TVxPropEdit * { return new T(parent); });
    }
    bool Contains(const QString &className) const;
    // None when no editor of that name is registered.
    TVxPropEdit *Create(const QString &className, QWidget *parent) const;
    const QStringList &ClassNames() const { return m_names; }

private:
    QStringList m_names;
    QHash<QString, Factory> m_factories; // keyed by the lower-case name
};
