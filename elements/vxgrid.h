#pragma once

#include "controls/kostringgrid.h"
#include "core/element.h"
#include "core/xmllink.h"

class TVxGrid;

class TVxGridLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxGridLink(TVxGrid *grid);

    const TPropertyTable *Properties() const override;
    bool Modified() const override;
    void ClearModified() override;

private:
    TVxGrid *m_grid;
};

// A table the user fills in row by row under fixed column titles.
class TVxGrid : public TKoStringGrid, public TElement<TVxGridLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxGrid(QObject *owner);
};
