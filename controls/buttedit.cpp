/*
 * Combines a frameless line edit and a "..." push button inside a bordered control, with the
 * button filling the right end of the client area. An event filter on the edit turns Return into a
 * button click, passes printable keys through OnKeyPress and selects all text on focus. Typed text
 * is recased as it is edited. The focus goes to the edit through the focus proxy; the button takes
 * none.
 */
#include "controls/buttedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/widgetcolors.h"

TButtEdit::TButtEdit(QWidget *parent)
    : TKoControl(parent), m_edit(new QLineEdit(this)), m_button(new QPushButton(QStringLiteral("..."), this))
{
    m_edit->setFrame(false);
    m_edit->installEventFilter(this);
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    SetControlColor(m_edit, Color());
    // OnChange fires for text set by code as well as for typed text, since textChanged covers
    // both.
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    // Only user edits are recased here; SetCharCase recases the text already present. The cursor
    // is restored because setText moves it to the end.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString cased = Cased(text);
        if (cased != text) {
            const int cursor = m_edit->cursorPosition();
            m_edit->setText(cased);
            m_edit->setCursorPosition(cursor);
        }
    });
    connect(m_button, &QPushButton::clicked, this, &TButtEdit::ButtonClick);
    resize(121, 21);
    LayoutChildren();
}

QString TButtEdit::Text() const
{
    return m_edit->text();
}

void TButtEdit::SetText(const QString &text)
{
    m_edit->setText(text);
}

bool TButtEdit::ReadOnly() const
{
    return m_edit->isReadOnly();
}

void TButtEdit::SetReadOnly(bool value)
{
    m_edit->setReadOnly(value);
}

void TButtEdit::SetPasswordChar(QChar c)
{
    m_passwordChar = c;
    m_edit->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TButtEdit::SetCharCase(TEditCharCase value)
{
    m_charCase = value;
    m_edit->setText(Cased(m_edit->text()));
}

QString TButtEdit::Cased(const QString &text) const
{
    switch (m_charCase) {
    case ecUpperCase:
        return text.toUpper();
    case ecLowerCase:
        return text.toLower();
    case ecNormal:
        break;
    }
    return text;
}

void TButtEdit::SetColor(TColor color)
{
    TKoControl::SetColor(color);
    SetControlColor(m_edit, color);
}

void TButtEdit::resizeEvent(QResizeEvent *event)
{
    TKoControl::resizeEvent(event);
    LayoutChildren();
}

void TButtEdit::changeEvent(QEvent *event)
{
    // A new border changes the client area.
    if (event->type() == QEvent::ContentsRectChange)
        LayoutChildren();
    TKoControl::changeEvent(event);
}

void TButtEdit::LayoutChildren()
{
    const QRect client = contentsRect();
    // For a client area at x 2 that is 117 wide, the button spans 99 to 118 and the edit spans 2
    // to 95, leaving a 3-pixel gap.
    m_button->setGeometry(client.right() + 1 - ButtonWidth, client.top(), ButtonWidth, client.height());
    m_edit->setGeometry(client.left(), client.top(), client.width() - ButtonWidth - 3, client.height());
}

bool TButtEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return TKoControl::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The key goes on to the edit box after the click.
            ButtonClick();
        } else if (OnKeyPress && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            QChar typed = key->text().at(0);
            OnKeyPress(this, typed);
            // A handler that sets the key to null swallows it. A handler that changes it gets the
            // new character inserted, and the original key is stopped.
            if (typed.isNull())
                return true;
            if (typed != key->text().at(0)) {
                m_edit->insert(QString(typed));
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn && m_autoSelect) {
        // After the click that gave the focus, which would place the cursor.
        QTimer::singleShot(0, m_edit, &QLineEdit::selectAll);
    }
    return TKoControl::eventFilter(watched, event);
}

void TButtEdit::ButtonClick()
{
    if (OnClick)
        OnClick(this);
    // The focus returns to the edit after the click, whatever the handler did with it.
    m_edit->setFocus();
}
