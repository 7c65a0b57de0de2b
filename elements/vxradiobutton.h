#pragma once

#include "controls/jtext.h"
#include "core/element.h"
#include "core/xmllink.h"

// One choice of a group: the radio buttons with the same group number on the
// same page exclude each other.
class TVxRadioButton : public TJRadioBox, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxRadioButton(QObject *owner);

    // In the designer a click neither raises OnClick nor checks.
    void Click() override;

    // Set by every click of the user.
    bool Changed = false;
};
