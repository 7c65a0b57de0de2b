#pragma once

// The interfaces of the embeddable viewer: identities, member order and
// DISPIDs are fixed, since hosts are built against them.

#include "activex/comstyle.h"

inline constexpr GUID LIBID_vxformx = {
    0x5D2E8C61, 0x7B3F, 0x4A19, { 0x8E, 0x6D, 0x0C, 0x47, 0xA9, 0xF1, 0xB3, 0x52 }
};
inline constexpr IID IID_IVxForm = { 0xA8F3D270, 0x1C9E, 0x4E56, { 0xB7, 0xA2, 0x6D, 0x0E, 0x95, 0xC4, 0xF8, 0x1B } };
inline constexpr IID DIID_IVxFormEvents = {
    0x3E71B9C4, 0xD286, 0x4F0A, { 0x95, 0xC3, 0xE1, 0x8A, 0x7D, 0x20, 0xB6, 0xF4 }
};
inline constexpr CLSID CLASS_VxForm = {
    0xC6A10F5E, 0x83B7, 0x4D92, { 0xA1, 0xE8, 0x5F, 0x3B, 0x72, 0xC0, 0x9D, 0x46 }
};
// Our own: how a host receives the control's widget to place in its window.
inline constexpr IID IID_IInPlaceWidget = {
    0xB5B31DEC, 0x1972, 0x4FB3, { 0x8F, 0xD5, 0x75, 0x4F, 0x65, 0x64, 0xB6, 0x3B }
};

inline constexpr const char *VxFormProgID = "vxformx.VxForm";

constexpr DISPID DISPID_URL = 201;
constexpr DISPID DISPID_Color = 202;
constexpr DISPID DISPID_Information = 203;
constexpr DISPID DISPID_ControlValue = 204;

constexpr DISPID DISPID_AfterGet = 201;
constexpr DISPID DISPID_OnSave = 202;
constexpr DISPID DISPID_OnPost = 203;
// Ours: the form named by URL was not fetched or not read. One argument, the
// message (BSTR); a host that does not know the event may ignore it.
constexpr DISPID DISPID_OnError = 204;

// Dual interface: the same members by virtual table and through Invoke.
// Out strings are allocated with SysAllocString and belong to the caller.
class IVxForm : public IDispatch
{
public:
    virtual HRESULT get_URL(BSTR *value) = 0;
    virtual HRESULT put_URL(BSTR value) = 0;
    virtual HRESULT get_Color(BSTR *value) = 0;
    virtual HRESULT put_Color(BSTR value) = 0;
    virtual HRESULT Information(BSTR name, BSTR *value) = 0;
    virtual HRESULT ControlValue(BSTR name, BSTR *value) = 0;
};

// Events reach the host's sink through its IDispatch::Invoke, as methods
// without arguments (OnError with its message); the sink answers
// QueryInterface for DIID_IVxFormEvents.
using IVxFormEvents = IDispatch;

class IInPlaceWidget : public IUnknown
{
public:
    // Parent is the host's QWidget *; the control's widget becomes its child
    // (nullptr takes it out again). The host's widget then owns its life too.
    virtual HRESULT SetParentWidget(void *parent) = 0;
    // The control's QWidget *.
    virtual HRESULT GetWidget(void **widget) = 0;
};
