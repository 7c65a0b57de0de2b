/*
 * Paints a framed progress bar filled to FilledWidth and, when OnGetText is set, asks it for a
 * caption on every paint and draws that centred on a patch of background colour. The setters store
 * values unchecked and only repaint.
 */
#include "controls/jbar.h"

#include <QPainter>

TJBar::TJBar(QWidget *parent) : TGraphicControl(parent)
{
    resize(200, 16);
}

void TJBar::SetMin(int value)
{
    m_min = value;
    update();
}

void TJBar::SetMax(int value)
{
    m_max = value;
    update();
}

void TJBar::SetPosition(int value)
{
    m_position = value;
    update();
}

int TJBar::FilledWidth() const
{
    if (m_min < 0 || m_max <= 0 || m_position - m_min <= 0)
        return 0;
    if (m_max <= m_min || m_max <= m_position)
        return width();
    // Scales the width by (Position - Min) / (Max - Min); width 200, Min 0, Max 100 and Position
    // 25 give 200 / (100 / 25) = 50.
    return int(double(width()) / (double(m_max - m_min) / double(m_position - m_min)));
}

void TJBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor background = BackgroundColor();
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.setBrush(background);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int filled = FilledWidth();
    if (filled > 0) {
        painter.setBrush(ColorToQColor(clHighlight));
        painter.drawRect(QRect(0, 0, filled - 1, height() - 1));
    }
    if (!OnGetText)
        return;
    QString text;
    OnGetText(this, text);
    painter.setFont(font());
    const QRect area = rect().adjusted(0, 1, 0, 0);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    painter.fillRect(painter.boundingRect(area, flags, text), background);
    painter.setPen(TextColor());
    painter.drawText(area, flags, text);
}
