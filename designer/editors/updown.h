#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons that steps a whole number within Min and Max and
// shows it in the edit box it is bound to. What is typed into that box counts
// once the box is left: a number outside the range is brought within it, a
// text that is no number counts as 0 (and so as Min).
class TUpDown : public QWidget
{
    Q_OBJECT
public:
    TUpDown(int min, int max, QWidget *parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    // Brings Value within the range and shows it in the bound edit box.
    void SetPosition(int value);

    // The edit box that shows the position and is read back when left.
    QLineEdit *Associate() const;
    void SetAssociate(QLineEdit *edit);
    // Reads the bound edit box into the position, as leaving it does.
    void ReadAssociate();

    QToolButton *UpButton() const { return m_up; }
    QToolButton *DownButton() const { return m_down; }

    // A press on an arrow, after the position moved.
    std::function<void(QObject *sender)> OnClick;
    // The bound edit box was left, after its text was read.
    std::function<void(QObject *sender)> OnAssociateExit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Step(int delta);

    int m_min;
    int m_max;
    int m_position;
    QPointer<QLineEdit> m_associate;
    QToolButton *m_up;
    QToolButton *m_down;
};
