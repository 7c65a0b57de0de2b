#include "elements/vxattach.h"

#include "controls/controlfiles.h"
#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxAttach::TVxAttach(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetColor(clWhite);
    SetLink(new TVxAttachLink(this));
}

TVxAttachLink::TVxAttachLink(TVxAttach *attach) : TXMLWLink(attach, "TVxAttachLink"), m_attach(attach) {}

const TPropertyTable *TVxAttachLink::Properties() const
{
    using E = TVxAttach;
    static const TPropertyTable properties{
        Bind::Text<E>("Extension", &E::Extension, &E::SetExtension),
        Bind::RequiredInteger<E>("MaxSize", &E::MaxSize, &E::SetMaxSize),
        Bind::FileName<E>(),
        Bind::Hexadecimal<E>("FileContent", &E::FileContent, &E::SetFileContent, TNodePlace::Reply),
    };
    return &properties;
}

bool TVxAttachLink::Modified() const
{
    return m_attach->Modified();
}

void TVxAttachLink::ClearModified()
{
    m_attach->SetModified(false);
}
