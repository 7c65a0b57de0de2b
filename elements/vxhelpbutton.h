#pragma once

#include "controls/helpbutton.h"
#include "core/element.h"
#include "core/xmllink.h"

// A small information button that pops up a note about the form.
class TVxHelpButton : public THelpButton, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    // Published by the button itself, so a host asking for the element's
    // value gets the note.
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    explicit TVxHelpButton(QObject *owner);
};
