#include "controls/controlbitmaps.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Fixed colours: the artwork looks the same whatever the palette.
const QColor Face(192, 192, 192);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor Light(255, 255, 255);
// The radio ring's inner light edge; unlike Face it is never transparent.
const QColor InnerLight(223, 223, 223);
// Never used inside a picture, so it can mark the transparent corners.
const QColor Backdrop(255, 0, 255);

void DrawSunkenSquare(QPainter &p)
{
    p.fillRect(0, 0, 13, 13, Light);
    p.setPen(Shadow);
    p.drawLine(0, 0, 11, 0);
    p.drawLine(0, 0, 0, 11);
    p.setPen(DarkShadow);
    p.drawLine(1, 1, 10, 1);
    p.drawLine(1, 1, 1, 10);
    p.setPen(Face);
    p.drawLine(1, 11, 11, 11);
    p.drawLine(11, 1, 11, 11);
    p.setPen(Light);
    p.drawLine(0, 12, 12, 12);
    p.drawLine(12, 0, 12, 12);
}

void DrawTick(QPainter &p)
{
    // Three pixels thick, going down from (3, 5) to (5, 7) and up to (9, 3).
    p.setPen(Qt::black);
    for (int dy = 0; dy < 3; ++dy) {
        p.drawLine(3, 5 + dy, 5, 7 + dy);
        p.drawLine(5, 7 + dy, 9, 3 + dy);
    }
}

void DrawSunkenCircle(QPainter &p)
{
    p.fillRect(0, 0, 13, 13, Face);
    // Outer ring: shadow above and left, highlight below and right.
    p.setPen(Shadow);
    p.drawLine(4, 0, 7, 0);
    p.drawLine(2, 1, 3, 1);
    p.drawLine(8, 1, 9, 1);
    p.drawLine(0, 4, 0, 7);
    p.drawLine(1, 2, 1, 3);
    p.drawLine(1, 8, 1, 9);
    p.setPen(Light);
    p.drawLine(4, 12, 8, 12);
    p.drawLine(2, 11, 3, 11);
    p.drawLine(9, 11, 10, 11);
    p.drawLine(12, 4, 12, 8);
    p.drawLine(11, 2, 11, 3);
    p.drawLine(11, 9, 11, 10);
    // Inner ring.
    p.setPen(DarkShadow);
    p.drawLine(4, 1, 7, 1);
    p.drawLine(2, 2, 3, 2);
    p.drawLine(8, 2, 9, 2);
    p.drawLine(1, 4, 1, 7);
    p.drawLine(2, 3, 2, 3);
    p.drawLine(2, 8, 2, 9);
    p.setPen(InnerLight);
    p.drawLine(4, 11, 8, 11);
    p.drawLine(2, 10, 3, 10);
    p.drawLine(9, 10, 10, 10);
    p.drawLine(11, 4, 11, 8);
    p.drawLine(10, 2, 10, 3);
    p.drawLine(10, 9, 10, 9);
    // White inside.
    p.setPen(Light);
    p.drawLine(4, 2, 7, 2);
    p.drawLine(3, 3, 9, 3);
    for (int y = 4; y <= 7; ++y)
        p.drawLine(2, y, 10, y);
    p.drawLine(3, 8, 9, 8);
    p.drawLine(3, 9, 9, 9);
    p.drawLine(4, 10, 8, 10);
}

void DrawDot(QPainter &p)
{
    p.fillRect(5, 4, 2, 4, Qt::black);
    p.fillRect(4, 5, 4, 2, Qt::black);
}

void DrawInformation(QPainter &p)
{
    p.fillRect(0, 0, 16, 16, Backdrop);
    // A blue square with its corner pixels cut off, so that the bottom-left
    // pixel stays the transparent backdrop.
    const QColor blue(0, 64, 192);
    p.fillRect(1, 0, 14, 16, blue);
    p.fillRect(0, 1, 16, 14, blue);
    p.fillRect(6, 2, 3, 3, Qt::white);
    p.fillRect(5, 6, 4, 1, Qt::white);
    p.fillRect(6, 6, 3, 7, Qt::white);
    p.fillRect(5, 12, 5, 2, Qt::white);
}

// The attachment buttons: a raised face, so they read as buttons on any
// background, with the symbol inside.
void DrawRaisedFace(QPainter &p)
{
    p.fillRect(0, 0, 16, 16, Face);
    p.setPen(Light);
    p.drawLine(0, 0, 14, 0);
    p.drawLine(0, 0, 0, 14);
    p.setPen(DarkShadow);
    p.drawLine(0, 15, 15, 15);
    p.drawLine(15, 0, 15, 15);
    p.setPen(Shadow);
    p.drawLine(1, 14, 14, 14);
    p.drawLine(14, 1, 14, 14);
}

void DrawAttachSymbol(QPainter &p, const QString &name)
{
    DrawRaisedFace(p);
    if (name == QLatin1String("ATTACHADD")) {
        const QColor red(208, 0, 0);
        p.fillRect(6, 3, 3, 9, red);
        p.fillRect(3, 6, 9, 3, red);
    } else if (name == QLatin1String("ATTACHDELETE")) {
        p.fillRect(3, 6, 9, 3, QColor(0, 0, 208));
    } else {
        // A small window: white inside a black outline, under a blue title bar.
        p.fillRect(3, 3, 9, 9, Qt::black);
        p.fillRect(4, 4, 7, 2, QColor(0, 0, 160));
        p.fillRect(4, 7, 7, 4, Qt::white);
    }
}

QPixmap Draw(const QString &name)
{
    const bool information = name == QLatin1String("INFORMATION");
    const bool attach = name == QLatin1String("ATTACHADD") || name == QLatin1String("ATTACHDELETE")
        || name == QLatin1String("ATTACHOPEN");
    const int size = information || attach ? 16 : 13;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Backdrop);
    QPainter p(&image);
    if (information) {
        DrawInformation(p);
    } else if (attach) {
        DrawAttachSymbol(p, name);
    } else if (name == QLatin1String("JCHECKBOX") || name == QLatin1String("JUNCHECKBOX")) {
        DrawSunkenSquare(p);
        if (name == QLatin1String("JCHECKBOX"))
            DrawTick(p);
    } else if (name == QLatin1String("JRADIOBOX") || name == QLatin1String("JUNRADIOBOX")) {
        DrawSunkenCircle(p);
        if (name == QLatin1String("JRADIOBOX"))
            DrawDot(p);
    } else {
        return QPixmap();
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap ControlBitmap(const QString &resourceName)
{
    static QHash<QString, QPixmap> drawn;
    const QString name = resourceName.toUpper();
    auto it = drawn.find(name);
    if (it == drawn.end())
        it = drawn.insert(name, Draw(name));
    return it.value();
}

QPixmap TransparentBitmap(const QPixmap &bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    // The same few bitmaps serve every control of a kind, and a form may hold
    // thousands of them: each is made transparent once.
    static QHash<qint64, QPixmap> made;
    if (const auto found = made.constFind(bitmap.cacheKey()); found != made.constEnd())
        return *found;
    const QColor key = bitmap.toImage().pixelColor(0, bitmap.height() - 1);
    QPixmap result = bitmap;
    result.setMask(bitmap.createMaskFromColor(key, Qt::MaskInColor));
    made.insert(bitmap.cacheKey(), result);
    return result;
}
