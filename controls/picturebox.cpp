#include "controls/picturebox.h"

#include <QPainter>

TPictureBox::TPictureBox(QWidget *parent) : TGraphicControl(parent)
{
    resize(160, 90);
}

void TPictureBox::SetPictureData(const QByteArray &data)
{
    m_data = data;
    m_picture = data.isEmpty() ? QImage() : QImage::fromData(data);
    update();
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
