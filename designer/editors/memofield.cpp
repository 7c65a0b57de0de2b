/*
 * A plain text edit that converts between the form's CR LF line breaks and its own LF ones, and
 * can pass Enter on to its window instead of starting a new line.
 */
#include "designer/editors/memofield.h"

#include <QKeyEvent>

TMemoField::TMemoField(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the edge, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus instead of typing a tab character.
    setTabChangesFocus(true);
}

QString TMemoField::Lines() const
{
    QString text = toPlainText();
    // For example, "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TMemoField::SetLines(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
}

void TMemoField::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && !m_wantReturns) {
        // The ignored key goes on to the parent widgets.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
