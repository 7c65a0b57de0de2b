#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QSet>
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

// Component names as the class library compares them, without regard to
// case. The names are kept as given and hashed and compared folded, so that
// neither filling the set nor looking a name up makes a lower-case copy:
// naming walks every name of a form.
class TNameSet
{
public:
    bool Contains(const QString &name) const { return m_names.contains(TKey{ name }); }
    void Insert(const QString &name) { m_names.insert(TKey{ name }); }

    struct TKey
    {
        QString name;
        bool operator==(const TKey &other) const { return name.compare(other.name, Qt::CaseInsensitive) == 0; }
    };

private:
    QSet<TKey> m_names;
};

size_t qHash(const TNameSet::TKey &key, size_t seed = 0);

// Gives many new components of one owner names after their classes, as a
// paste does: each class's numbers are searched on from where the last
// search for it ended, the names in use known from the start.
class TUniqueNamer
{
public:
    explicit TUniqueNamer(TNameSet taken) : m_taken(std::move(taken)) { }

    bool Taken(const QString &name) const { return m_taken.Contains(name); }
    // Marks Name as in use.
    void Take(const QString &name) { m_taken.Insert(name); }
    // The first free name of ClassName's base followed by a number from 1, now taken.
    QString Unique(const QString &className);

private:
    TNameSet m_taken;
    QHash<QString, int> m_next; // per base, the first number that may be free
};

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
    TNameSet m_taken;
};

class TComponentQuery
{
public:
    // Looks at the owner's whole tree unless told that its components are all
    // direct children.
    static QString UniqueName(QString base, const QObject *owner,
                              Qt::FindChildOptions where = Qt::FindChildrenRecursively);
    static QObject *FindByClassName(const QObject *owner, const QString &className);
    static QString NamePath(const QList<const QObject *> &objects);
};
