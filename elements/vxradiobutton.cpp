#include "elements/vxradiobutton.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

const TPropertyTable &RadioButtonProperties()
{
    using E = TVxRadioButton;
    // Links are read in list order, so of a group stored with several checked
    // the last one read stays checked.
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::Caption, &E::SetCaption),
        Bind::Font(),
        Bind::Integer<E>("Group", 0, &E::GroupID, &E::SetGroupID),
        Bind::Checked<E>(),
        Bind::CheckedValue<E>(),
    };
    return properties;
}

} // namespace

TVxRadioButton::TVxRadioButton(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TXMLWLink(this, "TVxRadioButtonLink", &RadioButtonProperties()));
    Link()->IsModified = [this] { return Changed; };
    Link()->ForgetModified = [this] { Changed = false; };
}

void TVxRadioButton::Click()
{
    if (Link()->Frame() && Link()->Frame()->Designing())
        return;
    TJRadioBox::Click();
    Changed = true;
}
