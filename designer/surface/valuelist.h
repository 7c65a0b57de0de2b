#pragma once

#include <QPointer>
#include <QTableWidget>

#include <functional>

// A two-column grid of keys and values: the keys are fixed, the values are
// typed in place. It tells of Enter on a row, and can close an open editor
// keeping what was typed.
class TValueList : public QTableWidget
{
    Q_OBJECT
public:
    TValueList(const QStringList &keys, QWidget *parent = nullptr);

    std::function<void(int row)> OnEnter;
    std::function<void()> OnEllipsisClick;

    QString Key(int row) const;
    QString Value(int row) const;
    void SetValue(int row, const QString &value);
    // Row gets an ellipsis button and a value that is not typed over.
    void SetEllipsisRow(int row, const QString &value);
    // Applies what the open editor holds, if one is open.
    void CommitOpenEditor();
    // Opens the editor on Row's value.
    void EditValue(int row);
    bool Editing() const { return state() == EditingState; }
    // The editor open on a value, none when no value is being typed.
    QWidget *OpenEditor() const { return m_editor; }
    // An editor's value is going in because of Enter, which is told next.
    bool Entering() const { return m_entering; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_editor;
    bool m_entering = false;
    friend class TValueDelegate;
};
