#pragma once

#include "controls/photo.h"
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
    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxPhoto *m_photo;
};

// A photo the user puts into the form.
class TVxPhoto : public TPhoto
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxPhoto(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxPhotoLink *Link() const { return m_link; }

private:
    TVxPhotoLink *m_link;
};
