#pragma once

#include <atomic>

#include "activex/comstyle.h"
#include "activex/servercounts.h"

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
