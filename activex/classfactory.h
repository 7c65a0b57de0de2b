#pragma once

#include <atomic>

#include "activex/comstyle.h"

// What DllCanUnloadNow answers from: live control objects and factory locks.
class TServerCounts
{
public:
    static void ObjectCreated() { ++s_objects; }
    static void ObjectDestroyed() { --s_objects; }
    static void Lock(bool lock) { lock ? ++s_locks : --s_locks; }
    static bool CanUnload() { return s_objects == 0 && s_locks == 0; }

private:
    static inline std::atomic<int> s_objects = 0;
    static inline std::atomic<int> s_locks = 0;
};

// Makes viewer controls. The host must run a QApplication on the calling
// thread: the control is a widget of that application.
class TVxFormFactory final : public IClassFactory
{
public:
    HRESULT QueryInterface(REFIID riid, void **object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown *outer, REFIID riid, void **object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    std::atomic<ULONG> m_refs = 1;
};

// The body of DllGetClassObject.
HRESULT GetVxFormClassObject(REFCLSID clsid, REFIID riid, void **object);
