/*
 * Tests TKoStringGrid, whose row 0 holds the column titles and whose rows from 1 on hold data. The
 * helpers Fill and FirstColumn load and read column 0 of the data rows, so most tests compare
 * plain string lists. Cases cover row and column operations and where they leave the current cell,
 * and the Modified rules: cells set by code don't count, user operations and typing do. Further
 * cases cover arrow, Insert and Delete keys under RowLock, per-column alignment and read-only
 * marks, Assign, title clicks and column moves, state set before the view exists, and pixel checks
 * of text alignment.
 */
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "base/widgetcolors.h"
#include "controls/kostringgrid.h"
#include "support/testsupport.h"

namespace {

// The first column of every data row, from row 1 down.
QStringList FirstColumn(const TKoStringGrid &grid)
{
    // Skips title row 0, so the list has RowCount minus one entries.
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row)
        cells << grid.Cells(0, row);
    return cells;
}

// A grid whose data rows hold Cells in column 0 (one row per entry), with
// the current cell in column 0 of CurrentRow.
void Fill(TKoStringGrid &grid, const QStringList &cells, int currentRow)
{
    // One row more than entries for the title row; data row r takes cells[r - 1].
    grid.SetRowCount(int(cells.size()) + 1);
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.SetCells(0, row, cells[row - 1]);
    grid.SetCol(0);
    grid.SetRow(currentRow);
    // Cleared last, so the filling steps never reach a test's Modified checks.
    grid.SetModified(false);
}

TEST(KoStringGridTest, NewGridHasTwoTitledColumnsAndOneEmptyDataRow)
{
    TKoStringGrid grid;
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "Column 1");
    EXPECT_EQ(grid.Cells(1, 0), "Column 2");
    grid.EnsureView();
    EXPECT_EQ(grid.horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), "Column 2")
        << "the title row is the fixed header";
    EXPECT_TRUE(grid.IsCurrentRowEmpty());
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.ColWidths(1), 120);
    EXPECT_FALSE(grid.Modified());
    EXPECT_FALSE(grid.RowLock());
}

// A case is filled with before and currentRow, then operation runs; after is the expected first
// column and rowAfter the expected Row().
struct RowOperationCase
{
    const char *name;
    QStringList before;
    int currentRow;
    std::function<void(TKoStringGrid &)> operation;
    QStringList after;
    int rowAfter;
};

TEST(KoStringGridTest, RowOperations)
{
    // Worked cases: deleting row 3 of three moves the current row to 2; trimming {a, "", b, "",
    // ""} drops only the trailing empties, keeps the gap between a and b, and ends on row 3;
    // deleting the only data row empties it instead of removing it.
    const RowOperationCase cases[] = {
        { "append", { "a", "b" }, 1, [](TKoStringGrid &g) { g.AppendRow(); }, { "a", "b", "" }, 1 },
        { "insert above the current row",
          { "a", "b" },
          2,
          [](TKoStringGrid &g) { g.InsertRow(); },
          { "a", "", "b" },
          2 },
        { "delete the only data row clears it", { "a" }, 1, [](TKoStringGrid &g) { g.DeleteCurrentRow(); }, { "" }, 1 },
        { "delete a middle row",
          { "a", "b", "c" },
          2,
          [](TKoStringGrid &g) { g.DeleteCurrentRow(); },
          { "a", "c" },
          2 },
        { "delete the last row",
          { "a", "b", "c" },
          3,
          [](TKoStringGrid &g) { g.DeleteCurrentRow(); },
          { "a", "b" },
          2 },
        { "trim stops at the first filled row",
          { "a", "", "b", "", "" },
          1,
          [](TKoStringGrid &g) { g.TrimEmptyRows(); },
          { "a", "", "b" },
          3 },
        { "trim keeps row 1", { "", "", "" }, 3, [](TKoStringGrid &g) { g.TrimEmptyRows(); }, { "" }, 1 },
    };
    for (const RowOperationCase &c : cases) {
        TKoStringGrid grid;
        Fill(grid, c.before, c.currentRow);
        c.operation(grid);
        EXPECT_EQ(FirstColumn(grid), c.after) << c.name;
        EXPECT_EQ(grid.Row(), c.rowAfter) << c.name;
    }
}

TEST(KoStringGridTest, RowAndColumnOperationsMarkTheGridModified)
{
    const std::function<void(TKoStringGrid &)> operations[] = {
        [](TKoStringGrid &g) { g.AppendRow(); },           [](TKoStringGrid &g) { g.InsertRow(); },
        [](TKoStringGrid &g) { g.DeleteCurrentRow(); },    [](TKoStringGrid &g) { g.AddColumn(); },
        [](TKoStringGrid &g) { g.DeleteCurrentColumn(); },
    };
    for (const auto &operation : operations) {
        TKoStringGrid grid;
        grid.SetCells(0, 1, "typed by code");
        EXPECT_FALSE(grid.Modified()) << "cells set by the owner are not a change";
        operation(grid);
        EXPECT_TRUE(grid.Modified());
    }
    // Reset leaves a single column, which DeleteCurrentColumn keeps, yet the attempt still sets
    // Modified.
    TKoStringGrid single;
    single.Reset();
    single.DeleteCurrentColumn();
    EXPECT_EQ(single.ColCount(), 1) << "the last column stays";
    EXPECT_TRUE(single.Modified());
}

TEST(KoStringGridTest, ResetLeavesOneEmptyColumnOverOneRow)
{
    TKoStringGrid grid;
    Fill(grid, { "a", "b" }, 2);
    grid.AppendRow();
    // Reset also clears the Modified flag that AppendRow set, and blanks both the title and the
    // data cell.
    grid.Reset();
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_FALSE(grid.Modified());
}

TEST(KoStringGridTest, ArrowKeysAddAndDropTheLastRow)
{
    TKoStringGrid grid;
    Fill(grid, { "a", "b" }, 1);
    // Filled with a and b, the grid has rows 0 to 2; Down from 1 reaches 2 and adds nothing, and
    // only the next Down, pressed on the last row, appends.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.RowCount(), 3) << "the Down that reaches the last row adds nothing";
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.RowCount(), 4) << "Down on the last row appends one";
    EXPECT_EQ(grid.Row(), 3) << "and moves into it";
    EXPECT_TRUE(grid.Modified());

    grid.SetModified(false); // as when the form is saved
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.RowCount(), 3) << "Up on the empty last row removes it";
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(grid.Modified()) << "a removed row is a change";
    grid.SetModified(false);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.RowCount(), 3) << "a filled row stays";
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_FALSE(grid.Modified()) << "moving up changes nothing";

    // A fresh grid's single data row is empty and last, yet Up keeps it.
    TKoStringGrid fresh;
    QTest::keyClick(&fresh, Qt::Key_Up);
    EXPECT_EQ(fresh.RowCount(), 2) << "the single data row is never removed";
}

TEST(KoStringGridTest, InsertAndDeleteKeys)
{
    TKoStringGrid grid;
    Fill(grid, { "a", "b" }, 2);
    // Insert at row 2 gives {a, "", b}; Delete at row 1 then removes "a", leaving {"", b}.
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(FirstColumn(grid), QStringList({ "a", "", "b" }));
    grid.SetRow(1);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(FirstColumn(grid), QStringList({ "", "b" }));
}

TEST(KoStringGridTest, RowLockKeepsTheRowCountAgainstEveryKey)
{
    // Row 2 is empty and last, which Up would otherwise remove and Down would extend; with RowLock
    // each key pressed three times leaves both rows in place.
    for (Qt::Key key : { Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down }) {
        TKoStringGrid grid;
        Fill(grid, { "a", "" }, 2);
        grid.SetRowLock(true);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&grid, key);
        EXPECT_EQ(grid.RowCount(), 3) << QTest::toString(QKeySequence(key).toString());
        EXPECT_EQ(FirstColumn(grid), QStringList({ "a", "" }));
    }
}

TEST(KoStringGridTest, TypingEditsOnlyWritableColumnsButAlwaysMarksTheGrid)
{
    TKoStringGrid grid;
    // Column 1 is read-only: typing there leaves the cell as it was but still sets Modified, while
    // Tab, Return and Left, which only move, never do.
    grid.SetColReadOnly(1, true);
    grid.SetCol(0);
    QTest::keyClicks(&grid, "x");
    EXPECT_EQ(grid.Cells(0, 1), "x") << "the cell follows the editor while typing";
    EXPECT_TRUE(grid.Modified());

    grid.SetModified(false);
    grid.SetCol(1);
    QTest::keyClicks(&grid, "y");
    EXPECT_EQ(grid.Cells(1, 1), "") << "a read-only column is not edited";
    EXPECT_TRUE(grid.Modified());

    for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Return, Qt::Key_Left }) {
        grid.SetModified(false);
        QTest::keyClick(&grid, key);
        EXPECT_FALSE(grid.Modified()) << "no change: " << key;
    }
    grid.SetCol(0);
    grid.SetModified(false);
    QTest::keyClick(&grid, Qt::Key_Backspace);
    EXPECT_TRUE(grid.Modified()) << "Backspace is a typed character";
}

TEST(KoStringGridTest, DeletingWhileEditingDoesNotBringTheTextBack)
{
    TKoStringGrid grid;
    // Shown so that typing opens a real editor; SetCol(1) then closes it, and its stale "z" must
    // not be written back into the row that DeleteCurrentRow cleared.
    grid.show();
    QTest::keyClicks(&grid, "z");
    ASSERT_EQ(grid.Cells(0, 1), "z");
    grid.DeleteCurrentRow();
    grid.SetCol(1);
    EXPECT_EQ(grid.Cells(0, 1), "") << "the closed editor must not write its old text";
}

TEST(KoStringGridTest, ColumnMarksOutsideTheColumns)
{
    TKoStringGrid grid; // two columns
    // With two columns, index 2 is one past the last and keeps its marks; 3 and -1 are dropped, so
    // alignment reads 0 and ColReadOnly reads true there.
    grid.SetColAlignment(2, TKoStringGrid::taCenter);
    grid.SetColReadOnly(2, true);
    grid.SetColAlignment(3, TKoStringGrid::taRightJustify);
    grid.SetColReadOnly(-1, false);
    EXPECT_EQ(grid.ColAlignment(2), TKoStringGrid::taCenter) << "the slot after the last column is kept";
    EXPECT_TRUE(grid.ColReadOnly(2));
    EXPECT_EQ(grid.ColAlignment(3), 0);
    EXPECT_EQ(grid.ColAlignment(-1), 0);
    EXPECT_TRUE(grid.ColReadOnly(-1));
    EXPECT_TRUE(grid.ColReadOnly(3));
    EXPECT_FALSE(grid.ColReadOnly(0));
}

TEST(KoStringGridTest, DeletedColumnTakesItsMarksAlong)
{
    TKoStringGrid grid;
    // Three columns; deleting column 1 shifts column 2's title, alignment and read-only mark down
    // to 1, leaving index 2 with alignment 0 and Col() still 1.
    grid.AddColumn();
    grid.SetColAlignment(1, TKoStringGrid::taCenter);
    grid.SetColAlignment(2, TKoStringGrid::taRightJustify);
    grid.SetColReadOnly(2, true);
    grid.SetCells(2, 0, "third");
    grid.SetCol(1);
    grid.DeleteCurrentColumn();
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Cells(1, 0), "third");
    EXPECT_EQ(grid.ColAlignment(1), TKoStringGrid::taRightJustify);
    EXPECT_TRUE(grid.ColReadOnly(1));
    EXPECT_EQ(grid.ColAlignment(2), 0);
}

TEST(KoStringGridTest, AddColumnStopsAt255)
{
    TKoStringGrid grid;
    // Fills up to MaxColumns; one more AddColumn is ignored and, changing nothing, leaves Modified
    // false.
    while (grid.ColCount() < TKoStringGrid::MaxColumns)
        grid.AddColumn();
    grid.SetModified(false);
    grid.AddColumn();
    EXPECT_EQ(grid.ColCount(), 255);
    EXPECT_FALSE(grid.Modified());
}

TEST(KoStringGridTest, AssignCopiesTheTableAndDropsTrailingEmptyRows)
{
    TKoStringGrid source;
    source.AddColumn();
    // Data rows 1 to 4 are filled as {a, "", "", ""}, and "c" at (2, 2) makes row 2 the last
    // filled row, so the copy keeps rows 0 to 2.
    Fill(source, { "a", "", "", "" }, 1);
    source.SetCells(2, 0, "Three");
    source.SetCells(2, 2, "c");
    source.SetColWidths(2, 33);
    source.SetColAlignment(2, TKoStringGrid::taCenter);
    source.SetColReadOnly(1, true);

    TKoStringGrid copy;
    copy.Assign(source);
    EXPECT_EQ(copy.ColCount(), 3);
    EXPECT_EQ(copy.RowCount(), 3) << "rows after the last filled one go";
    EXPECT_EQ(copy.Cells(2, 0), "Three");
    EXPECT_EQ(copy.Cells(2, 2), "c");
    EXPECT_EQ(copy.ColWidths(2), 33);
    EXPECT_EQ(copy.ColAlignment(2), TKoStringGrid::taCenter);
    EXPECT_TRUE(copy.ColReadOnly(1));
    EXPECT_TRUE(copy.Modified());

    TKoStringGrid empty;
    // With every data row empty, Assign still keeps data row 1, giving RowCount 2.
    Fill(empty, { "", "", "" }, 1);
    copy.Assign(empty);
    EXPECT_EQ(copy.RowCount(), 2) << "the first data row stays";
}

TEST(KoStringGridTest, TitleClickMakesItsColumnCurrent)
{
    TKoStringGrid grid;
    Fill(grid, { "a", "b" }, 2);
    int clicks = 0;
    grid.OnTitleClick = [&](TKoStringGrid *sender) {
        EXPECT_EQ(sender, &grid);
        EXPECT_EQ(sender->Col(), 1) << "the column is current when the event comes";
        ++clicks;
    };
    grid.show();
    QHeaderView *titles = grid.horizontalHeader();
    // The click lands 10 pixels into title section 1, in header viewport coordinates.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(1) + 10, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2) << "the row stays";
}

TEST(KoStringGridTest, MovedColumnKeepsItsCellsAndReportsTheMove)
{
    TKoStringGrid grid;
    grid.AddColumn();
    grid.SetCells(0, 1, "a");
    grid.SetCells(2, 1, "c");
    grid.SetColAlignment(0, TKoStringGrid::taRightJustify);
    grid.SetColWidths(0, 50);
    grid.SetColMoving(true);
    grid.EnsureView();
    std::pair<int, int> moved{ -1, -1 };
    grid.OnColumnMoved = [&](TKoStringGrid *, int from, int to) { moved = { from, to }; };
    // After the move, column 0's cells, width and alignment sit at 2, "c" shifts from 2 to 1 and
    // the title "Column 2" to 0, while the header's visual order stays equal to the logical one.
    grid.horizontalHeader()->moveSection(0, 2);
    EXPECT_EQ(moved, std::make_pair(0, 2));
    EXPECT_EQ(grid.Cells(2, 1), "a");
    EXPECT_EQ(grid.Cells(1, 1), "c");
    EXPECT_EQ(grid.Cells(0, 0), "Column 2");
    EXPECT_EQ(grid.ColWidths(2), 50);
    EXPECT_EQ(grid.ColAlignment(2), TKoStringGrid::taRightJustify);
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(2), 2) << "positions are the cells' columns";
}

// A grid on a page not yet shown has no view joined; what was set meanwhile
// must be what the view shows once it is.
TEST(KoStringGridTest, StateSetBeforeTheGridIsShownCarriesOverToTheView)
{
    TKoStringGrid grid;
    // Widths 30 to 33; removing column 3 and then column 0 leaves 31 and 32, the added column
    // takes DefaultColWidth, and cutting to three rows pulls current row 4 back to 2.
    grid.SetColCount(4);
    grid.SetRowCount(5);
    for (int col = 0; col < 4; ++col)
        grid.SetColWidths(col, 30 + col);
    grid.SetCol(3);
    grid.SetRow(4);
    grid.DeleteCurrentColumn(); // the widths follow their columns
    grid.SetCol(0);
    grid.DeleteCurrentColumn();
    grid.AddColumn(); // a new column starts at the default width
    grid.SetRowCount(3); // the current row is held inside the table
    EXPECT_EQ(grid.ColWidths(0), 31);
    EXPECT_EQ(grid.ColWidths(2), TKoStringGrid::DefaultColWidth);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 2);

    grid.show();
    QHeaderView *titles = grid.horizontalHeader();
    ASSERT_EQ(titles->count(), 3);
    EXPECT_EQ(titles->sectionSize(0), 31);
    EXPECT_EQ(titles->sectionSize(1), 32);
    EXPECT_EQ(titles->sectionSize(2), TKoStringGrid::DefaultColWidth);
    // The title row is the header, so data row 2 is model row 1.
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 0)) << "data row 2 is the model's row 1";
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 2);
}

// The column of the leftmost and rightmost dark pixel in a cell's rectangle.
std::pair<int, int> InkSpan(const QImage &image, const QRect &cell)
{
    // Scans column by column and counts pixels with a grey level below 100 as ink; (-1, -1) means
    // nothing was drawn.
    int left = -1;
    int right = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (left < 0)
                    left = x;
                right = x;
            }
    return { left, right };
}

TEST(KoStringGridTest, CellsAreDrawnWithTheirColumnsAlignment)
{
    TKoStringGrid grid;
    // Grid lines off and black on white, so only the text is dark.
    grid.setShowGrid(false);
    SetFontColor(&grid, clBlack);
    SetControlColor(&grid, clWhite);
    grid.AddColumn();
    grid.SetColAlignment(1, TKoStringGrid::taRightJustify);
    grid.SetColAlignment(2, TKoStringGrid::taCenter);
    for (int col = 0; col < 3; ++col)
        grid.SetCells(col, 1, "II");
    grid.resize(400, 100);
    const QImage image = grid.grab().toImage();
    const auto cellRect = [&](int col) {
        // visualRect is in viewport coordinates, so it is shifted by the viewport's offset to
        // match the grab of the whole grid; shrinking by one makes right and bottom the last pixel
        // inside the cell. Model row 0 is data row 1.
        return grid.visualRect(grid.model()->index(0, col)).translated(grid.viewport()->pos()).adjusted(0, 0, -1, -1);
    };
    const QRect left = cellRect(0);
    const int leftStart = InkSpan(image, left).first;
    ASSERT_GE(leftStart, 0) << "text drawn";
    EXPECT_LE(leftStart - left.left(), 4) << "left aligned, moved in by 2";
    const QRect right = cellRect(1);
    const auto [rightStart, rightEnd] = InkSpan(image, right);
    ASSERT_GE(rightStart, 0);
    EXPECT_GE(rightEnd, right.right() - 3) << "right aligned";
    const QRect centre = cellRect(2);
    const auto [centreStart, centreEnd] = InkSpan(image, centre);
    ASSERT_GE(centreStart, 0);
    // The ink's midpoint must lie within 4 pixels of the cell's centre.
    EXPECT_NEAR((centreStart + centreEnd) / 2, centre.center().x(), 4) << "centred";
}

} // namespace
