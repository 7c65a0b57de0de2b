#pragma once

#include <QHash>
#include <QObject>

// Values of our own attached to objects of any class, and dropped when the
// object is destroyed. A dynamic property would do the same, but every access
// by name first searches the names of the class's whole chain of meta-objects,
// and a form sets and reads these values for thousands of widgets while it
// loads. One table per kind of value (Tag tells apart kinds of the same
// type), used on the GUI thread only.
template<class T, class Tag = void>
class TObjectData
{
public:
    // The table lives as long as the program: objects may be destroyed during
    // static destruction, and their destroyed signal still reaches it.
    static TObjectData &Table()
    {
        static auto *table = new TObjectData;
        return *table;
    }

    const T *Find(const QObject *object) const
    {
        const auto it = m_values.constFind(object);
        return it == m_values.cend() ? nullptr : &it.value();
    }

    void Set(QObject *object, T value)
    {
        const auto it = m_values.find(object);
        if (it != m_values.end()) {
            it.value() = std::move(value);
            return;
        }
        m_values.insert(object, std::move(value));
        QObject::connect(object, &QObject::destroyed, [this, object] { m_values.remove(object); });
    }

    // Drops the value at once; the destruction hook stays and later finds nothing.
    void Remove(const QObject *object) { m_values.remove(object); }

private:
    TObjectData() = default;

    QHash<const QObject *, T> m_values;
};
