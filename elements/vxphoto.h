#pragma once

#include "controls/photo.h"
#include "core/element.h"
#include "core/xmllink.h"

class TVxPhoto;

// Keeps the photo's limit with the layout and the photo itself (file name and
// picture bytes) with the values.
class TVxPhotoLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxPhotoLink(TVxPhoto *photo);

    // A missing or non-integer "MaxSize" stops the load, and so does stored
    // content that is no JPEG picture.
    const TPropertyTable *Properties() const override;
    bool Modified() const override;
    void ClearModified() override;

private:
    TVxPhoto *m_photo;
};

// A photo the user puts into the form.
class TVxPhoto : public TPhoto, public TElement<TVxPhotoLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxPhoto(QObject *owner);
};
