#pragma once

#include <QString>

#include <optional>

#include "activex/comstyle.h"
#include "base/registrystore.h"

QString GuidToText(const GUID &guid);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", hexadecimal in either case.
std::optional<GUID> TextToGuid(const QString &text);

// The class entries of in-process servers in the per-user store, under
// "Software\Classes" as a system keeps them for the current user.
class TClassRegistry
{
public:
    explicit TClassRegistry(TRegistryStore store = TRegistryStore());

    // Writes the viewer control's class, ProgID, type library and interface
    // keys, naming LibraryPath as the server. False when the store cannot be written.
    bool RegisterVxForm(const QString &libraryPath);
    // Removes exactly the keys RegisterVxForm writes.
    bool UnregisterVxForm();

    // The CLSID a ProgID names, or the CLSID written as text itself.
    std::optional<GUID> FindClass(const QString &progIdOrClsid) const;
    // The server library of a class ("InprocServer32"); empty when unregistered.
    QString ServerLibrary(const GUID &clsid) const;

    TRegistryStore &Store() { return m_store; }

private:
    bool WriteString(const QString &key, const QString &name, const QString &value);
    QString ReadString(const QString &key, const QString &name) const;

    TRegistryStore m_store;
};
