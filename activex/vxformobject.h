#pragma once

#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>

#include "activex/vxformxintf.h"

#include "activex/vxform.h"

// The viewer control as a host sees it: IVxForm by virtual table and by
// Invoke, one connection point for IVxFormEvents, the widget for the host's
// window, and the message of the last failing member. No exception leaves a
// member; each becomes a failing HRESULT.
class TVxFormObject final : public IVxForm,
                            public IConnectionPointContainer,
                            public ISupportErrorInfo,
                            public IErrorInfo,
                            public IInPlaceWidget
{
public:
    TVxFormObject();
    TVxFormObject(const TVxFormObject &) = delete;
    TVxFormObject &operator=(const TVxFormObject &) = delete;

    // IUnknown
    HRESULT QueryInterface(REFIID riid, void **object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(UINT *count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, void **typeInfo) override;
    HRESULT GetIDsOfNames(REFIID riid, OLECHAR **names, UINT count, LCID lcid, DISPID *dispIds) override;
    HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS *params, VARIANT *result,
                   EXCEPINFO *excepInfo, UINT *argErr) override;

    // IVxForm
    HRESULT get_URL(BSTR *value) override;
    HRESULT put_URL(BSTR value) override;
    HRESULT get_Color(BSTR *value) override;
    HRESULT put_Color(BSTR value) override;
    HRESULT Information(BSTR name, BSTR *value) override;
    HRESULT ControlValue(BSTR name, BSTR *value) override;

    // IConnectionPointContainer
    HRESULT EnumConnectionPoints(void **enumerator) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint **point) override;

    // ISupportErrorInfo
    HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

    // IErrorInfo
    HRESULT GetGUID(GUID *guid) override;
    HRESULT GetSource(BSTR *source) override;
    HRESULT GetDescription(BSTR *description) override;
    HRESULT GetHelpFile(BSTR *helpFile) override;
    HRESULT GetHelpContext(DWORD *helpContext) override;

    // IInPlaceWidget
    HRESULT SetParentWidget(void *parent) override;
    HRESULT GetWidget(void **widget) override;

    TVxForm *Form() const { return m_form; }

private:
    // The one connection of IVxFormEvents; its lifetime is the control's.
    class TEventsPoint : public IConnectionPoint
    {
    public:
        explicit TEventsPoint(TVxFormObject &owner) : m_owner(owner) { }
        HRESULT QueryInterface(REFIID riid, void **object) override;
        ULONG AddRef() override { return m_owner.AddRef(); }
        ULONG Release() override { return m_owner.Release(); }
        HRESULT GetConnectionInterface(IID *iid) override;
        HRESULT GetConnectionPointContainer(IConnectionPointContainer **container) override;
        HRESULT Advise(IUnknown *sink, DWORD *cookie) override;
        HRESULT Unadvise(DWORD cookie) override;
        HRESULT EnumConnections(void **enumerator) override;

    private:
        TVxFormObject &m_owner;
    };

    ~TVxFormObject();

    HRESULT Safely(const std::function<void(TVxForm &)> &work);
    HRESULT OutText(BSTR *value, const std::function<QString(TVxForm &)> &read);
    // Message, when given, is the event's one argument.
    void Fire(DISPID event, const QString *message = nullptr);
    void SetSink(IDispatch *sink);

    std::atomic<ULONG> m_refs = 1;
    QPointer<TVxForm> m_form;
    TEventsPoint m_eventsPoint;
    IDispatch *m_sink = nullptr;
    DWORD m_cookie = 0;
    QString m_lastError;
};
