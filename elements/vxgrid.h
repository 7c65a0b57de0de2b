#pragma once

#include "controls/kostringgrid.h"
#include "core/element.h"
#include "core/xmllink.h"

// A table the user fills in row by row under fixed column titles.
class TVxGrid : public TKoStringGrid, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxGrid(QObject *owner);
};
