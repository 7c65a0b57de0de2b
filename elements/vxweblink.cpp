/*
 * A web link element whose caption, address and font are stored as properties through an XML link;
 * a click is ignored while its frame is in design mode and otherwise follows the link.
 */
#include "elements/vxweblink.h"

#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"

namespace {

// Built once on the first call, so every link is handed a pointer to the same static table, which
// lives until the program ends.
const TPropertyTable &WebLinkProperties()
{
    using E = TVxWebLink;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::Caption, &E::SetCaption),
        Bind::Text<E>("URL", &E::URL, &E::SetURL),
        Bind::Font(),
    };
    return properties;
}

} // namespace

TVxWebLink::TVxWebLink(QObject *owner)
{
    InitElement(this, owner);
    // The element's face, keeping the link's blue underline.
    QFont f = font();
    f.setFamily(DefaultElementFont().family());
    f.setPointSize(DefaultElementFont().pointSize());
    setFont(f);
    SetLink(new TXMLLink(this, "TVxWebLinkLink", &WebLinkProperties()));
}

void TVxWebLink::Click()
{
    // A link not yet placed in a frame has no Frame() and follows the address as it would in the
    // viewer.
    if (Link()->Frame() && Link()->Frame()->Designing())
        return;
    TJURL::Click();
}
