#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The class library separates a component's owner (lifetime and name scope)
// from its visual parent. Here the owner is recorded explicitly; a component
// without a recorded owner is owned by its QObject parent.
void SetComponentOwner(QObject *component, QObject *owner);
QObject *ComponentOwner(const QObject *component);
// Every descendant of Owner whose owner is Owner, in tree order.
QList<QObject *> OwnedComponents(const QObject *owner);
QObject *FindComponent(const QObject *owner, const QString &name);

// Letters, digits and underscore, not starting with a digit.
bool IsValidIdent(const QString &name);
// Names the component as the class library does: the name must be an
// identifier and unique (without regard to case) among its owner's
// components; otherwise EVxError is thrown and the name stays.
void SetComponentName(QObject *component, const QString &name);

// Names many new components of one owner in a row, as a load does: the names
// already taken are gathered once, so naming stays linear in the form's size.
// The components named must not be renamed in other ways meanwhile.
class TComponentNamer
{
public:
    explicit TComponentNamer(const QObject *owner);
    // As SetComponentName, for a component that has no name yet.
    void Name(QObject *component, const QString &name);

private:
    QSet<QString> m_taken;
};

class TComponentQuery
{
public:
    // Looks at the owner's whole tree unless told that its components are all
    // direct children.
    static QString UniqueName(QString base, const QObject *owner,
                              Qt::FindChildOptions where = Qt::FindChildrenRecursively);
    // The same rule for a caller that knows the names in use: Taken answers
    // for one name at a time.
    static QString UniqueName(QString base, const std::function<bool(const QString &name)> &taken);
    static QObject *FindByClassName(const QObject *owner, const QString &className);
    static QString NamePath(const QList<const QObject *> &objects);
};
