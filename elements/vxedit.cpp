#include "elements/vxedit.h"

#include "core/element.h"
#include "elements/elementnodes.h"

TVxEdit::TVxEdit(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    resize(121, 21);
    SetLink(new TVxEditLink(this));
}

TVxEditLink::TVxEditLink(TVxEdit *edit) : TXMLWLink(edit, "TVxEditLink"), m_edit(edit) {}

const TPropertyTable *TVxEditLink::Properties() const
{
    using E = TVxEdit;
    static const TPropertyTable properties{
        Bind::ControlColour(),
        Bind::TabOrder(),
        Bind::Font(),
        Bind::Text<E>("Text", &E::text, &E::setText, TNodePlace::Reply),
    };
    return &properties;
}

bool TVxEditLink::Modified() const
{
    return m_edit->isModified();
}

void TVxEditLink::ClearModified()
{
    m_edit->setModified(false);
}

