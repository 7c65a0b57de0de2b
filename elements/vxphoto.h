#pragma once

#include "controls/photo.h"
#include "core/element.h"
#include "core/xmllink.h"

// A photo the user puts into the form.
class TVxPhoto : public TPhoto, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxPhoto(QObject *owner);
};
