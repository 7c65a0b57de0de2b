#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a control at the bottom edge of its parent and as wide as the parent,
// with its own height, whatever parent it is moved to and however that parent
// is resized. A parent whose size Qt has not settled yet (it has never been
// shown) is left alone: its size is not the one the user will see, and the
// control keeps the bounds it was given until then.
class TBottomAlign : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of Control.
    explicit TBottomAlign(QWidget *control);

    void Realign();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchParent();
    void AlignTo(const QWidget *parent);

    QWidget *m_control;
    QPointer<QWidget> m_parent;
};
