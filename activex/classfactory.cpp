/*
 * Hands out the viewer control's class factory and makes controls through it. GetVxFormClassObject
 * builds a factory and returns the interface asked for. CreateInstance refuses aggregation and
 * hosts without a QApplication, runs the one-time element and font setup, then makes a control.
 * LockServer feeds the shared counts that decide unloading.
 */
#include "activex/classfactory.h"

#include <QApplication>

#include "activex/vxformobject.h"
#include "activex/vxformxintf.h"
#include "base/vxapplication.h"
#include "elements/elementclasses.h"

namespace {

// The library carries its own copy of the shared code, so its element
// classes and font names are set up here, once, instead of by a program's main.
void InitialiseOnce()
{
    // A function-local static is initialised once even with concurrent callers; if setup throws,
    // the next call tries again.
    static const bool done = [] {
        RegisterElementClasses();
        InstallFontSubstitutions();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

HRESULT TVxFormFactory::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *object = static_cast<IClassFactory *>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TVxFormFactory::AddRef()
{
    return ++m_refs;
}

ULONG TVxFormFactory::Release()
{
    // The decremented value is kept because the object may already be deleted before the return.
    const ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT TVxFormFactory::CreateInstance(IUnknown *outer, REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // A QCoreApplication or QGuiApplication alone fails this cast and gives E_UNEXPECTED.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return E_UNEXPECTED;
    try {
        InitialiseOnce();
        auto *control = new TVxFormObject();
        const HRESULT result = control->QueryInterface(riid, object);
        // Release comes after QueryInterface so the control is not dropped before the caller's
        // reference exists.
        control->Release();
        return result;
    } catch (const std::bad_alloc &) {
        return E_OUTOFMEMORY;
    } catch (const std::exception &) {
        return E_FAIL;
    }
}

HRESULT TVxFormFactory::LockServer(BOOL lock)
{
    TServerCounts::Lock(lock != 0);
    return S_OK;
}

HRESULT GetVxFormClassObject(REFCLSID clsid, REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid != CLASS_VxForm)
        return CLASS_E_CLASSNOTAVAILABLE;
    auto *factory = new (std::nothrow) TVxFormFactory();
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, object);
    // The factory starts at one reference; QueryInterface adds the caller's and this drops the
    // first, so a failed query deletes the factory.
    factory->Release();
    return result;
}
