/*
 * Makes an attach element whose link reads and writes the extension, size limit and file name, and
 * puts the file's bytes into the reply as hexadecimal. The link asks the control's own Modified
 * flag whether the user changed it, and clears that flag to forget.
 */
#include "elements/vxattach.h"

#include "controls/controlfiles.h"
#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

const TPropertyTable &AttachProperties()
{
    using E = TVxAttach;
    static const TPropertyTable properties{
        Bind::Text<E>("Extension", &E::Extension, &E::SetExtension),
        Bind::RequiredInteger<E>("MaxSize", &E::MaxSize, &E::SetMaxSize),
        Bind::FileName<E>(),
        Bind::Hexadecimal<E>("FileContent", &E::FileContent, &E::SetFileContent, TNodePlace::Reply),
    };
    return properties;
}

} // namespace

TVxAttach::TVxAttach(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetColor(clWhite);
    SetLink(new TXMLWLink(this, "TVxAttachLink", &AttachProperties()));
    Link()->IsModified = [this] { return Modified(); };
    Link()->ForgetModified = [this] { SetModified(false); };
}
