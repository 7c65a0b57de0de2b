/*
 * Declares the abstract settings interface TKoConfig and its registry-style implementation
 * TKoRegistry. TKoConfig holds the base path and the keep-open flag that brackets a batch of calls
 * between BeginUpdate and EndUpdate; subclasses supply the typed reads and writes. TKoRegistry
 * adds the store it goes through and the currently open key, which its private helpers open per
 * section and close after each call unless keep-open is set.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include "base/registrystore.h"

// A settings store: sections hold named values. An empty section means
// "Configuration". Reads answer their default when anything fails; writes that
// fail are lost without a report.
class TKoConfig
{
public:
    virtual ~TKoConfig() = default;

    const QString &Path() const { return m_path; }
    // Virtual so a subclass can react to a new path; TKoRegistry closes its key and maps an empty
    // path to its default.
    virtual void SetPath(const QString &path) { m_path = path; }
    bool KeepOpen() const { return m_keepOpen; }

    // The base versions only toggle m_keepOpen; TKoRegistry also closes its open key in EndUpdate.
    virtual void BeginUpdate() { m_keepOpen = true; }
    virtual void EndUpdate() { m_keepOpen = false; }
    virtual bool KeyExists(const QString &section) = 0;
    virtual bool ValueExists(const QString &section, const QString &name) = 0;
    virtual QByteArray ReadBinary(const QString &section, const QString &name) = 0;
    virtual QString ReadString(const QString &section, const QString &name, const QString &def) = 0;
    virtual qint32 ReadInteger(const QString &section, const QString &name, qint32 def) = 0;
    virtual bool ReadBool(const QString &section, const QString &name, bool def) = 0;
    virtual double ReadFloat(const QString &section, const QString &name, double def) = 0;
    virtual void WriteBinary(const QString &section, const QString &name, const QByteArray &data) = 0;
    virtual void WriteString(const QString &section, const QString &name, const QString &value) = 0;
    virtual void WriteInteger(const QString &section, const QString &name, qint32 value) = 0;
    virtual void WriteBool(const QString &section, const QString &name, bool value) = 0;
    virtual void WriteFloat(const QString &section, const QString &name, double value) = 0;

protected:
    QString m_path;
    // True between BeginUpdate and EndUpdate; while set, a key TKoRegistry opens stays open across
    // calls.
    bool m_keepOpen = false;
};

// The settings of the running program under "Software\Halvern\" + the
// program's file name, kept in the per-user store.
class TKoRegistry : public TKoConfig
{
public:
    static QString DefaultPath();

    // An empty path selects DefaultPath.
    explicit TKoRegistry(const QString &path = QString(), TRegistryStore store = TRegistryStore());
    ~TKoRegistry() override;

    void SetPath(const QString &path) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    bool KeyExists(const QString &section) override;
    bool ValueExists(const QString &section, const QString &name) override;
    QByteArray ReadBinary(const QString &section, const QString &name) override;
    QString ReadString(const QString &section, const QString &name, const QString &def) override;
    qint32 ReadInteger(const QString &section, const QString &name, qint32 def) override;
    bool ReadBool(const QString &section, const QString &name, bool def) override;
    double ReadFloat(const QString &section, const QString &name, double def) override;
    void WriteBinary(const QString &section, const QString &name, const QByteArray &data) override;
    void WriteString(const QString &section, const QString &name, const QString &value) override;
    void WriteInteger(const QString &section, const QString &name, qint32 value) override;
    void WriteBool(const QString &section, const QString &name, bool value) override;
    void WriteFloat(const QString &section, const QString &name, double value) override;

    // True from a successful open of a section until the key is closed; outside keep-open mode
    // that lasts only within one read or write.
    bool IsOpen() const { return m_open; }
    // The key path of the open key (empty when none is open).
    const QString &OpenKey() const { return m_openKey; }

private:
    bool OpenSection(const QString &section, bool forWriting);
    void CloseKeyUnlessKept();
    void CloseKey();
    std::optional<TRegValue> Read(const QString &section, const QString &name);
    void Write(const QString &section, const QString &name, const TRegValue &value);

    // Held by value; every read and write of this object goes to the file it names.
    TRegistryStore m_store;
    QString m_openKey;
    bool m_open = false;
};
