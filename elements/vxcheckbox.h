#pragma once

#include "controls/jtext.h"
#include "core/element.h"
#include "core/xmllink.h"

// A yes/no answer of a form.
class TVxCheckBox : public TJCheckBox, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxCheckBox(QObject *owner);

    // In the designer a click neither raises OnClick nor toggles.
    void Click() override;

    // Set by every click of the user.
    bool Changed = false;
};
