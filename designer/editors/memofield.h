#pragma once

#include <QPlainTextEdit>

// A memo of the editors that holds a text as the form keeps it, its lines
// joined by CR LF. Without WantReturns Enter starts no new line: the key goes
// on to the window, whose default button takes it.
class TMemoField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemoField(QWidget *parent = nullptr);

    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool value) { m_wantReturns = value; }

    // The lines joined by CR LF.
    QString Lines() const;
    void SetLines(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_wantReturns = true;
};
