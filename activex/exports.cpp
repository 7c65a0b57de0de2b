// The only symbols the library shows a host: the in-process server entry
// points and the string functions that own the BSTR layout.

#include <dlfcn.h>

#include <QString>

#include "activex/bstr.h"
#include "activex/classfactory.h"
#include "activex/classregistry.h"

#define VX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The registered path is this library's own file, wherever the host loaded it from.
QString LibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&LibraryPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

VX_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void **object)
{
    try {
        return GetVxFormClassObject(clsid, riid, object);
    } catch (...) {
        return E_FAIL;
    }
}

VX_EXPORT HRESULT DllCanUnloadNow()
{
    return TServerCounts::CanUnload() ? S_OK : S_FALSE;
}

VX_EXPORT HRESULT DllRegisterServer()
{
    try {
        const QString path = LibraryPath();
        return !path.isEmpty() && TClassRegistry().RegisterVxForm(path) ? S_OK : E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
}

VX_EXPORT HRESULT DllUnregisterServer()
{
    try {
        return TClassRegistry().UnregisterVxForm() ? S_OK : E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
}

VX_EXPORT BSTR SysAllocString(const OLECHAR *text)
{
    return AllocBstrZ(text);
}

VX_EXPORT BSTR SysAllocStringLen(const OLECHAR *text, UINT length)
{
    return AllocBstr(text, length);
}

VX_EXPORT void SysFreeString(BSTR text)
{
    FreeBstr(text);
}

VX_EXPORT UINT SysStringLen(BSTR text)
{
    return BstrLength(text);
}
