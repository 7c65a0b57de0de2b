#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

#include "activex/vxformxintf.h"

// The host's side of the event connection: answers QueryInterface for the
// events interface and hands each event's DISPID and arguments to OnEvent.
class TEventSink final : public IDispatch
{
public:
    std::function<void(DISPID, const DISPPARAMS &)> OnEvent;

    HRESULT QueryInterface(REFIID riid, void **object) override;
    ULONG AddRef() override { return ++m_refs; }
    // The window owns the sink; the count only keeps the protocol honest.
    ULONG Release() override { return --m_refs; }
    HRESULT GetTypeInfoCount(UINT *count) override;
    HRESULT GetTypeInfo(UINT, LCID, void **typeInfo) override;
    HRESULT GetIDsOfNames(REFIID, OLECHAR **, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID dispId, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *) override;

private:
    ULONG m_refs = 1;
};

// The functions a host takes from the library by name.
struct TServerLibrary
{
    void *handle = nullptr;
    DllGetClassObjectFunc GetClassObject = nullptr;
    DllCanUnloadNowFunc CanUnloadNow = nullptr;
    DllRegisterServerFunc RegisterServer = nullptr;
    DllUnregisterServerFunc UnregisterServer = nullptr;
    SysAllocStringFunc AllocString = nullptr;
    SysFreeStringFunc FreeString = nullptr;
    SysStringLenFunc StringLen = nullptr;

    // False with Error set when the file does not load or lacks an entry point.
    bool Load(const QString &fileName, QString &error);
};

// A window that holds one viewer control, the way a page or an application
// embeds it: created through the class factory, properties set by name,
// events received through a connection point.
class THostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THostWindow(TServerLibrary library, QWidget *parent = nullptr);
    ~THostWindow() override;

    // Creates the control of Clsid inside this window; false with Error set.
    bool CreateControl(const CLSID &clsid, QString &error);
    // Sets a property by name through IDispatch, as a page's parameter list does.
    bool SetProperty(const QString &name, const QString &value, QString &error);
    // "Member:Argument", e.g. "Information:Title"; the member's answer.
    bool Query(const QString &query, QString &answer, QString &error);

    // Lets go of the control; a fetch under way ends with it.
    void ReleaseControl();

    // Called with each event's name.
    std::function<void(const QString &)> OnEvent;
    // Called with the message of the control's OnError event.
    std::function<void(const QString &)> OnError;

private:
    QString BstrText(BSTR text) const;
    QString DescribeFailure(HRESULT result, EXCEPINFO &exception) const;

    TServerLibrary m_library;
    IVxForm *m_control = nullptr;
    IConnectionPoint *m_events = nullptr;
    DWORD m_cookie = 0;
    TEventSink m_sink;
};
