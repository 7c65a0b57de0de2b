#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The per-user store that stands in for the registry's HKEY_CURRENT_USER: one
// text file (a .reg-like layout) under the XDG config folder holding keys,
// typed values and their raw data. Key paths use backslashes and compare
// without regard to case, as value names do. Every change is made under a
// lock and written atomically, so that programs sharing the store never lose
// each other's values.
enum TRegType : quint32 { REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4 };

struct TRegValue
{
    TRegType type = REG_NONE;
    QByteArray data;
};

class TRegistryStore
{
public:
    // $XDG_CONFIG_HOME/vx/user.reg unless VX_REGISTRY_FILE names another file.
    static QString DefaultFileName();

    explicit TRegistryStore(QString fileName = DefaultFileName());

    const QString &FileName() const { return m_fileName; }

    bool KeyExists(const QString &key) const;
    // Creates the key and its missing parents; false when the store cannot be written.
    bool CreateKey(const QString &key);
    // Removes the key with its values and sub-keys.
    bool DeleteKey(const QString &key);
    std::optional<TRegValue> ReadValue(const QString &key, const QString &name) const;
    bool WriteValue(const QString &key, const QString &name, const TRegValue &value);
    bool DeleteValue(const QString &key, const QString &name);
    QStringList ValueNames(const QString &key) const;
    QStringList SubKeys(const QString &key) const;

private:
    QString m_fileName;
};
