/*
 * Paints a caption inside an optional solid border over the control's background, aligned
 * horizontally. The text either wraps or sits on a single line at the top, centre or bottom. Word
 * wrap and a non-top layout exclude each other: setting one resets the other.
 */
#include "controls/captionbox.h"

#include <QPainter>

TCaptionBox::TCaptionBox(QWidget *parent) : TGraphicControl(parent)
{
    resize(141, 23);
    SetColor(clWindow);
}

void TCaptionBox::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TCaptionBox::SetBorderColor(TColor color)
{
    m_borderColor = color;
    update();
}

void TCaptionBox::SetBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void TCaptionBox::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void TCaptionBox::SetLayout(TTextLayout layout)
{
    m_layout = layout;
    if (layout != tlTop)
        m_wordWrap = false;
    update();
}

void TCaptionBox::SetWordWrap(bool value)
{
    m_wordWrap = value;
    if (value)
        m_layout = tlTop;
    update();
}

void TCaptionBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_borderWidth > 0) {
        QPen pen(ColorToQColor(m_borderColor), m_borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(BackgroundColor());
        // The rectangle is one pixel smaller so that its right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    int flags = m_alignment == taRightJustify ? Qt::AlignRight
        : m_alignment == taCenter             ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
    QString text = m_caption;
    if (m_wordWrap) {
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    } else {
        // Without word wrap, CR LF pairs become spaces so the caption stays on one line.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        flags |= Qt::TextSingleLine;
        flags |= m_layout == tlCenter ? Qt::AlignVCenter : m_layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    }
    // The text keeps 3 pixels clear of the border: a 2-pixel border gives a 5-pixel inset on every
    // side.
    const int inset = qMax(m_borderWidth, 0) + 3;
    painter.setFont(font());
    painter.setPen(TextColor());
    painter.drawText(rect().adjusted(inset, inset, -inset, -inset), flags, text);
}
