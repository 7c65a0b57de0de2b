#include "elements/vxgrid.h"

#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

QString ColumnName(int col)
{
    return QStringLiteral("Column%1").arg(col);
}

} // namespace

TVxGrid::TVxGrid(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    m_link = new TVxGridLink(this);
}

TVxGridLink::TVxGridLink(TVxGrid *grid) : TXMLWLink(grid, "TVxGridLink"), m_grid(grid) {}

void TVxGridLink::ReadXml()
{
    TXMLWLink::ReadXml();
    ReadTabOrder(Node, m_grid);
    m_grid->SetRowLock(ElementTextToBool(Node.Find("RowLock").Text(), false));
    ReadColumns();
    ReadRows();
}

void TVxGridLink::ReadColumns()
{
    // A "Columns" node without children still gives one column: a grid has
    // at least one.
    const QList<TXmlNode> columns = Node.Find("Columns").Children();
    m_grid->SetColCount(int(columns.size()));
    for (int col = 0; col < m_grid->ColCount(); ++col) {
        const TXmlNode column = columns.value(col);
        m_grid->SetCells(col, 0, column.Attribute("Title"));
        m_grid->SetColWidths(col, TextToInt(column.Attribute("Width"), 80));
        m_grid->SetColAlignment(col, TextToInt(column.Attribute("Align"), 0));
        m_grid->SetColReadOnly(col, AttributeTextToBool(column.Attribute("ReadOnly"), false));
    }
}

void TVxGridLink::ReadRows()
{
    // Rows count in document order whatever their names; a grid always keeps
    // one data row, so zero or one stored row both give one.
    const QList<TXmlNode> rows = ReplyNode.Children();
    m_grid->SetRowCount(rows.size() >= 2 ? int(rows.size()) + 1 : 2);
    for (int row = 1; row < m_grid->RowCount(); ++row) {
        const TXmlNode rowNode = rows.value(row - 1);
        for (int col = 0; col < m_grid->ColCount(); ++col)
            m_grid->SetCells(col, row, rowNode.Find(ColumnName(col)).Text());
    }
}

void TVxGridLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        WriteTabOrder(Node, m_grid);
        Node.FindOrCreate("RowLock").SetText(BoolToText(m_grid->RowLock()));
        TXmlNode columns = Node.FindOrCreate("Columns");
        for (int col = 0; col < m_grid->ColCount(); ++col) {
            TXmlNode column = columns.FindOrCreate(ColumnName(col));
            column.SetAttribute("Title", m_grid->Cells(col, 0));
            column.SetAttribute("Width", IntToText(m_grid->ColWidths(col)));
            column.SetAttribute("Align", IntToText(m_grid->ColAlignment(col)));
            column.SetAttribute("ReadOnly", BoolToText(m_grid->ColReadOnly(col)));
        }
    }
    if (WriteFlags & ffValues) {
        for (int row = 1; row < m_grid->RowCount(); ++row) {
            TXmlNode rowNode = ReplyNode.FindOrCreate(QStringLiteral("Row%1").arg(row));
            for (int col = 0; col < m_grid->ColCount(); ++col)
                rowNode.FindOrCreate(ColumnName(col)).SetText(m_grid->Cells(col, row));
        }
    }
}

bool TVxGridLink::Modified() const
{
    return m_grid->Modified();
}

void TVxGridLink::ClearModified()
{
    m_grid->SetModified(false);
}

void TVxGridLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
