/*
 * Paints a group heading by hand: the caption centred near the top, and an etched line (a shadow
 * stroke with a highlight stroke one row below it) that breaks around the caption and turns down
 * at both ends to the bottom edge.
 */
#include "controls/umbrella.h"

#include <QPainter>

namespace {

// A line that leaves out its end point, as the platform draws them; an empty
// or backward horizontal span draws nothing.
void LineTo(QPainter &painter, int x1, int y1, int x2, int y2)
{
    // The vertical case draws at x1 alone and stops one pixel above y2, so an end of h reaches the
    // last row.
    if (y1 == y2) {
        if (x2 > x1)
            painter.drawLine(x1, y1, x2 - 1, y1);
    } else if (y2 > y1) {
        painter.drawLine(x1, y1, x1, y2 - 1);
    }
}

} // namespace

TUmbrella::TUmbrella(QWidget *parent) : TGraphicControl(parent)
{
    resize(185, 16);
}

void TUmbrella::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TUmbrella::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int t = metrics.horizontalAdvance(m_caption);
    // Width 185 and a caption 60 wide give x = 62: the line stops at 57 and resumes at 126, four
    // pixels clear of the text.
    const int x = (w - t) / 2;
    painter.setPen(TextColor());
    painter.drawText(QRect(x, 2, t, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);

    painter.setPen(ColorToQColor(clBtnHighlight));
    LineTo(painter, 1, h / 2, 1, h);
    LineTo(painter, 1, 9, x - 4, 9);
    LineTo(painter, x + t + 4, 9, w - 1, 9);
    LineTo(painter, w - 1, h / 2, w - 1, h);
    painter.setPen(ColorToQColor(clBtnShadow));
    LineTo(painter, 0, h / 2, 0, h);
    LineTo(painter, 0, 8, x - 4, 8);
    LineTo(painter, x + t + 4, 8, w - 1, 8);
    LineTo(painter, w - 2, h / 2, w - 2, h);
}
