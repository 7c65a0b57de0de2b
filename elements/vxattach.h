/*
 * Declares the attach element: a TAttachControl that is also a form element through a TXMLWLink,
 * publishing Extension and MaxSize as Qt properties.
 */
#pragma once

#include "controls/attachcontrol.h"
#include "core/element.h"
#include "core/xmllink.h"

// A file the user attaches to the form.
class TVxAttach : public TAttachControl, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Extension READ Extension WRITE SetExtension)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxAttach(QObject *owner);
};
