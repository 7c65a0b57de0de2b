#pragma once

#include "controls/jtext.h"
#include "core/element.h"
#include "core/xmllink.h"

// An address outside the form, opened with the desktop's program for it.
class TVxWebLink : public TJURL, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxWebLink(QObject *owner);

    // In the designer a click selects the link instead of following it.
    void Click() override;
};
