/*
 * Supplies the COM pieces the control tests need: a recording event sink, and helpers that advise
 * it on and unadvise it from the control's IVxFormEvents connection point. The sink lives on the
 * test's stack and only counts references. Each helper releases the container and the point it
 * obtained before returning.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "activex/vxformxintf.h"

// A host's event sink that records the DISPIDs it receives and the text of
// each string argument. Offering the events interface can be switched off to
// play a host that does not.
class TRecordingSink final : public IDispatch
{
public:
    explicit TRecordingSink(bool offersEvents = true) : m_offersEvents(offersEvents) { }

    QList<DISPID> events;
    QStringList messages;

    HRESULT QueryInterface(REFIID riid, void **object) override
    {
        // Every interface handed out is the same IDispatch pointer. With events switched off,
        // asking for DIID_IVxFormEvents fails, and the tests expect the control to refuse such a
        // sink with CONNECT_E_CANNOTCONNECT.
        if (riid == IID_IUnknown || riid == IID_IDispatch || (m_offersEvents && riid == DIID_IVxFormEvents)) {
            *object = static_cast<IDispatch *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    // Release never deletes the sink. The count only lets a test check, by refs returning to 1,
    // that the control let go of it.
    ULONG Release() override { return --refs; }
    HRESULT GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, void **) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, OLECHAR **, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *, EXCEPINFO *, UINT *) override
    {
        if (flags != DISPATCH_METHOD || !params)
            return E_INVALIDARG;
        events.append(dispId);
        // Arguments are taken in rgvarg order, which COM fills last argument first, so a call with
        // two string arguments records the second before the first.
        for (UINT i = 0; i < params->cArgs; ++i)
            if (params->rgvarg[i].vt == VT_BSTR)
                messages.append(QString::fromUtf16(params->rgvarg[i].bstrVal));
        return S_OK;
    }

    // Starts at 1 for the reference its owner holds.
    ULONG refs = 1;

private:
    bool m_offersEvents;
};

// Advises Sink on Control's events connection point; the cookie, or 0 with Result set.
inline DWORD Connect(IUnknown *control, IUnknown *sink, HRESULT *result = nullptr)
{
    IConnectionPointContainer *container = nullptr;
    control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void **>(&container));
    IConnectionPoint *point = nullptr;
    container->FindConnectionPoint(DIID_IVxFormEvents, &point);
    DWORD cookie = 0;
    // The cookie starts at 0, so a failed Advise that does not set it returns 0.
    const HRESULT hr = point->Advise(sink, &cookie);
    if (result)
        *result = hr;
    point->Release();
    container->Release();
    return cookie;
}

inline HRESULT Disconnect(IUnknown *control, DWORD cookie)
{
    IConnectionPointContainer *container = nullptr;
    control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void **>(&container));
    IConnectionPoint *point = nullptr;
    container->FindConnectionPoint(DIID_IVxFormEvents, &point);
    const HRESULT hr = point->Unadvise(cookie);
    point->Release();
    container->Release();
    return hr;
}
