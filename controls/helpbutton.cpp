/*
 * Draws the information bitmap on a fixed-size button that takes the info background colour, and
 * opens a pop-up with the button's text when clicked. ShowPopup copies the text and text colour
 * into the pop-up's paint callback, measures the wrapped text at the pop-up width to get the
 * window's height, and opens to the left or above the button when the window would not fit to the
 * right or below.
 */
#include "controls/helpbutton.h"

#include <QPainter>
#include <QGuiApplication>
#include <QScreen>

#include "controls/controlbitmaps.h"
#include "controls/popwindow.h"

namespace {

constexpr int TextInset = 3;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

THelpButton::THelpButton(QWidget *parent)
    : TGraphicControl(parent), m_bitmap(TransparentBitmap(ControlBitmap(QStringLiteral("INFORMATION"))))
{
    // Moving is allowed, resizing is not: Qt holds every requested size to this.
    setFixedSize(ButtonSize, ButtonSize);
    SetColor(clInfoBk);
}

void THelpButton::Click()
{
    TGraphicControl::Click();
    ShowPopup();
}

TPopWindow *THelpButton::ShowPopup()
{
    auto *popup = new TPopWindow;
    popup->SetColor(Color());
    popup->setFont(font());
    // Copied into the callback, so a later SetText does not change a pop-up that is already open.
    const QString text = m_text;
    const QColor textColor = TextColor();
    popup->OnPaint = [text, textColor](TPopWindow *sender, QPainter &canvas) {
        if (text.isEmpty())
            return;
        canvas.setFont(sender->font());
        canvas.setPen(textColor);
        canvas.drawText(sender->rect().adjusted(TextInset, TextInset, -TextInset, -TextInset), TextFlags, text);
    };

    // The button's own place on the screen, wherever it sits inside the form.
    const QPoint p = mapToGlobal(QPoint(0, 0));
    // A height of 0x7FFF leaves room for any text, so the measured rectangle gives the wrapped
    // text's real height; text measured down to bottom 40 gives a window height of 41 + 6 = 47.
    const QRect textArea(TextInset, TextInset, PopupWidth - 2 * TextInset, 0x7FFF);
    const QRect measured = QFontMetrics(font()).boundingRect(textArea, TextFlags, text);
    const int height = (text.isEmpty() ? TextInset : measured.bottom() + 1) + 6;
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    const int left = p.x() + PopupWidth < available.width() ? p.x() : p.x() - PopupWidth;
    const int top = p.y() + height < available.height() ? p.y() : p.y() - height;
    popup->setGeometry(left, top, PopupWidth, height);
    popup->show();
    return popup;
}

void THelpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(2, 2, m_bitmap);
}
