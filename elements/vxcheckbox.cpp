/*
 * Makes a checkbox element whose link stores caption, font, checked state and checked value, and
 * reports it modified after any user click until the link forgets it.
 */
#include "elements/vxcheckbox.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

const TPropertyTable &CheckBoxProperties()
{
    using E = TVxCheckBox;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::Caption, &E::SetCaption),
        Bind::Font(),
        Bind::Checked<E>(),
        Bind::CheckedValue<E>(),
    };
    return properties;
}

} // namespace

TVxCheckBox::TVxCheckBox(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TXMLWLink(this, "TVxCheckBoxLink", &CheckBoxProperties()));
    Link()->IsModified = [this] { return Changed; };
    Link()->ForgetModified = [this] { Changed = false; };
}

void TVxCheckBox::Click()
{
    // Returns before the base Click, so in the designer Changed also stays as it was.
    if (Link()->Frame() && Link()->Frame()->Designing())
        return;
    TJCheckBox::Click();
    // Set after the base click, so only clicks outside design mode count.
    Changed = true;
}
