/*
 * Draws a picture through a cached copy that is scaled to the target size.
 */
#include "controls/shownpicture.h"

#include <QPainter>

void TShownPicture::Draw(QPainter &painter, const QRect &target, const QImage &picture)
{
    if (picture.isNull() || target.isEmpty())
        return;
    // The copy is remade only when the picture's cacheKey or the target size changes; a picture
    // already at the target size is only converted.
    if (m_source != picture.cacheKey() || m_shown.size() != target.size()) {
        const QImage scaled = picture.size() == target.size()
            ? picture
            : picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_shown = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_source = picture.cacheKey();
    }
    painter.drawImage(target.topLeft(), m_shown);
}
