#include "elements/vxcheckbox.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxCheckBox::TVxCheckBox(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TVxCheckBoxLink(this));
}

void TVxCheckBox::Click()
{
    if (Link()->Frame() && Link()->Frame()->Designing())
        return;
    TJCheckBox::Click();
    Changed = true;
}

TVxCheckBoxLink::TVxCheckBoxLink(TVxCheckBox *checkBox) : TXMLWLink(checkBox, "TVxCheckBoxLink"), m_checkBox(checkBox)
{
}

const TPropertyTable *TVxCheckBoxLink::Properties() const
{
    using E = TVxCheckBox;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::Caption, &E::SetCaption),
        Bind::Font(),
        Bind::Checked<E>(),
        Bind::CheckedValue<E>(),
    };
    return &properties;
}

bool TVxCheckBoxLink::Modified() const
{
    return m_checkBox->Changed;
}

void TVxCheckBoxLink::ClearModified()
{
    m_checkBox->Changed = false;
}

