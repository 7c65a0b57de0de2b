/*
 * Makes a photo element whose link keeps the size limit and file name and carries the picture in
 * the reply as hexadecimal bytes. The bytes come from and go to the photo through an in-memory
 * QBuffer, using the photo's own stream save and load.
 */
#include "elements/vxphoto.h"

#include <QBuffer>

#include "controls/controlfiles.h"
#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

const TPropertyTable &PhotoProperties()
{
    using E = TVxPhoto;
    static const TPropertyTable properties{
        Bind::RequiredInteger<E>("MaxSize", &E::MaxSize, &E::SetMaxSize),
        Bind::FileName<E>(),
        Bind::Hexadecimal<E>(
            "FileContent",
            [](const E &photo) {
                // A buffer without a given array keeps its own bytes, and those bytes are returned
                // as the node content.
                QBuffer stream;
                stream.open(QIODevice::WriteOnly);
                photo.SaveToStream(stream);
                return stream.data();
            },
            [](E &photo, QByteArray content) {
                // An empty FileContent leaves the current picture as it is instead of loading
                // nothing.
                if (content.isEmpty())
                    return;
                // The buffer reads the function's own copy of content, which lives until the load
                // has finished.
                QBuffer stream(&content);
                stream.open(QIODevice::ReadOnly);
                photo.LoadFromStream(stream);
            },
            TNodePlace::Reply),
    };
    return properties;
}

} // namespace

TVxPhoto::TVxPhoto(QObject *owner)
{
    InitElement(this, owner);
    // The font its form would hand down; the photo's name is drawn with it.
    SetElementFont(this);
    SetLink(new TXMLWLink(this, "TVxPhotoLink", &PhotoProperties()));
    Link()->IsModified = [this] { return Modified(); };
    Link()->ForgetModified = [this] { SetModified(false); };
}
