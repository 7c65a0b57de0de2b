/*
 * Wires the four validation buttons to a shared TVxValidateLink, each with a property table that
 * TVxValidateLink::Nodes builds from common nodes around those of its kind. Every Click override
 * passes on to the base button only when the link's frame is not in design mode. The text variant
 * measures a memo's text in its stored CR LF form. The link answers the frame's validation from
 * the button's check and its Required flag, and on Loaded asks the button to bind its control.
 */
#include "elements/validationelements.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/vxmemo.h"
#include "xml/xmlvalues.h"

namespace {

// A link without a frame counts as not designing, so such a button still checks on a click.
bool Designing(const TXMLLink *link)
{
    return link->Frame() && link->Frame()->Designing();
}

const TPropertyTable &TextValidateProperties()
{
    using E = TVxTextValidate;
    // The resulting order is Required, MyControl, MinLength, MaxLength, then Value.
    static const TPropertyTable properties(TVxValidateLink::Nodes({
        Bind::Integer<E>("MinLength", 0, &E::MinLength, &E::SetMinLength),
        Bind::Integer<E>("MaxLength", 50, &E::MaxLength, &E::SetMaxLength),
    }));
    return properties;
}

const TPropertyTable &NumberValidateProperties()
{
    using E = TVxNumberValidate;
    static const TPropertyTable properties(TVxValidateLink::Nodes({
        Bind::Boolean<E>("AllowDecimals", false, &E::AllowDecimals, &E::SetAllowDecimals),
        Bind::Boolean<E>("AllowNegative", false, &E::AllowNegative, &E::SetAllowNegative),
    }));
    return properties;
}

const TPropertyTable &DateValidateProperties()
{
    using E = TVxDateValidate;
    static const TPropertyTable properties(TVxValidateLink::Nodes({
        Bind::Boolean<E>("WeekNumbers", false, &E::WeekNumbers, &E::SetWeekNumbers),
        Bind::Boolean<E>("ShowToday", false, &E::ShowToday, &E::SetShowToday),
    }));
    return properties;
}

const TPropertyTable &CheckValidateProperties()
{
    // An empty list gives only the common nodes: Required, MyControl and Value.
    static const TPropertyTable properties(TVxValidateLink::Nodes({}));
    return properties;
}

} // namespace

// ---------------------------------------------------------------- elements

TVxTextValidate::TVxTextValidate(QObject *owner)
{
    InitElement(this, owner);
    SetLink(new TVxValidateLink(this, "TVxTextValidateLink", &TextValidateProperties()));
}

void TVxTextValidate::Click()
{
    if (!Designing(Link()))
        TStringValidate::Click();
}

int TVxTextValidate::TextLength() const
{
    // Example: a memo showing the lines "ab" and "cd" counts 6 here, since Lines joins them with
    // CR LF, where the plain text would count 5. Other controls, or none, fall back to the base
    // length.
    if (const auto *memo = qobject_cast<const TVxMemo *>(LinkedControl()))
        return int(memo->Lines().length());
    return TStringValidate::TextLength();
}

TVxNumberValidate::TVxNumberValidate(QObject *owner)
{
    InitElement(this, owner);
    SetLink(new TVxValidateLink(this, "TVxNumberValidateLink", &NumberValidateProperties()));
}

void TVxNumberValidate::Click()
{
    if (!Designing(Link()))
        TNumberValidate::Click();
}

TVxDateValidate::TVxDateValidate(QObject *owner)
{
    InitElement(this, owner);
    SetLink(new TVxValidateLink(this, "TVxDateValidateLink", &DateValidateProperties()));
}

void TVxDateValidate::Click()
{
    if (!Designing(Link()))
        TDateValidate::Click();
}

TVxCheckValidate::TVxCheckValidate(QObject *owner)
{
    InitElement(this, owner);
    SetLink(new TVxValidateLink(this, "TVxCheckValidateLink", &CheckValidateProperties()));
}

void TVxCheckValidate::Click()
{
    if (!Designing(Link()))
        TCheckValidate::Click();
}

// ---------------------------------------------------------------- common link

TVxValidateLink::TVxValidateLink(TVerifyButton *button, const char *linkClassName, const TPropertyTable *properties)
    : TXMLWLink(button, linkClassName, properties), m_button(button)
{
}

std::vector<TPropertyBinding> TVxValidateLink::Nodes(std::initializer_list<TPropertyBinding> own)
{
    using E = TVerifyButton;
    std::vector<TPropertyBinding> nodes{
        Bind::Boolean<E>("Required", false, &E::Required, &E::SetRequired),
        Bind::Text<E>("MyControl", &E::MyControl, &E::SetMyControl),
    };
    // The kind's own nodes go after the two common ones and before Value.
    nodes.insert(nodes.end(), own);
    // Value goes into the reply, formatted by FloatToText from the button's numeric value.
    nodes.push_back(
        Bind::Report<E>("Value", TNodePlace::Reply, [](const E &button) { return FloatToText(button.Value()); }));
    return nodes;
}

bool TVxValidateLink::Validate()
{
    // Called before the Required test, so the check runs for every button and not only for
    // required ones.
    const bool valid = m_button->Validate();
    // Example: an invalid entry with Required false still returns true; only invalid and required
    // returns false.
    return valid || !m_button->Required();
}

void TVxValidateLink::Loaded()
{
    // Waits for Loaded because MyControl may name an element that is read after this one.
    m_button->LinkControl();
}
