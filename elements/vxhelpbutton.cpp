#include "elements/vxhelpbutton.h"

#include "core/element.h"
#include "elements/elementnodes.h"

namespace {

const TPropertyTable &HelpButtonProperties()
{
    using E = TVxHelpButton;
    static const TPropertyTable properties{
        Bind::Colour<E>("Color", clWhite, &E::Color, &E::SetColor),
        Bind::Font(),
        Bind::Text<E>("Text", &E::Text, &E::SetText),
    };
    return properties;
}

} // namespace

TVxHelpButton::TVxHelpButton(QObject *owner)
{
    InitElement(this, owner);
    // The font its form would hand down; the pop-up writes the note with it.
    SetElementFont(this);
    SetLink(new TXMLLink(this, "TVxHelpButtonLink", &HelpButtonProperties()));
}
