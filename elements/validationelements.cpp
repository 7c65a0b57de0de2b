#include "elements/validationelements.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/vxmemo.h"
#include "xml/xmlvalues.h"

namespace {

bool Designing(const TXMLLink *link)
{
    return link->Frame() && link->Frame()->Designing();
}

} // namespace

// ---------------------------------------------------------------- elements

TVxTextValidate::TVxTextValidate(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxTextValidateLink(this);
}

void TVxTextValidate::Click()
{
    if (!Designing(m_link))
        TStringValidate::Click();
}

int TVxTextValidate::TextLength() const
{
    if (const auto *memo = qobject_cast<const TVxMemo *>(LinkedControl()))
        return int(memo->Lines().length());
    return TStringValidate::TextLength();
}

TVxNumberValidate::TVxNumberValidate(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxNumberValidateLink(this);
}

void TVxNumberValidate::Click()
{
    if (!Designing(m_link))
        TNumberValidate::Click();
}

TVxDateValidate::TVxDateValidate(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxDateValidateLink(this);
}

void TVxDateValidate::Click()
{
    if (!Designing(m_link))
        TDateValidate::Click();
}

TVxCheckValidate::TVxCheckValidate(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxCheckValidateLink(this);
}

void TVxCheckValidate::Click()
{
    if (!Designing(m_link))
        TCheckValidate::Click();
}

// ---------------------------------------------------------------- common link

TVxValidateLink::TVxValidateLink(TVerifyButton *button, const char *linkClassName)
    : TXMLWLink(button, linkClassName), m_button(button)
{
}

void TVxValidateLink::ReadXml()
{
    TXMLWLink::ReadXml();
    m_button->SetRequired(ElementTextToBool(Node.Find("Required").Text(), false));
    m_button->SetMyControl(Node.Find("MyControl").Text());
}

void TVxValidateLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("Required").SetText(BoolToText(m_button->Required()));
        Node.FindOrCreate("MyControl").SetText(m_button->MyControl());
    }
    if (WriteFlags & ffValues)
        ReplyNode.FindOrCreate("Value").SetText(FloatToText(m_button->Value()));
}

bool TVxValidateLink::Validate()
{
    const bool valid = m_button->Validate();
    return valid || !m_button->Required();
}

void TVxValidateLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}

void TVxValidateLink::Loaded()
{
    m_button->LinkControl();
}

// ---------------------------------------------------------------- links

TVxTextValidateLink::TVxTextValidateLink(TVxTextValidate *validate)
    : TVxValidateLink(validate, "TVxTextValidateLink"), m_validate(validate)
{
}

void TVxTextValidateLink::ReadXml()
{
    TVxValidateLink::ReadXml();
    m_validate->SetMinLength(TextToInt(Node.Find("MinLength").Text(), 0));
    m_validate->SetMaxLength(TextToInt(Node.Find("MaxLength").Text(), 50));
}

void TVxTextValidateLink::WriteXml()
{
    TVxValidateLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("MinLength").SetText(IntToText(m_validate->MinLength()));
        Node.FindOrCreate("MaxLength").SetText(IntToText(m_validate->MaxLength()));
    }
}

TVxNumberValidateLink::TVxNumberValidateLink(TVxNumberValidate *validate)
    : TVxValidateLink(validate, "TVxNumberValidateLink"), m_validate(validate)
{
}

void TVxNumberValidateLink::ReadXml()
{
    TVxValidateLink::ReadXml();
    m_validate->SetAllowDecimals(ElementTextToBool(Node.Find("AllowDecimals").Text(), false));
    m_validate->SetAllowNegative(ElementTextToBool(Node.Find("AllowNegative").Text(), false));
}

void TVxNumberValidateLink::WriteXml()
{
    TVxValidateLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("AllowDecimals").SetText(BoolToText(m_validate->AllowDecimals()));
        Node.FindOrCreate("AllowNegative").SetText(BoolToText(m_validate->AllowNegative()));
    }
}

TVxDateValidateLink::TVxDateValidateLink(TVxDateValidate *validate)
    : TVxValidateLink(validate, "TVxDateValidateLink"), m_validate(validate)
{
}

void TVxDateValidateLink::ReadXml()
{
    TVxValidateLink::ReadXml();
    m_validate->SetWeekNumbers(ElementTextToBool(Node.Find("WeekNumbers").Text(), false));
    m_validate->SetShowToday(ElementTextToBool(Node.Find("ShowToday").Text(), false));
}

void TVxDateValidateLink::WriteXml()
{
    TVxValidateLink::WriteXml();
    if (WriteFlags & ffLayout) {
        Node.FindOrCreate("WeekNumbers").SetText(BoolToText(m_validate->WeekNumbers()));
        Node.FindOrCreate("ShowToday").SetText(BoolToText(m_validate->ShowToday()));
    }
}

TVxCheckValidateLink::TVxCheckValidateLink(TVxCheckValidate *validate)
    : TVxValidateLink(validate, "TVxCheckValidateLink")
{
}
