/*
 * Draws the frame's button pictures in code rather than loading image files. Each function starts
 * from a transparent 16 x 12 pixmap made by Blank and paints a few outlined or filled shapes on it
 * with its own painter. It then returns the pixmap, so every picture has the same size and can sit
 * on a strip of any colour.
 */
#include "core/framebuttonart.h"

#include <QPainter>

namespace {

QPixmap Blank(int width = 16, int height = 12)
{
    QPixmap pixmap(width, height);
    // A new QPixmap holds undefined pixels, so without this fill stray colours would show around
    // the shapes.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

namespace FrameButtonArt {

QPixmap Information()
{
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x5F, 0xBF));
    // Antialiasing with half-pixel coordinates keeps the 11 px circle centred on (8, 6) instead of
    // leaning to one side.
    p.drawEllipse(QRectF(2.5, 0.5, 11, 11));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 5, 2, 5));
    p.drawRect(QRectF(7, 2, 2, 2));
    return pixmap;
}

QPixmap Save()
{
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setPen(QColor(0x20, 0x20, 0x50));
    p.setBrush(QColor(0x3A, 0x5F, 0xA8));
    p.drawRect(3, 0, 10, 11);
    p.setBrush(Qt::white);
    p.drawRect(5, 0, 6, 4);
    p.fillRect(6, 7, 4, 4, QColor(0xC0, 0xC0, 0xC0));
    return pixmap;
}

QPixmap Print()
{
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    p.drawRect(5, 0, 6, 4);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(2, 4, 12, 5);
    p.setBrush(Qt::white);
    p.drawRect(5, 7, 6, 4);
    p.fillRect(12, 5, 1, 1, QColor(0x20, 0xC0, 0x20));
    return pixmap;
}

QPixmap Pages()
{
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawRect(6, 0, 8, 10);
    p.drawRect(3, 1, 8, 10);
    p.setPen(QColor(0x90, 0x90, 0x90));
    // Lines at y 4, 6 and 8 are drawn across the front sheet.
    for (int y = 4; y <= 8; y += 2)
        p.drawLine(5, y, 9, y);
    return pixmap;
}

} // namespace FrameButtonArt
