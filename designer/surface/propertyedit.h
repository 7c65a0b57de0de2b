#pragma once

#include <QPointer>

#include "designer/surface/hooklist.h"

class QTableWidget;
class QTableWidgetItem;
class TValueList;

// The element list with, under it, the grid of the one selected element's
// position, size, hint and name, and a last row that opens the element's
// own editor. A value is checked and applied when the user leaves its row
// or presses Enter; a refused value reports why and stays to be corrected.
class TPropertyEdit : public THookList
{
    Q_OBJECT
public:
    enum TRow { rowLeft, rowTop, rowWidth, rowHeight, rowHint, rowName, rowMore, RowCount };

    explicit TPropertyEdit(QWidget *parent = nullptr);

    TValueList *Values;
    // The grid is blank and disabled.
    bool Cleared = false;

    // Fills the grid from Control, or blanks it for none.
    void ShowValues(QWidget *control);
    // Applies a value still being edited: before a file command, placing an
    // element, or when the palette loses the activation.
    void CommitEdit();

    QString Value(int row) const;

protected:
    void NotifyChange(TControlHook *hook, int index, THookAction action) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void ValueChanged(QTableWidgetItem *item);
    // Checks the value of Row and applies the grid; false when refused.
    bool Validate(int row);
    void Apply(QWidget *control, int row);
    void EnterPressed(int row);

    bool m_filling = true; // values change without marking the design
};
