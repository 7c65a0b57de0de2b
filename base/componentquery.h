#pragma once

#include <QList>
#include <QObject>
#include <QString>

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

class TComponentQuery
{
public:
    static QString UniqueName(QString base, const QObject *owner);
    static QObject *FindByClassName(const QObject *owner, const QString &className);
    static QString NamePath(const QList<const QObject *> &objects);
};
