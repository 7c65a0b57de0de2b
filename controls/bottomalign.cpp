/*
 * Filters the events of a control and of its current parent. Any move, resize or change of parent
 * puts the control back along the parent's bottom edge at full width. Watching the new parent on
 * each parent change keeps exactly one parent filtered.
 */
#include "controls/bottomalign.h"

#include <QEvent>
#include <QWidget>

TBottomAlign::TBottomAlign(QWidget *control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
    WatchParent();
    Realign();
}

void TBottomAlign::Realign()
{
    QWidget *parent = m_control->parentWidget();
    if (parent && !parent->testAttribute(Qt::WA_PendingResizeEvent))
        AlignTo(parent);
}

void TBottomAlign::AlignTo(const QWidget *parent)
{
    const QRect aligned(0, parent->height() - m_control->height(), parent->width(), m_control->height());
    // Geometry is set only when it differs, so the Move and Resize this causes pass through
    // Realign once more and then stop.
    if (m_control->geometry() != aligned)
        m_control->setGeometry(aligned);
}

bool TBottomAlign::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::ParentChange:
            WatchParent();
            Realign();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Realign();
            break;
        default:
            break;
        }
    } else if (watched == m_parent && event->type() == QEvent::Resize) {
        // Qt marks a first resize as delivered only after its handlers ran.
        AlignTo(m_parent);
    }
    // Returning false lets every event go on to its target.
    return false;
}

void TBottomAlign::WatchParent()
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = m_control->parentWidget();
    if (m_parent)
        m_parent->installEventFilter(this);
}
