/*
 * Keeps a picture's file bytes and decodes them only on the first call to Picture(); paintEvent
 * calls it and draws the image centred at the largest size that keeps its proportions.
 */
#include "controls/picturebox.h"

#include <QPainter>

#include "base/imagedata.h"

TPictureBox::TPictureBox(QWidget *parent) : TGraphicControl(parent)
{
    resize(160, 90);
}

void TPictureBox::SetPictureData(const QByteArray &data)
{
    m_data = data;
    m_picture = QImage();
    // Empty bytes count as decoded: there is nothing to decode, and the cleared image is the
    // answer.
    m_decoded = data.isEmpty();
    update();
}

const QImage &TPictureBox::Picture() const
{
    if (!m_decoded) {
        m_picture = DecodeImage(m_data);
        m_decoded = true;
    }
    return m_picture;
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0 || Picture().isNull())
        return;
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    m_shown.Draw(painter, target, m_picture);
}
