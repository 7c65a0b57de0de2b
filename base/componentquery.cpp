#include "base/componentquery.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>

#include "base/objectdata.h"
#include "base/vxerror.h"

namespace {

// The QPointer turns null when the owner goes away, so a stale owner can never
// be handed out.
struct TOwnerRecord
{
    QPointer<QObject> owner;
};

using TOwners = TObjectData<TOwnerRecord>;

} // namespace

void SetComponentOwner(QObject *component, QObject *owner)
{
    if (!component)
        return;
    if (!owner)
        TOwners::Table().Remove(component);
    else
        TOwners::Table().Set(component, TOwnerRecord{ owner });
}

QObject *ComponentOwner(const QObject *component)
{
    if (!component)
        return nullptr;
    if (const TOwnerRecord *record = TOwners::Table().Find(component); record && record->owner)
        return record->owner.data();
    return component->parent();
}

QList<QObject *> OwnedComponents(const QObject *owner)
{
    QList<QObject *> result;
    if (!owner)
        return result;
    const QList<QObject *> descendants = owner->findChildren<QObject *>();
    for (QObject *object : descendants) {
        if (ComponentOwner(object) == owner)
            result.append(object);
    }
    return result;
}

namespace {

// Names are compared first: asking for the owner is by far the dearer test.
QObject *FindOwnedByName(const QObject *owner, const QString &name, const QObject *except)
{
    const QList<QObject *> descendants = owner->findChildren<QObject *>();
    for (QObject *object : descendants) {
        if (object != except && object->objectName().compare(name, Qt::CaseInsensitive) == 0
            && ComponentOwner(object) == owner)
            return object;
    }
    return nullptr;
}

void CheckIdent(const QString &name)
{
    if (!IsValidIdent(name))
        throw EVxError(QString("Component name \"%1\" is not a valid identifier").arg(name));
}

[[noreturn]] void NameTaken(const QString &name)
{
    throw EVxError(QString("A component named %1 already exists").arg(name));
}

} // namespace

QObject *FindComponent(const QObject *owner, const QString &name)
{
    if (!owner || name.isEmpty())
        return nullptr;
    return FindOwnedByName(owner, name, nullptr);
}

bool IsValidIdent(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

void SetComponentName(QObject *component, const QString &name)
{
    if (!component || component->objectName() == name)
        return;
    CheckIdent(name);
    if (const QObject *owner = ComponentOwner(component); owner && FindOwnedByName(owner, name, component))
        NameTaken(name);
    component->setObjectName(name);
}

size_t qHash(const TNameSet::TKey &key, size_t seed)
{
    size_t hash = 14695981039346656037ULL; // FNV-1a over the folded letters
    for (const QChar c : key.name) {
        const char16_t unit = c.unicode();
        const char16_t folded =
            unit < 128 ? (unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit) : c.toCaseFolded().unicode();
        hash = (hash ^ folded) * 1099511628211ULL;
    }
    return hash ^ seed;
}

TComponentNamer::TComponentNamer(const QObject *owner)
{
    for (const QObject *component : OwnedComponents(owner))
        if (QString name = component->objectName(); !name.isEmpty())
            m_taken.Insert(name);
}

void TComponentNamer::Name(QObject *component, const QString &name)
{
    CheckIdent(name);
    if (m_taken.Contains(name))
        NameTaken(name);
    m_taken.Insert(name);
    component->setObjectName(name);
}

namespace {

// A class name without the leading T of the library's naming.
QString NameBase(QString base)
{
    if (base.size() > 2 && base.startsWith(QLatin1Char('T')))
        base.remove(0, 1);
    return base;
}

} // namespace

QString TUniqueNamer::Unique(const QString &className)
{
    const QString base = NameBase(className);
    int &number = m_next[base.toLower()];
    number = std::max(number, 1);
    // All numbers below the last one given out are taken: the search goes on
    // from there, and on past any count, so a name is never given twice. One
    // text holds each name tried, its number written over the last one's.
    QString name = base;
    const auto tryNumber = [&name, &base](int n) {
        name.truncate(base.size());
        name += QString::number(n);
    };
    for (tryNumber(number); Taken(name); tryNumber(number))
        ++number;
    ++number;
    Take(name);
    return name;
}

QString TComponentQuery::UniqueName(QString base, const QObject *owner, Qt::FindChildOptions where)
{
    base = NameBase(std::move(base));
    // One walk over the owner's tree for all the numbers, not one per number:
    // a form adds its pages while thousands of elements are already there.
    QSet<int> taken;
    if (owner) {
        const QList<QObject *> descendants = owner->findChildren<QObject *>(where);
        // The first free number is at most one more than the components there.
        const qsizetype highest = descendants.size() + 1;
        for (QObject *object : descendants) {
            const QString name = object->objectName();
            if (name.size() <= base.size() || !name.startsWith(base, Qt::CaseInsensitive))
                continue;
            const QStringView digits = QStringView(name).mid(base.size());
            bool ok = false;
            const int number = digits.toInt(&ok);
            if (ok && number >= 1 && number <= highest && digits == QString::number(number)
                && ComponentOwner(object) == owner)
                taken.insert(number);
        }
    }
    // The search goes on past any count: stopping at some number would hand
    // out a name that is taken, and naming the component would then fail.
    int number = 1;
    while (taken.contains(number))
        ++number;
    return base + QString::number(number);
}

QObject *TComponentQuery::FindByClassName(const QObject *owner, const QString &className)
{
    const QList<QObject *> owned = OwnedComponents(owner);
    for (QObject *object : owned) {
        if (QString::fromLatin1(object->metaObject()->className()).compare(className, Qt::CaseInsensitive) == 0)
            return object;
    }
    return nullptr;
}

QString TComponentQuery::NamePath(const QList<const QObject *> &objects)
{
    QStringList parts;
    for (const QObject *object : objects) {
        if (!object)
            parts.append(QStringLiteral("Unassigned"));
        else if (object == QCoreApplication::instance())
            parts.append(QGuiApplication::applicationDisplayName());
        else if (!object->objectName().isEmpty())
            parts.append(object->objectName());
        else
            parts.append(QString::fromLatin1(object->metaObject()->className()));
    }
    return parts.join(QLatin1Char('.'));
}
