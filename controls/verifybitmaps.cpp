/*
 * Draws each validation picture in code on a 16 x 16 image filled with the backdrop grey.
 * VerifyBitmap upper-cases the name and looks it up in a cache. On a miss, Draw picks the painter
 * function for that name, which paints without antialiasing in the fixed colours below. Unknown
 * names are cached too, as null pixmaps, so each name is drawn at most once.
 */
#include "controls/verifybitmaps.h"

#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Fixed colours: the artwork looks the same whatever the palette. None of
// them equals the backdrop, which must stay the only transparent colour.
const QColor Outline(0, 0, 0);
const QColor Body(232, 232, 232);
const QColor Key(96, 96, 96);
const QColor DarkBody(72, 72, 72);
const QColor LightKey(240, 240, 240);
const QColor Display(168, 212, 168);
const QColor Accent(224, 112, 0);
const QColor Red(208, 0, 0);
const QColor Yellow(255, 216, 0);
const QColor White(255, 255, 255);

void DrawKeyboard(QPainter &p)
{
    // The cable leaves the top edge.
    p.fillRect(7, 1, 1, 3, Outline);
    p.fillRect(8, 0, 3, 1, Outline);
    p.setPen(Outline);
    p.setBrush(Body);
    // With the one-pixel pen a stroked rectangle spans its size plus one, here x 0 to 15 and y 4
    // to 12, the full width of the picture.
    p.drawRect(0, 4, 15, 8);
    for (int x = 2; x <= 13; x += 2) {
        p.fillRect(x, 6, 1, 1, Key);
        p.fillRect(x, 8, 1, 1, Key);
    }
    p.fillRect(4, 10, 8, 1, Key);
}

void DrawCalculator(QPainter &p)
{
    p.setPen(Outline);
    p.setBrush(DarkBody);
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, Display);
    for (int y = 7; y <= 13; y += 2) {
        p.fillRect(4, y, 2, 1, LightKey);
        p.fillRect(7, y, 2, 1, LightKey);
        p.fillRect(10, y, 2, 1, y == 13 ? Accent : LightKey);
    }
}

void DrawCalendarSheet(QPainter &p)
{
    p.setPen(Outline);
    p.setBrush(White);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, Red);
    // The rings that hold the sheet.
    p.fillRect(4, 0, 1, 4, Key);
    p.fillRect(11, 0, 1, 4, Key);
    for (int y = 7; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 2)
            p.fillRect(x, y, 1, 1, Key);
    p.fillRect(9, 11, 2, 2, Red);
}

void DrawMouse(QPainter &p)
{
    // The cable curls off to the top right.
    p.fillRect(8, 1, 1, 2, Outline);
    p.fillRect(9, 0, 3, 1, Outline);
    p.setPen(Outline);
    p.setBrush(Body);
    p.drawEllipse(QRect(4, 3, 9, 12));
    p.drawLine(4, 8, 12, 8);
    p.drawLine(8, 3, 8, 8);
    p.fillRect(5, 5, 3, 3, Key);
}

void DrawWarning(QPainter &p)
{
    p.setPen(Outline);
    p.setBrush(Yellow);
    // Two apex points at 7 and 8 over a base from 0 to 15 keep the triangle symmetric about the
    // picture's centre line at 7.5.
    const QPoint triangle[] = { { 7, 0 }, { 8, 0 }, { 15, 14 }, { 0, 14 } };
    p.drawPolygon(triangle, 4);
    p.fillRect(7, 4, 2, 6, Outline);
    p.fillRect(7, 11, 2, 2, Outline);
}

void DrawError(QPainter &p)
{
    // No pen, so the disc fills exactly the 16 x 16 square rather than growing by an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QRect(0, 0, 16, 16));
    // Seven 2 x 2 steps per diagonal, each running from 4 to 11, give a cross centred like the
    // disc.
    for (int i = 0; i < 7; ++i) {
        p.fillRect(4 + i, 4 + i, 2, 2, White);
        p.fillRect(10 - i, 4 + i, 2, 2, White);
    }
}

QPixmap Draw(const QString &name)
{
    using Painter = void (*)(QPainter &);
    static const QHash<QString, Painter> painters = {
        { QStringLiteral("VAL_KEYBD"), DrawKeyboard },         { QStringLiteral("VAL_CALC"), DrawCalculator },
        { QStringLiteral("VAL_CALENDAR"), DrawCalendarSheet }, { QStringLiteral("VAL_MOUSE"), DrawMouse },
        { QStringLiteral("VAL_WARNING"), DrawWarning },        { QStringLiteral("VAL_ERROR"), DrawError }
    };
    // A name missing from the table yields a null function pointer.
    const Painter paint = painters.value(name);
    if (!paint)
        return QPixmap();
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(VerifyBitmapBackdrop);
    QPainter p(&image);
    paint(p);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap VerifyBitmap(const QString &resourceName)
{
    static QHash<QString, QPixmap> drawn;
    const QString name = resourceName.toUpper();
    auto it = drawn.find(name);
    if (it == drawn.end())
        it = drawn.insert(name, Draw(name));
    return it.value();
}
