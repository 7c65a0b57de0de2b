#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TVxFrame;

// Element classes by name, filled at start-up. Names compare without regard
// to case; the list keeps the order of registration.
class TElementRegistry
{
public:
    // Creates an element owned by Owner; its constructor creates its link.
    using Factory = std::function<QWidget *(TVxFrame *owner)>;

    static TElementRegistry &Instance();

    void Register(const QString &className, Factory factory);
    void Unregister(const QString &className);
    bool Contains(const QString &className) const;
    // nullptr when no class of that name is registered.
    QWidget *Create(const QString &className, TVxFrame *owner) const;
    // The registered names in registration order, spelled as registered.
    const QStringList &ClassNames() const { return m_names; }

    // Registers T under Name, created as `new T(owner)`.
    template<class T>
    void Register(const QString &className)
    {
        Register(className, [](TVxFrame *owner) -> QWidget * { return new T(owner); });
    }

private:
    QStringList m_names;
    QHash<QString, Factory> m_factories; // keyed by the lower-case name
};
