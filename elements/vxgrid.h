#pragma once

#include "controls/kostringgrid.h"
#include "core/xmllink.h"

class TVxGrid;

class TVxGridLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxGridLink(TVxGrid *grid);

    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    void ReadColumns();
    void ReadRows();
    TVxGrid *m_grid;
};

// A table the user fills in row by row under fixed column titles.
class TVxGrid : public TKoStringGrid
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxGrid(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxGridLink *Link() const { return m_link; }

private:
    TVxGridLink *m_link;
};
