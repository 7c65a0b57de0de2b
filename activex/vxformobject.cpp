#include "activex/vxformobject.h"

#include "activex/bstr.h"
#include "activex/servercounts.h"
#include "activex/vxform.h"
#include "base/vxerror.h"

namespace {

constexpr DWORD EventsCookie = 1;

struct TMember
{
    const char *name;
    DISPID dispId;
};
constexpr TMember Members[] = {
    { "URL", DISPID_URL },
    { "Color", DISPID_Color },
    { "Information", DISPID_Information },
    { "ControlValue", DISPID_ControlValue },
};

const OLECHAR *Source()
{
    return u"vxformx.VxForm";
}

} // namespace

TVxFormObject::TVxFormObject() : m_form(new TVxForm()), m_eventsPoint(*this)
{
    m_form->AfterGet = [this] { Fire(DISPID_AfterGet); };
    m_form->OnSave = [this] { Fire(DISPID_OnSave); };
    m_form->OnPost = [this] { Fire(DISPID_OnPost); };
    m_form->OnError = [this](const QString &message) { Fire(DISPID_OnError, &message); };
    TServerCounts::ObjectCreated();
}

TVxFormObject::~TVxFormObject()
{
    SetSink(nullptr);
    if (m_form) {
        m_form->AfterGet = nullptr;
        m_form->OnSave = nullptr;
        m_form->OnPost = nullptr;
        m_form->OnError = nullptr;
        m_form->Abandon();
        m_form->hide();
        // The last Release may come from inside one of the control's own
        // events; the widget goes once that event has returned.
        m_form->deleteLater();
    }
    TServerCounts::ObjectDestroyed();
}

HRESULT TVxFormObject::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IVxForm)
        *object = static_cast<IVxForm *>(this);
    else if (riid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer *>(this);
    else if (riid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo *>(this);
    else if (riid == IID_IErrorInfo)
        *object = static_cast<IErrorInfo *>(this);
    else if (riid == IID_IInPlaceWidget)
        *object = static_cast<IInPlaceWidget *>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG TVxFormObject::AddRef()
{
    return ++m_refs;
}

ULONG TVxFormObject::Release()
{
    const ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT TVxFormObject::GetTypeInfoCount(UINT *count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TVxFormObject::GetTypeInfo(UINT, LCID, void **typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT TVxFormObject::GetIDsOfNames(REFIID riid, OLECHAR **names, UINT count, LCID, DISPID *dispIds)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !dispIds || count == 0)
        return E_INVALIDARG;
    HRESULT result = S_OK;
    const QString member = QString::fromUtf16(names[0]);
    dispIds[0] = DISPID_UNKNOWN;
    for (const TMember &known : Members)
        if (member.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            dispIds[0] = known.dispId;
    if (dispIds[0] == DISPID_UNKNOWN)
        result = DISP_E_UNKNOWNNAME;
    // The named parameter of Information and ControlValue.
    for (UINT i = 1; i < count; ++i) {
        const bool isName = (dispIds[0] == DISPID_Information || dispIds[0] == DISPID_ControlValue)
            && QString::fromUtf16(names[i]).compare(QLatin1String("AName"), Qt::CaseInsensitive) == 0;
        dispIds[i] = isName ? 0 : DISPID_UNKNOWN;
        if (!isName)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT TVxFormObject::Invoke(DISPID dispId, REFIID riid, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                              EXCEPINFO *excepInfo, UINT *argErr)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!params)
        return E_INVALIDARG;
    auto stringArgument = [&](BSTR &text) -> HRESULT {
        if (params->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        const VARIANT &argument = params->rgvarg[0];
        if (argument.vt != VT_BSTR) {
            if (argErr)
                *argErr = 0;
            return DISP_E_TYPEMISMATCH;
        }
        text = argument.bstrVal;
        return S_OK;
    };
    auto answer = [&](BSTR text) {
        if (result) {
            result->vt = VT_BSTR;
            result->bstrVal = text;
        } else {
            FreeBstr(text);
        }
    };

    HRESULT hr = DISP_E_MEMBERNOTFOUND;
    BSTR in = nullptr;
    BSTR out = nullptr;
    switch (dispId) {
    case DISPID_URL:
    case DISPID_Color:
        if (flags & DISPATCH_PROPERTYPUT) {
            if (params->cNamedArgs != 1 || !params->rgdispidNamedArgs
                || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
                return DISP_E_PARAMNOTOPTIONAL;
            if (const HRESULT check = stringArgument(in); FAILED(check))
                return check;
            hr = dispId == DISPID_URL ? put_URL(in) : put_Color(in);
        } else if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
            if (params->cArgs != 0)
                return DISP_E_BADPARAMCOUNT;
            hr = dispId == DISPID_URL ? get_URL(&out) : get_Color(&out);
            if (SUCCEEDED(hr))
                answer(out);
        }
        break;
    case DISPID_Information:
    case DISPID_ControlValue:
        if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
            if (const HRESULT check = stringArgument(in); FAILED(check))
                return check;
            hr = dispId == DISPID_Information ? Information(in, &out) : ControlValue(in, &out);
            if (SUCCEEDED(hr))
                answer(out);
        }
        break;
    default:
        break;
    }
    if (FAILED(hr) && hr != DISP_E_MEMBERNOTFOUND) {
        if (excepInfo) {
            *excepInfo = EXCEPINFO{};
            excepInfo->scode = hr;
            excepInfo->bstrSource = AllocBstrZ(Source());
            excepInfo->bstrDescription = QStringToBstr(m_lastError);
        }
        return DISP_E_EXCEPTION;
    }
    return hr;
}

HRESULT TVxFormObject::Safely(const std::function<void(TVxForm &)> &work)
{
    try {
        if (!m_form)
            throw EVxError(QStringLiteral("The control's window no longer exists"));
        work(*m_form);
        return S_OK;
    } catch (const EVxError &error) {
        m_lastError = error.Message();
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
    }
    return E_FAIL;
}

HRESULT TVxFormObject::OutText(BSTR *value, const std::function<QString(TVxForm &)> &read)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    QString text;
    const HRESULT result = Safely([&](TVxForm &form) { text = read(form); });
    if (SUCCEEDED(result))
        *value = QStringToBstr(text);
    return result;
}

HRESULT TVxFormObject::get_URL(BSTR *value)
{
    return OutText(value, [](TVxForm &form) { return form.URL(); });
}

HRESULT TVxFormObject::put_URL(BSTR value)
{
    return Safely([&](TVxForm &form) { form.SetURL(BstrToQString(value)); });
}

HRESULT TVxFormObject::get_Color(BSTR *value)
{
    return OutText(value, [](TVxForm &form) { return form.ColorText(); });
}

HRESULT TVxFormObject::put_Color(BSTR value)
{
    return Safely([&](TVxForm &form) { form.SetColorText(BstrToQString(value)); });
}

HRESULT TVxFormObject::Information(BSTR name, BSTR *value)
{
    const QString key = BstrToQString(name);
    return OutText(value, [&](TVxForm &form) { return form.Information(key); });
}

HRESULT TVxFormObject::ControlValue(BSTR name, BSTR *value)
{
    const QString key = BstrToQString(name);
    return OutText(value, [&](TVxForm &form) { return form.ControlValue(key); });
}

HRESULT TVxFormObject::EnumConnectionPoints(void **enumerator)
{
    if (enumerator)
        *enumerator = nullptr;
    return E_NOTIMPL;
}

HRESULT TVxFormObject::FindConnectionPoint(REFIID riid, IConnectionPoint **point)
{
    if (!point)
        return E_POINTER;
    if (riid != DIID_IVxFormEvents) {
        *point = nullptr;
        return CONNECT_E_NOCONNECTION;
    }
    *point = &m_eventsPoint;
    m_eventsPoint.AddRef();
    return S_OK;
}

HRESULT TVxFormObject::InterfaceSupportsErrorInfo(REFIID riid)
{
    return riid == IID_IVxForm ? S_OK : S_FALSE;
}

HRESULT TVxFormObject::GetGUID(GUID *guid)
{
    if (!guid)
        return E_POINTER;
    *guid = IID_IVxForm;
    return S_OK;
}

HRESULT TVxFormObject::GetSource(BSTR *source)
{
    if (!source)
        return E_POINTER;
    *source = AllocBstrZ(Source());
    return S_OK;
}

HRESULT TVxFormObject::GetDescription(BSTR *description)
{
    if (!description)
        return E_POINTER;
    *description = QStringToBstr(m_lastError);
    return S_OK;
}

HRESULT TVxFormObject::GetHelpFile(BSTR *helpFile)
{
    if (!helpFile)
        return E_POINTER;
    *helpFile = nullptr;
    return S_OK;
}

HRESULT TVxFormObject::GetHelpContext(DWORD *helpContext)
{
    if (!helpContext)
        return E_POINTER;
    *helpContext = 0;
    return S_OK;
}

HRESULT TVxFormObject::SetParentWidget(void *parent)
{
    return Safely([&](TVxForm &form) {
        form.setParent(static_cast<QWidget *>(parent));
        if (parent)
            form.show();
    });
}

HRESULT TVxFormObject::GetWidget(void **widget)
{
    if (!widget)
        return E_POINTER;
    *widget = m_form.data();
    return m_form ? S_OK : E_UNEXPECTED;
}

void TVxFormObject::Fire(DISPID event, const QString *message)
{
    if (!m_sink)
        return;
    // The host may unadvise or release the control from inside its handler.
    AddRef();
    IDispatch *sink = m_sink;
    sink->AddRef();
    // An in argument stays the caller's to free.
    const BSTR text = message ? QStringToBstr(*message) : nullptr;
    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = text;
    DISPPARAMS params{ message ? &argument : nullptr, nullptr, message ? 1u : 0u, 0 };
    sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    FreeBstr(text);
    sink->Release();
    Release();
}

void TVxFormObject::SetSink(IDispatch *sink)
{
    if (m_sink)
        m_sink->Release();
    m_sink = sink;
}

HRESULT TVxFormObject::TEventsPoint::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
        *object = static_cast<IConnectionPoint *>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT TVxFormObject::TEventsPoint::GetConnectionInterface(IID *iid)
{
    if (!iid)
        return E_POINTER;
    *iid = DIID_IVxFormEvents;
    return S_OK;
}

HRESULT TVxFormObject::TEventsPoint::GetConnectionPointContainer(IConnectionPointContainer **container)
{
    if (!container)
        return E_POINTER;
    *container = static_cast<IConnectionPointContainer *>(&m_owner);
    m_owner.AddRef();
    return S_OK;
}

HRESULT TVxFormObject::TEventsPoint::Advise(IUnknown *sink, DWORD *cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    // One host, one sink: a second connection must first let go of the first.
    if (m_owner.m_sink)
        return CONNECT_E_ADVISELIMIT;
    void *events = nullptr;
    if (FAILED(sink->QueryInterface(DIID_IVxFormEvents, &events)) || !events)
        return CONNECT_E_CANNOTCONNECT;
    m_owner.SetSink(static_cast<IDispatch *>(events));
    *cookie = m_owner.m_cookie = EventsCookie;
    return S_OK;
}

HRESULT TVxFormObject::TEventsPoint::Unadvise(DWORD cookie)
{
    if (!m_owner.m_sink || cookie != m_owner.m_cookie)
        return CONNECT_E_NOCONNECTION;
    m_owner.SetSink(nullptr);
    m_owner.m_cookie = 0;
    return S_OK;
}

HRESULT TVxFormObject::TEventsPoint::EnumConnections(void **enumerator)
{
    if (enumerator)
        *enumerator = nullptr;
    return E_NOTIMPL;
}
