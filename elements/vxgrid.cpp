/*
 * Stores a grid's layout and typed rows through two hand-written property bindings. Row 0 of the
 * grid holds the column titles and the rows from 1 hold data. The Columns node keeps one child per
 * column with title, width, alignment and read-only flag, and the reply node keeps one child per
 * data row with one child per column. Each binding has an XML read and write pair and a QVariant
 * get and set pair, and both read paths end in SetColumns or SetRows, so XML and variants give the
 * grid the same shape. The columns must be set before the rows are read, since each row takes as
 * many cells as the grid then has columns.
 */
#include "elements/vxgrid.h"

#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

QString ColumnName(int col)
{
    // Example: column 2 gives "Column2"; the same names key the column nodes and the cells within
    // a row node.
    return QStringLiteral("Column%1").arg(col);
}

// A column as the grid keeps it: its title, width, alignment and whether it
// takes input.
struct TColumn
{
    QString title;
    int width = 80;
    int align = 0;
    bool readOnly = false;
};

// Missing columns take the defaults; a grid has at least one column.
void SetColumns(TVxGrid &grid, const QList<TColumn> &columns)
{
    // The loop runs over ColCount as the grid reports it after this call, not over the list, so
    // any column the grid keeps beyond the list is filled too.
    grid.SetColCount(int(columns.size()));
    for (int col = 0; col < grid.ColCount(); ++col) {
        // Past the end of the list value() gives a default TColumn: empty title, width 80, align
        // 0, not read-only.
        const TColumn column = columns.value(col);
        grid.SetCells(col, 0, column.title);
        grid.SetColWidths(col, column.width);
        grid.SetColAlignment(col, column.align);
        grid.SetColReadOnly(col, column.readOnly);
    }
}

void ReadColumns(QWidget *element, const TXmlNode &node)
{
    QList<TColumn> columns;
    // Columns are taken in document order; their node names are not checked.
    for (const TXmlNode &column : node.Find("Columns").Children())
        columns.append({ column.Attribute("Title"), TextToInt(column.Attribute("Width"), 80),
                         TextToInt(column.Attribute("Align"), 0),
                         AttributeTextToBool(column.Attribute("ReadOnly"), false) });
    SetColumns(*static_cast<TVxGrid *>(element), columns);
}

void WriteColumns(const QWidget *element, TXmlNode node)
{
    const auto *grid = static_cast<const TVxGrid *>(element);
    TXmlNode columns = node.FindOrCreate("Columns");
    for (int col = 0; col < grid->ColCount(); ++col) {
        // FindOrCreate reuses a ColumnN node the document already has, so writing twice does not
        // duplicate columns.
        TXmlNode column = columns.FindOrCreate(ColumnName(col));
        column.SetAttribute("Title", grid->Cells(col, 0));
        column.SetAttribute("Width", IntToText(grid->ColWidths(col)));
        column.SetAttribute("Align", IntToText(grid->ColAlignment(col)));
        column.SetAttribute("ReadOnly", BoolToText(grid->ColReadOnly(col)));
    }
}

QVariant ColumnsValue(const QWidget *element)
{
    const auto *grid = static_cast<const TVxGrid *>(element);
    QVariantList columns;
    for (int col = 0; col < grid->ColCount(); ++col)
        columns.append(QVariant(QVariantList{ grid->Cells(col, 0), grid->ColWidths(col), grid->ColAlignment(col),
                                              grid->ColReadOnly(col) }));
    // Each column becomes a four-item list of title, width, align and read-only, the order
    // SetColumnsValue reads back.
    return columns;
}

void SetColumnsValue(QWidget *element, const QVariant &value)
{
    QList<TColumn> columns;
    for (const QVariant &column : value.toList()) {
        // Missing fields read as empty or zero; a width absent here gives 0, not the XML default
        // of 80.
        const QVariantList fields = column.toList();
        columns.append(
            { fields.value(0).toString(), fields.value(1).toInt(), fields.value(2).toInt(), fields.value(3).toBool() });
    }
    SetColumns(*static_cast<TVxGrid *>(element), columns);
}

// The cells of the data rows, under the columns the grid has; a grid always
// keeps one data row, so zero or one row both give one.
void SetRows(TVxGrid &grid, const QList<QStringList> &rows)
{
    // Row 0 holds the titles, so n data rows need n + 1 grid rows. Example: 3 rows give RowCount
    // 4.
    grid.SetRowCount(rows.size() >= 2 ? int(rows.size()) + 1 : 2);
    // Cells missing from a short row, and every cell of a row past the list, are set to empty
    // text.
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, row, rows.value(row - 1).value(col));
}

void ReadRows(QWidget *element, const TXmlNode &replyNode)
{
    // Rows count in document order whatever their names.
    auto *grid = static_cast<TVxGrid *>(element);
    QList<QStringList> rows;
    for (const TXmlNode &rowNode : replyNode.Children()) {
        QStringList cells;
        for (int col = 0; col < grid->ColCount(); ++col)
            cells.append(rowNode.Find(ColumnName(col)).Text());
        rows.append(cells);
    }
    SetRows(*grid, rows);
}

void WriteRows(const QWidget *element, TXmlNode replyNode)
{
    const auto *grid = static_cast<const TVxGrid *>(element);
    for (int row = 1; row < grid->RowCount(); ++row) {
        // Data row r is written as RowR, counting from 1, though ReadRows ignores the names.
        TXmlNode rowNode = replyNode.FindOrCreate(QStringLiteral("Row%1").arg(row));
        for (int col = 0; col < grid->ColCount(); ++col)
            rowNode.FindOrCreate(ColumnName(col)).SetText(grid->Cells(col, row));
    }
}

QVariant RowsValue(const QWidget *element)
{
    const auto *grid = static_cast<const TVxGrid *>(element);
    QVariantList rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->ColCount(); ++col)
            cells.append(grid->Cells(col, row));
        rows.append(cells);
    }
    return rows;
}

void SetRowsValue(QWidget *element, const QVariant &value)
{
    QList<QStringList> rows;
    // Each row is expected as a string list, the shape RowsValue produces.
    for (const QVariant &row : value.toList())
        rows.append(row.toStringList());
    SetRows(*static_cast<TVxGrid *>(element), rows);
}

} // namespace

namespace {

const TPropertyTable &GridProperties()
{
    using E = TVxGrid;
    static const TPropertyTable properties{
        Bind::TabOrder(),
        Bind::Boolean<E>("RowLock", false, &E::RowLock, &E::SetRowLock),
        { "Columns", TNodePlace::Layout, ReadColumns, WriteColumns, ColumnsValue, SetColumnsValue },
        // The rows are the reply node's own children.
        { "", TNodePlace::Reply, ReadRows, WriteRows, RowsValue, SetRowsValue },
    };
    return properties;
}

} // namespace

TVxGrid::TVxGrid(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    SetLink(new TXMLWLink(this, "TVxGridLink", &GridProperties()));
    Link()->IsModified = [this] { return Modified(); };
    Link()->ForgetModified = [this] { SetModified(false); };
}
