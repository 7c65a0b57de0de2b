/*
 * Hosts the viewer control from a shared library opened with dlopen, talking to it through
 * COM-style interfaces. TServerLibrary resolves the library's entry points and string functions.
 * THostWindow creates the control through its class factory, embeds its widget and subscribes
 * TEventSink to its events. Properties and queries go through IDispatch by name, with BSTR
 * arguments allocated and freed by the library's own string functions. ReleaseControl undoes the
 * subscription and drops the control, and the destructor calls it as well.
 */
#include "hostwindow.h"

#include <dlfcn.h>

#include <QVBoxLayout>

namespace {

template<typename T>
T Symbol(void *handle, const char *name)
{
    // dlsym returns null for a missing name, and Load checks every pointer afterwards.
    return reinterpret_cast<T>(dlsym(handle, name));
}

QString EventName(DISPID dispId)
{
    switch (dispId) {
    case DISPID_AfterGet:
        return QStringLiteral("AfterGet");
    case DISPID_OnSave:
        return QStringLiteral("OnSave");
    case DISPID_OnPost:
        return QStringLiteral("OnPost");
    default:
        // Unknown dispatch IDs are shown by number, as in "Event 7".
        return QStringLiteral("Event %1").arg(dispId);
    }
}

QString HexResult(HRESULT result)
{
    // Eight hex digits with upper-case letters after a lower-case 0x. toUpper also turns the
    // prefix into 0X, which replace restores; E_FAIL prints as 0x80004005.
    return QStringLiteral("0x%1")
        .arg(quint32(result), 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

} // namespace

HRESULT TEventSink::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    // The sink answers as IUnknown, IDispatch and the event interface, handing out the same
    // IDispatch pointer with a reference added each time.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID_IVxFormEvents) {
        *object = static_cast<IDispatch *>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT TEventSink::GetTypeInfoCount(UINT *count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TEventSink::GetTypeInfo(UINT, LCID, void **typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT TEventSink::Invoke(DISPID dispId, REFIID, LCID, WORD, DISPPARAMS *params, VARIANT *, EXCEPINFO *, UINT *)
{
    // A call without parameters is passed on as an empty DISPPARAMS, so the handler never receives
    // null.
    if (OnEvent)
        OnEvent(dispId, params ? *params : DISPPARAMS{ nullptr, nullptr, 0, 0 });
    // Every event is acknowledged with S_OK, whether or not a handler is set.
    return S_OK;
}

bool TServerLibrary::Load(const QString &fileName, QString &error)
{
    // The library is never unloaded: Qt keeps pointers into it (meta-objects,
    // deferred deletions) until the application ends.
    handle = dlopen(fileName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    // dlerror's text is taken at once, because the next dl call would replace it.
    if (!handle) {
        error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    GetClassObject = Symbol<DllGetClassObjectFunc>(handle, "DllGetClassObject");
    CanUnloadNow = Symbol<DllCanUnloadNowFunc>(handle, "DllCanUnloadNow");
    RegisterServer = Symbol<DllRegisterServerFunc>(handle, "DllRegisterServer");
    UnregisterServer = Symbol<DllUnregisterServerFunc>(handle, "DllUnregisterServer");
    AllocString = Symbol<SysAllocStringFunc>(handle, "SysAllocString");
    FreeString = Symbol<SysFreeStringFunc>(handle, "SysFreeString");
    StringLen = Symbol<SysStringLenFunc>(handle, "SysStringLen");
    // All seven symbols are required, and a library missing any of them is refused.
    if (!GetClassObject || !CanUnloadNow || !RegisterServer || !UnregisterServer || !AllocString || !FreeString
        || !StringLen) {
        error = fileName + QStringLiteral(" is not a viewer control library");
        return false;
    }
    return true;
}

THostWindow::THostWindow(TServerLibrary library, QWidget *parent) : QWidget(parent), m_library(library)
{
    setWindowTitle(QStringLiteral("Vx Host"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the size hint of the embedded widget and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_sink.OnEvent = [this](DISPID dispId, const DISPPARAMS &params) {
        // Every event except OnError is forwarded by name, while OnError becomes an error message.
        if (dispId != DISPID_OnError) {
            if (OnEvent)
                OnEvent(EventName(dispId));
            return;
        }
        // The message is read only when exactly one BSTR argument is present. Otherwise the error
        // arrives without text, which THostRun replaces with a default message.
        const bool hasText = params.cArgs == 1 && params.rgvarg && params.rgvarg[0].vt == VT_BSTR;
        if (OnError)
            OnError(hasText ? BstrText(params.rgvarg[0].bstrVal) : QString());
    };
}

THostWindow::~THostWindow()
{
    ReleaseControl();
}

bool THostWindow::CreateControl(const CLSID &clsid, QString &error)
{
    IClassFactory *factory = nullptr;
    HRESULT result = m_library.GetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void **>(&factory));
    if (FAILED(result)) {
        error = QStringLiteral("No class factory (%1)").arg(HexResult(result));
        return false;
    }
    result = factory->CreateInstance(nullptr, IID_IVxForm, reinterpret_cast<void **>(&m_control));
    // The factory reference is released right after CreateInstance, whether or not that call
    // succeeded.
    factory->Release();
    if (FAILED(result)) {
        error = QStringLiteral("The control was not created (%1)").arg(HexResult(result));
        return false;
    }

    IInPlaceWidget *inPlace = nullptr;
    // Embedding is optional: a control without IInPlaceWidget is created but adds no widget to the
    // layout.
    if (SUCCEEDED(m_control->QueryInterface(IID_IInPlaceWidget, reinterpret_cast<void **>(&inPlace)))) {
        void *widget = nullptr;
        inPlace->SetParentWidget(this);
        if (SUCCEEDED(inPlace->GetWidget(&widget)))
            layout()->addWidget(static_cast<QWidget *>(widget));
        inPlace->Release();
    }

    IConnectionPointContainer *container = nullptr;
    if (SUCCEEDED(m_control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void **>(&container)))) {
        // Events are optional as well, and without the event connection point no sink is attached.
        if (SUCCEEDED(container->FindConnectionPoint(DIID_IVxFormEvents, &m_events)))
            m_events->Advise(&m_sink, &m_cookie);
        container->Release();
    }
    return true;
}

QString THostWindow::BstrText(BSTR text) const
{
    // The length comes from the library's SysStringLen, so text with embedded nulls is kept whole.
    return QString::fromUtf16(text, m_library.StringLen(text));
}

QString THostWindow::DescribeFailure(HRESULT result, EXCEPINFO &exception) const
{
    QString text = HexResult(result);
    // Only DISP_E_EXCEPTION fills EXCEPINFO. In that case its description and code replace the
    // bare result, and all three of its strings are freed here, so the caller must not use them
    // afterwards.
    if (result == DISP_E_EXCEPTION) {
        text =
            BstrText(exception.bstrDescription) + QStringLiteral(" (") + HexResult(exception.scode) + QLatin1Char(')');
        m_library.FreeString(exception.bstrSource);
        m_library.FreeString(exception.bstrDescription);
        m_library.FreeString(exception.bstrHelpFile);
    }
    return text;
}

bool THostWindow::SetProperty(const QString &name, const QString &value, QString &error)
{
    std::u16string member = name.toStdU16String();
    // GetIDsOfNames takes an array of non-const name pointers, so the name is held in a writable
    // u16string.
    OLECHAR *names[] = { member.data() };
    DISPID dispId = DISPID_UNKNOWN;
    if (FAILED(m_control->GetIDsOfNames(IID_NULL, names, 1, 0, &dispId))) {
        error = QStringLiteral("Unknown property ") + name;
        return false;
    }
    VARIANT argument{};
    argument.vt = VT_BSTR;
    // The value is copied into a library BSTR and freed once Invoke returns, whatever the result.
    argument.bstrVal = m_library.AllocString(reinterpret_cast<const OLECHAR *>(value.utf16()));
    // A property put must name its single argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{ &argument, &named, 1, 1 };
    EXCEPINFO exception{};
    const HRESULT result =
        m_control->Invoke(dispId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, &exception, nullptr);
    m_library.FreeString(argument.bstrVal);
    if (FAILED(result)) {
        error = name + QStringLiteral(": ") + DescribeFailure(result, exception);
        return false;
    }
    return true;
}

bool THostWindow::Query(const QString &query, QString &answer, QString &error)
{
    // A query is split at the first colon into a method name and its argument: "Name:a:b" calls
    // Name with "a:b".
    const qsizetype colon = query.indexOf(QLatin1Char(':'));
    std::u16string member = query.left(colon).toStdU16String();
    OLECHAR *names[] = { member.data() };
    DISPID dispId = DISPID_UNKNOWN;
    // With no colon, the query is refused before any name lookup.
    if (colon < 0 || FAILED(m_control->GetIDsOfNames(IID_NULL, names, 1, 0, &dispId))) {
        error = QStringLiteral("Unknown query ") + query;
        return false;
    }
    const QString argumentText = query.mid(colon + 1);
    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = m_library.AllocString(reinterpret_cast<const OLECHAR *>(argumentText.utf16()));
    // One positional argument and no named ones, so this is a method call and not a property put
    // as in SetProperty.
    DISPPARAMS params{ &argument, nullptr, 1, 0 };
    VARIANT result{};
    EXCEPINFO exception{};
    const HRESULT hr = m_control->Invoke(dispId, IID_NULL, 0, DISPATCH_METHOD, &params, &result, &exception, nullptr);
    m_library.FreeString(argument.bstrVal);
    if (FAILED(hr)) {
        error = query + QStringLiteral(": ") + DescribeFailure(hr, exception);
        return false;
    }
    // Only a BSTR result becomes the answer and is freed. Any other result type answers with empty
    // text.
    answer = result.vt == VT_BSTR ? BstrText(result.bstrVal) : QString();
    if (result.vt == VT_BSTR)
        m_library.FreeString(result.bstrVal);
    return true;
}

void THostWindow::ReleaseControl()
{
    // Unadvise comes before the control is released, so the sink gets no events after this. Both
    // pointers are set to null, so a second call, as from the destructor after a timeout, does
    // nothing.
    if (m_events) {
        m_events->Unadvise(m_cookie);
        m_events->Release();
        m_events = nullptr;
    }
    if (m_control) {
        m_control->Release();
        m_control = nullptr;
    }
}
