#include "designer/editors/updown.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

TUpDown::TUpDown(int min, int max, QWidget *parent)
    : QWidget(parent),
      m_min(min),
      m_max(qMax(min, max)),
      m_position(min),
      m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    for (QToolButton *button : { m_up, m_down }) {
        button->setAutoRepeat(true);
        // The bound edit box keeps the focus, so what is typed there is not
        // read back in the middle of stepping.
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(17, 22);
}

void TUpDown::SetPosition(int value)
{
    m_position = qBound(m_min, value, m_max);
    if (m_associate)
        m_associate->setText(QString::number(m_position));
}

QLineEdit *TUpDown::Associate() const
{
    return m_associate;
}

void TUpDown::SetAssociate(QLineEdit *edit)
{
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = edit;
    if (m_associate) {
        m_associate->installEventFilter(this);
        SetPosition(m_position);
    }
}

void TUpDown::ReadAssociate()
{
    if (!m_associate)
        return;
    bool isNumber = false;
    const int typed = m_associate->text().trimmed().toInt(&isNumber);
    SetPosition(isNumber ? typed : 0);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    // A box that has the focus while it is destroyed leaves it as a plain
    // QWidget: there is no text to read then.
    // The type test comes first: comparing with the guarded pointer casts it
    // to a line edit, which a widget being destroyed no longer is.
    const auto *edit = event->type() == QEvent::FocusOut ? qobject_cast<QLineEdit *>(watched) : nullptr;
    if (edit && edit == m_associate) {
        ReadAssociate();
        if (OnAssociateExit)
            OnAssociateExit(this);
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void TUpDown::Step(int delta)
{
    // Typing and then stepping goes on from what was typed.
    ReadAssociate();
    SetPosition(m_position + delta);
    if (OnClick)
        OnClick(this);
}
