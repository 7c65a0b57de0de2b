/*
 * Makes a single-line text element whose typed text goes to the reply; the link's modified state
 * is QLineEdit's own modified flag.
 */
#include "elements/vxedit.h"

#include "core/element.h"
#include "elements/elementnodes.h"

namespace {

const TPropertyTable &EditProperties()
{
    using E = TVxEdit;
    static const TPropertyTable properties{
        Bind::ControlColour(),
        Bind::TabOrder(),
        Bind::Font(),
        Bind::Text<E>("Text", &E::text, &E::setText, TNodePlace::Reply),
    };
    return properties;
}

} // namespace

TVxEdit::TVxEdit(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    // The default size of a new field, 121 by 21.
    resize(121, 21);
    SetLink(new TXMLWLink(this, "TVxEditLink", &EditProperties()));
    // QLineEdit sets this flag on user edits and setText clears it, so a loaded text does not
    // count.
    Link()->IsModified = [this] { return isModified(); };
    Link()->ForgetModified = [this] { setModified(false); };
}
