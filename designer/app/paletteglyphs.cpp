/*
 * Draws the palette's button pictures as vector drawings instead of bitmaps. PaletteGlyph looks a
 * hint up in the Glyphs table by its exact text and wraps the matching draw function, or none, in
 * a GlyphEngine. The engine maps the largest centred square of the rectangle it is asked to fill
 * onto the 24-unit grid and calls that function, or DrawInitial when there is none. The Draw
 * functions share a few colours and helpers, with outlines kept inside their edges by Inside and
 * command badges in the lower right corner, so each picture is just a list of shapes in grid
 * units. Disabled pictures go through a pixmap so that the style can grey them.
 */
#include "designer/app/paletteglyphs.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Every picture is drawn on a grid of 24 x 24 units, which the engine scales
// to the pixels asked for: the pictures stay sharp at any screen resolution.
constexpr qreal GridSize = 24;
// Outlines are 1.5 units wide. A box whose edges lie on whole units keeps its
// outline inside them (half the width in), so that at twice the resolution
// every outline covers whole pixels.
constexpr qreal LineWidth = 1.5;
constexpr qreal HalfLine = LineWidth / 2;

// The few colours of the set: dark ink for outlines and letters, paper for
// what the user writes on, a muted grey for text and what lies behind, and
// four accents.
const QColor Ink(0x33, 0x41, 0x55);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Muted(0x94, 0xa3, 0xb8);
const QColor Face(0xe2, 0xe8, 0xf0);
const QColor Blue(0x25, 0x63, 0xeb);
const QColor PaleBlue(0xdb, 0xea, 0xfe);
const QColor Green(0x16, 0xa3, 0x4a);
const QColor Red(0xdc, 0x26, 0x26);
const QColor Amber(0xf5, 0x9e, 0x0b);
const QColor PaleAmber(0xfd, 0xe6, 0x8a);

// Round caps and joins, so line ends and corners look alike at any scale.
QPen Stroke(const QColor &color, qreal width = LineWidth)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The rectangle an outline follows so that it stays within the edges given.
QRectF Inside(qreal left, qreal top, qreal right, qreal bottom)
{
    // Example: Inside(2, 2, 22, 22) gives the box from (2.75, 2.75) to (21.25, 21.25); a 1.5-wide
    // outline along it then covers exactly 2 to 22.
    return QRectF(QPointF(left + HalfLine, top + HalfLine), QPointF(right - HalfLine, bottom - HalfLine));
}

void DrawBox(QPainter &painter, const QRectF &outline, const QBrush &fill, const QColor &line = Ink, qreal radius = 1.5)
{
    // The pen and brush stay set on the painter after the call; DrawDisk draws its inner parts
    // with the pen left by DrawPolygon.
    painter.setPen(Stroke(line));
    painter.setBrush(fill);
    painter.drawRoundedRect(outline, radius, radius);
}

void DrawLine(QPainter &painter, QPointF from, QPointF to, const QColor &color = Ink, qreal width = LineWidth)
{
    painter.setPen(Stroke(color, width));
    painter.drawLine(from, to);
}

void DrawPolyline(QPainter &painter, std::initializer_list<QPointF> points, const QColor &color = Ink,
                  qreal width = LineWidth)
{
    painter.setPen(Stroke(color, width));
    painter.setBrush(Qt::NoBrush);
    // std::data gives the first point of the braced list, so a list written at the call site
    // passes straight to drawPolyline.
    painter.drawPolyline(std::data(points), int(points.size()));
}

void DrawPolygon(QPainter &painter, std::initializer_list<QPointF> points, const QColor &fill, const QColor &line = Ink)
{
    painter.setPen(Stroke(line));
    painter.setBrush(fill);
    painter.drawPolygon(std::data(points), int(points.size()));
}

void DrawDisc(QPainter &painter, QPointF centre, qreal radius, const QColor &fill, const QColor &line = Ink)
{
    // An invalid colour, as QColor() passes, means the disc is filled without an outline.
    painter.setPen(line.isValid() ? Stroke(line) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// A line of text as a short grey bar, the way the pictures show writing.
void DrawTextLine(QPainter &painter, qreal left, qreal right, qreal y, const QColor &color = Muted)
{
    DrawLine(painter, QPointF(left, y), QPointF(right, y), color);
}

void DrawLetters(QPainter &painter, const QRectF &box, const QString &letters, qreal pixelSize,
                 const QColor &color = Ink)
{
    QFont font = painter.font();
    font.setPixelSize(int(pixelSize));
    font.setBold(true);
    // Without hinting the letters scale with the grid instead of snapping to whole pixels at each
    // size.
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, letters);
}

void DrawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color = Ink)
{
    DrawLine(painter, from, to, color);
    // The direction of the line, scaled to 3.5 units, gives the head's length, and the same vector
    // turned a quarter turn gives its half width. Example: from (3, 18.75) to (21, 18.75), along
    // is (3.5, 0) and across is (0, 3.5), so the head runs from (17.5, 22.25) through (21, 18.75)
    // to (17.5, 15.25).
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 3.5;
    const QPointF across(-along.y(), along.x());
    DrawPolyline(painter, { to - along + across, to, to - along - across }, color);
}

// A sheet of paper with its top right corner folded over.
void DrawPage(QPainter &painter, qreal left, qreal top, qreal right, qreal bottom)
{
    const QRectF box = Inside(left, top, right, bottom);
    // The folded corner is 4.5 units on each side: the outline cuts the corner off diagonally.
    constexpr qreal Fold = 4.5;
    DrawPolygon(painter,
                { box.topLeft(), QPointF(box.right() - Fold, box.top()), QPointF(box.right(), box.top() + Fold),
                  box.bottomRight(), box.bottomLeft() },
                Paper);
    // The crease: down from where the top edge stops, then across to where the right edge starts
    // again.
    DrawPolyline(painter,
                 { QPointF(box.right() - Fold, box.top()), QPointF(box.right() - Fold, box.top() + Fold),
                   QPointF(box.right(), box.top() + Fold) });
}

// A plain sheet, for pages seen as a stack.
void DrawSheet(QPainter &painter, qreal left, qreal top, qreal right, qreal bottom)
{
    DrawBox(painter, Inside(left, top, right, bottom), Paper, Ink, 1);
}

// An entry field of a form: white, with a thin dark border.
void DrawField(QPainter &painter, qreal left, qreal top, qreal right, qreal bottom)
{
    DrawBox(painter, Inside(left, top, right, bottom), Paper, Ink, 1);
}

// A push button of a form.
void DrawButtonFace(QPainter &painter, qreal left, qreal top, qreal right, qreal bottom)
{
    // Rounder corners (radius 2) and the grey face fill tell a button from a field or sheet
    // (radius 1, paper fill).
    DrawBox(painter, Inside(left, top, right, bottom), Face, Ink, 2);
}

void DrawCheckMark(QPainter &painter, const QRectF &box, const QColor &color, qreal width = 2)
{
    // The tick starts 55% down the left side, dips to 38% along the bottom, then rises to the top
    // right corner. Example: the box (4, 9.25, 6, 5) in DrawCheckBox gives (4, 12), (6.28, 14.25)
    // and (10, 9.25).
    DrawPolyline(painter,
                 { QPointF(box.left(), box.top() + box.height() * 0.55),
                   QPointF(box.left() + box.width() * 0.38, box.bottom()), box.topRight() },
                 color, width);
}

// A round mark in the lower right corner that tells what a command does to
// the thing drawn behind it; the paper ring parts it from that thing.
constexpr QPointF BadgeCentre(17, 17);
constexpr qreal BadgeRadius = 5;

void DrawBadge(QPainter &painter, const QColor &fill)
{
    // The paper disc (radius 5.5) goes down first; the badge on it has radius 4.25, so its 1.5
    // outline reaches 5 and leaves a half-unit paper ring.
    DrawDisc(painter, BadgeCentre, BadgeRadius + 0.5, Paper, QColor());
    DrawDisc(painter, BadgeCentre, BadgeRadius - HalfLine, fill, fill.darker(120));
}

void DrawPlusBadge(QPainter &painter)
{
    DrawBadge(painter, Green);
    // Two bars 5 units long and 2 wide, crossing at the centre, in paper on the green badge.
    DrawLine(painter, BadgeCentre - QPointF(2.5, 0), BadgeCentre + QPointF(2.5, 0), Paper, 2);
    DrawLine(painter, BadgeCentre - QPointF(0, 2.5), BadgeCentre + QPointF(0, 2.5), Paper, 2);
}

void DrawMinusBadge(QPainter &painter)
{
    DrawBadge(painter, Red);
    DrawLine(painter, BadgeCentre - QPointF(2.5, 0), BadgeCentre + QPointF(2.5, 0), Paper, 2);
}

void DrawCheckBadge(QPainter &painter)
{
    DrawBadge(painter, Green);
    // The tick's box is 5 by 4, from (14.5, 15) to (19.5, 19), around the badge centre at (17,
    // 17).
    DrawCheckMark(painter, QRectF(BadgeCentre - QPointF(2.5, 2), QSizeF(5, 4)), Paper, 1.75);
}

void DrawGearBadge(QPainter &painter)
{
    // The gear has no coloured disc of its own: a wider paper ring (radius 6) parts it from the
    // page.
    DrawDisc(painter, BadgeCentre, BadgeRadius + 1, Paper, QColor());
    painter.setPen(QPen(Ink, 2.25, Qt::SolidLine, Qt::FlatCap));
    // Each bar crosses the centre and sticks out on both sides, so four bars at 0, 45, 90 and 135
    // degrees give eight teeth.
    for (int angle = 0; angle < 180; angle += 45) {
        const qreal radians = qDegreesToRadians(qreal(angle));
        const QPointF reach(std::cos(radians) * BadgeRadius, std::sin(radians) * BadgeRadius);
        painter.drawLine(BadgeCentre - reach, BadgeCentre + reach);
    }
    // A dark hub of radius 3.5 over the bars' inner parts, with a paper hole of radius 1.5 in it.
    DrawDisc(painter, BadgeCentre, 3.5, Ink, QColor());
    DrawDisc(painter, BadgeCentre, 1.5, Paper, QColor());
}

// The little floppy disk of the save commands, in the box given.
void DrawDisk(QPainter &painter, const QRectF &box)
{
    // The disk is laid out on an 18-unit grid scaled to the box's width; for Inside(2, 2, 22, 22)
    // the box is 18.5 wide, so one unit is about 1.03. The same unit serves for y, so the box is
    // taken as square.
    const qreal unit = box.width() / 18;
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x, y) * unit; };
    // The body, with its top right corner cut off from (14, 0) to (18, 4).
    DrawPolygon(painter, { at(0, 0), at(14, 0), at(18, 4), at(18, 18), at(0, 18) }, Blue);
    // The pen left by DrawPolygon still holds, so the shutter and the label get the same ink
    // outline.
    painter.setBrush(Paper);
    painter.drawRect(QRectF(at(4, 0), at(12, 6)));
    painter.drawRect(QRectF(at(3.5, 10.5), at(14.5, 18)));
}

// -- Commands ------------------------------------------------------------

void DrawNewForm(QPainter &painter)
{
    DrawPage(painter, 3, 2, 18, 22);
    // A sparkle: the page is brand new.
    const QPointF centre(18.5, 5.5);
    // Each quadTo bends toward the centre as its control point, so the four arms curve inward into
    // a four-pointed star 9 units across.
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -4.5));
    star.quadTo(centre, centre + QPointF(4.5, 0));
    star.quadTo(centre, centre + QPointF(0, 4.5));
    star.quadTo(centre, centre + QPointF(-4.5, 0));
    star.quadTo(centre, centre + QPointF(0, -4.5));
    // Drawn twice: a wide paper pen first lays a white halo where the star crosses the page's
    // edge, then a thin darker amber pen draws its own outline.
    painter.setPen(Stroke(Paper, 2));
    painter.setBrush(Amber);
    painter.drawPath(star);
    painter.setPen(Stroke(Amber.darker(125), 1));
    painter.drawPath(star);
}

void DrawOpen(QPainter &painter)
{
    // The back of the folder, with its tab, in pale amber; the front drawn after it covers its
    // lower part.
    DrawPolygon(painter,
                { QPointF(2.75, 19.25), QPointF(2.75, 4.75), QPointF(8.5, 4.75), QPointF(10.5, 6.75),
                  QPointF(18.25, 6.75), QPointF(18.25, 10) },
                PaleAmber);
    // The open front flap, slanting to the right.
    DrawPolygon(painter, { QPointF(2.75, 19.25), QPointF(6, 10.75), QPointF(21.75, 10.75), QPointF(18.25, 19.25) },
                Amber);
}

void DrawSave(QPainter &painter)
{
    DrawDisk(painter, Inside(2, 2, 22, 22));
}

void DrawSaveAs(QPainter &painter)
{
    DrawDisk(painter, Inside(1, 1, 17, 17));
    // A pen writing the new name.
    painter.save();
    // The pen is laid out around the origin, its tip at (0, 7.5); moved to (17, 15) and turned 45
    // degrees clockwise, the tip lands near (11.7, 20.3), down and left. restore undoes both.
    painter.translate(17, 15);
    painter.rotate(45);
    DrawPolygon(painter,
                { QPointF(-2.25, -8.5), QPointF(2.25, -8.5), QPointF(2.25, 4), QPointF(0, 7.5), QPointF(-2.25, 4) },
                Amber);
    DrawLine(painter, QPointF(-2.25, 4), QPointF(2.25, 4));
    painter.restore();
}

void DrawMake(QPainter &painter)
{
    // A parcel ready to hand out: box, lid and a strip of tape.
    DrawBox(painter, Inside(3, 8, 21, 22), PaleAmber, Ink, 1);
    // The lid is wider than the box (2 to 22 against 3 to 21) and is drawn after it, over the
    // box's top edge.
    DrawBox(painter, Inside(2, 4, 22, 9), Amber, Ink, 1);
    DrawLine(painter, QPointF(12, 4.75), QPointF(12, 21.25), Ink);
    DrawTextLine(painter, 14.5, 18, 12.5, Ink);
}

void DrawRun(QPainter &painter)
{
    // A right-pointing triangle whose darker green outline sets it off from its fill.
    DrawPolygon(painter, { QPointF(6.5, 3.5), QPointF(20.5, 12), QPointF(6.5, 20.5) }, Green, Green.darker(130));
}

void DrawDeleteControl(QPainter &painter)
{
    DrawLine(painter, QPointF(6, 6), QPointF(18, 18), Red, 3.5);
    DrawLine(painter, QPointF(18, 6), QPointF(6, 18), Red, 3.5);
}

void DrawTabOrder(QPainter &painter)
{
    // Three 8.5-wide boxes starting at 0, 7.75 and 15.5 overlap slightly, which packs the digits
    // close together.
    DrawLetters(painter, QRectF(0, 1, 8.5, 14), QStringLiteral("1"), 11);
    DrawLetters(painter, QRectF(7.75, 1, 8.5, 14), QStringLiteral("2"), 11);
    DrawLetters(painter, QRectF(15.5, 1, 8.5, 14), QStringLiteral("3"), 11);
    DrawArrow(painter, QPointF(3, 18.75), QPointF(21, 18.75), Blue);
}

void DrawBringToFront(QPainter &painter)
{
    DrawBox(painter, Inside(2, 2, 15, 15), Paper, Muted, 1);
    // The order of drawing decides which square lies in front: here the blue one comes last, and
    // in DrawSendToBack it comes first.
    DrawBox(painter, Inside(9, 9, 22, 22), Blue, Ink, 1);
}

void DrawSendToBack(QPainter &painter)
{
    DrawBox(painter, Inside(2, 2, 15, 15), Blue, Ink, 1);
    DrawBox(painter, Inside(9, 9, 22, 22), Paper, Ink, 1);
}

// The blue square stands for the selected element.
void DrawElementOnPage(QPainter &painter, qreal left, qreal top)
{
    // A 7 by 6 unit square whose top left corner lies at the point given.
    DrawBox(painter, Inside(left, top, left + 7, top + 6), Blue, Blue.darker(120), 0.5);
}

void DrawAllPages(QPainter &painter)
{
    // Three sheets drawn back to front, each 3.5 units left of and 3 below the one before it; the
    // element lies on the front sheet.
    DrawSheet(painter, 9, 2, 22, 16);
    DrawSheet(painter, 5.5, 5, 18.5, 19);
    DrawSheet(painter, 2, 8, 15, 22);
    DrawElementOnPage(painter, 5, 12);
}

void DrawOnePage(QPainter &painter)
{
    DrawSheet(painter, 5, 2, 19, 22);
    DrawElementOnPage(painter, 8.5, 9);
}

void DrawAddPage(QPainter &painter)
{
    DrawPage(painter, 3, 2, 17, 21);
    DrawPlusBadge(painter);
}

void DrawDeletePage(QPainter &painter)
{
    DrawPage(painter, 3, 2, 17, 21);
    DrawMinusBadge(painter);
}

void DrawPageSetup(QPainter &painter)
{
    DrawPage(painter, 3, 2, 17, 21);
    DrawGearBadge(painter);
}

void DrawMovePages(QPainter &painter)
{
    DrawSheet(painter, 2, 4, 13, 20);
    DrawTextLine(painter, 5, 10, 8.75);
    DrawTextLine(painter, 5, 10, 12.25);
    // An up arrow and a down arrow beside the sheet, slightly staggered.
    DrawArrow(painter, QPointF(16.75, 13), QPointF(16.75, 2.75), Blue);
    DrawArrow(painter, QPointF(20.75, 11), QPointF(20.75, 21.25), Blue);
}

void DrawInformation(QPainter &painter)
{
    DrawDisc(painter, QPointF(12, 12), 9.25, Blue, Blue.darker(120));
    // The dot of the letter, above its stem.
    DrawDisc(painter, QPointF(12, 7.5), 1.5, Paper, QColor());
    DrawLine(painter, QPointF(12, 11), QPointF(12, 17), Paper, 2.5);
}

void DrawMessage(QPainter &painter)
{
    QPainterPath bubble;
    bubble.addRoundedRect(Inside(2, 3, 22, 17), 3, 3);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({ QPointF(6, 15), QPointF(6, 21.25), QPointF(12, 15) }));
    tail.closeSubpath();
    painter.setPen(Stroke(Ink));
    painter.setBrush(Paper);
    // Joined into one path, so bubble and tail share one outline with no line across their joint.
    painter.drawPath(bubble.united(tail));
    DrawTextLine(painter, 6, 18, 7.75, Blue);
    DrawTextLine(painter, 6, 14, 11.25, Blue);
}

// -- Elements, each a small picture of itself on the form ----------------

void DrawLabel(QPainter &painter)
{
    // Centred in the whole 24 by 24 grid.
    DrawLetters(painter, QRectF(0, 0, 24, 24), QStringLiteral("Ab"), 15);
}

void DrawCaption(QPainter &painter)
{
    DrawBox(painter, Inside(2, 6, 22, 18), Blue, Blue.darker(130), 1);
    DrawTextLine(painter, 7, 17, 11.75, Paper);
}

void DrawUmbrella(QPainter &painter)
{
    // The heading sits in a gap of the line that spans the group.
    DrawPolyline(painter, { QPointF(2.75, 18), QPointF(2.75, 8.75), QPointF(7, 8.75) });
    DrawPolyline(painter, { QPointF(17, 8.75), QPointF(21.25, 8.75), QPointF(21.25, 18) });
    DrawTextLine(painter, 9.25, 14.75, 8.75, Ink);
}

void DrawBevel(QPainter &painter)
{
    // A lowered panel: dark along the top and left, light along the bottom and right.
    painter.setPen(Qt::NoPen);
    // The face is filled without a pen first; the dark top and left lines, the paper bottom and
    // right lines, and the thin grey line just outside the bottom and right are drawn over it.
    painter.setBrush(Face);
    painter.drawRect(QRectF(3, 4, 18, 16));
    DrawPolyline(painter, { QPointF(2.75, 19.25), QPointF(2.75, 4.75), QPointF(21.25, 4.75) }, Ink);
    DrawPolyline(painter, { QPointF(4.25, 19.25), QPointF(21.25, 19.25), QPointF(21.25, 6.25) }, Paper);
    DrawPolyline(painter, { QPointF(2, 20.25), QPointF(22.25, 20.25), QPointF(22.25, 4) }, Muted, 0.75);
}

void DrawShape(QPainter &painter)
{
    DrawDisc(painter, QPointF(7.5, 7.5), 4.75, PaleBlue);
    DrawBox(painter, Inside(13, 2.5, 22, 11.5), Amber, Ink, 0.5);
    DrawPolygon(painter, { QPointF(12, 12.75), QPointF(19.5, 21.25), QPointF(4.5, 21.25) }, Green);
}

void DrawImage(QPainter &painter)
{
    const QRectF frame = Inside(2, 4, 22, 20);
    DrawBox(painter, frame, Paper, Ink, 1);
    painter.save();
    // Clipped to the frame so the hills cannot spill over its rounded corners; the frame's outline
    // is drawn again after restore so it lies over the hills.
    painter.setClipRect(frame);
    DrawDisc(painter, QPointF(16, 9), 2, Amber, QColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Green);
    painter.drawPolygon(
        QPolygonF({ QPointF(2, 20), QPointF(8.5, 11.5), QPointF(13, 17), QPointF(15.5, 14.5), QPointF(22, 20) }));
    painter.restore();
    DrawBox(painter, frame, Qt::NoBrush, Ink, 1);
}

void DrawEdit(QPainter &painter)
{
    DrawField(painter, 2, 6, 22, 18);
    DrawTextLine(painter, 5, 11.5, 12, Ink);
    // The blue upright line is the text cursor, placed after the text.
    DrawLine(painter, QPointF(14.25, 8.75), QPointF(14.25, 15.25), Blue);
}

void DrawDropdown(QPainter &painter)
{
    DrawField(painter, 2, 6, 22, 18);
    // The drop button covers the right end of the field with its own outline and a pale fill, and
    // the chevron is drawn in it.
    DrawBox(painter, Inside(14.5, 6, 22, 18), PaleBlue, Ink, 1);
    DrawPolyline(painter, { QPointF(16.5, 11), QPointF(18.25, 12.75), QPointF(20, 11) }, Ink);
    DrawTextLine(painter, 5, 11, 12, Ink);
}

void DrawMemo(QPainter &painter)
{
    DrawField(painter, 2, 2, 22, 22);
    DrawTextLine(painter, 5, 13.5, 6.25, Ink);
    DrawTextLine(painter, 5, 11.5, 9.75, Ink);
    DrawTextLine(painter, 5, 13.5, 13.25, Ink);
    DrawTextLine(painter, 5, 10, 16.75, Ink);
    DrawLine(painter, QPointF(16.75, 2.75), QPointF(16.75, 21.25));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Blue);
    // The scroll bar's thumb, right of the divider at 16.75.
    painter.drawRoundedRect(QRectF(18, 5, 2.5, 7), 1, 1);
}

void DrawCheckBox(QPainter &painter)
{
    DrawField(painter, 1, 6, 13, 18);
    DrawCheckMark(painter, QRectF(4, 9.25, 6, 5), Ink, 2);
    DrawTextLine(painter, 16, 22, 12);
}

void DrawRadioButton(QPainter &painter)
{
    DrawDisc(painter, QPointF(7, 12), 5.25, Paper);
    // The chosen dot, filled with no outline so it stays small.
    DrawDisc(painter, QPointF(7, 12), 2.25, Ink, QColor());
    DrawTextLine(painter, 16, 22, 12);
}

void DrawGrid(QPainter &painter)
{
    const QRectF table = Inside(2, 3, 22, 21);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Face);
    // The shaded header row (5 high) and column (6 wide) go down first, without a pen, so the grid
    // lines and outline are drawn over them.
    painter.drawRect(QRectF(table.left(), table.top(), table.width(), 5));
    painter.drawRect(QRectF(table.left(), table.top(), 6, table.height()));
    for (qreal y : { 8.75, 14.75 })
        DrawLine(painter, QPointF(table.left(), y), QPointF(table.right(), y), Ink, 1);
    for (qreal x : { 8.75, 15.25 })
        DrawLine(painter, QPointF(x, table.top()), QPointF(x, table.bottom()), Ink, 1);
    DrawBox(painter, table, Qt::NoBrush, Ink, 1);
}

void DrawSaveFile(QPainter &painter)
{
    DrawButtonFace(painter, 1, 4, 23, 20);
    DrawDisk(painter, Inside(7, 7, 17, 17));
}

void DrawSendMail(QPainter &painter)
{
    DrawButtonFace(painter, 1, 4, 23, 20);
    DrawBox(painter, Inside(6, 7.5, 18, 16.5), Paper, Ink, 0.5);
    // The envelope's flap: a V from the top corners down to its middle.
    DrawPolyline(painter, { QPointF(6.75, 8.5), QPointF(12, 12.5), QPointF(17.25, 8.5) });
}

void DrawSendFtp(QPainter &painter)
{
    DrawButtonFace(painter, 1, 4, 23, 20);
    // An arrow pointing up over a bar, on the button face.
    DrawArrow(painter, QPointF(12, 16), QPointF(12, 7.5), Blue);
    DrawTextLine(painter, 7, 17, 17, Ink);
}

void DrawAttach(QPainter &painter)
{
    // A paper clip, drawn upright and then tilted.
    QPainterPath clip;
    // The clip is laid out upright around the origin, in one path running from the inner wire
    // round the loops to the outer wire, so a single transform tilts all of it.
    clip.moveTo(1.5, -3);
    clip.lineTo(1.5, 5);
    clip.arcTo(QRectF(-1.5, 3.5, 3, 3), 0, -180);
    clip.lineTo(-1.5, -6);
    clip.arcTo(QRectF(-1.5, -8.25, 4.5, 4.5), 180, -180);
    clip.lineTo(3, 6);
    clip.arcTo(QRectF(-3, 3, 6, 6), 0, -180);
    clip.lineTo(-3, -3.5);
    painter.save();
    // Centred at (12, 11.5) and turned 40 degrees clockwise.
    painter.translate(12, 11.5);
    painter.rotate(40);
    painter.setPen(Stroke(Ink));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
    painter.restore();
}

void DrawWebLink(QPainter &painter)
{
    // Two links of a chain over the underline of a link's text.
    painter.save();
    painter.translate(12, 10);
    painter.rotate(-45);
    painter.setPen(Stroke(Blue, 2));
    painter.setBrush(Qt::NoBrush);
    // Two rounded rectangles, from -8.5 to 1.5 and from -1.5 to 8.5, overlap by 3 units like
    // linked rings, then are turned 45 degrees anticlockwise.
    painter.drawRoundedRect(QRectF(-8.5, -2.75, 10, 5.5), 2.75, 2.75);
    painter.drawRoundedRect(QRectF(-1.5, -2.75, 10, 5.5), 2.75, 2.75);
    painter.restore();
    DrawTextLine(painter, 3, 21, 21, Blue);
}

void DrawPhoto(QPainter &painter)
{
    const QRectF frame = Inside(4, 2, 20, 22);
    DrawBox(painter, frame, Paper, Ink, 1);
    painter.save();
    painter.setClipRect(frame);
    painter.setPen(Stroke(Ink));
    painter.setBrush(PaleBlue);
    // The shoulders' ellipse reaches past the frame's bottom edge; the clip cuts it off there.
    painter.drawEllipse(QRectF(6.5, 15, 11, 12));
    painter.restore();
    DrawBox(painter, frame, Qt::NoBrush, Ink, 1);
    // The head is drawn after restore, so the clip no longer limits it.
    DrawDisc(painter, QPointF(12, 10), 3, PaleBlue);
}

// The four validation buttons: what they check, and a tick that it passed.
void DrawTextValidate(QPainter &painter)
{
    DrawField(painter, 1, 2, 22, 14);
    // The letters fill only the field's left part, keeping the lower right corner clear for the
    // badge.
    DrawLetters(painter, QRectF(1, 2, 14, 12), QStringLiteral("Ab"), 9);
    DrawCheckBadge(painter);
}

void DrawNumberValidate(QPainter &painter)
{
    DrawField(painter, 1, 2, 22, 14);
    DrawLetters(painter, QRectF(1, 2, 14, 12), QStringLiteral("12"), 9);
    DrawCheckBadge(painter);
}

void DrawDateValidate(QPainter &painter)
{
    DrawField(painter, 2, 3, 17, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Red);
    // A red strip across the calendar's top inside the outline; the outline is drawn again over
    // it.
    painter.drawRect(QRectF(2.75, 3.75, 13.5, 3.5));
    DrawBox(painter, Inside(2, 3, 17, 17), Qt::NoBrush, Ink, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    // Two rows of three square day marks.
    for (qreal y : { 9.5, 12.5 })
        for (qreal x : { 5.0, 8.0, 11.0 })
            painter.drawRect(QRectF(x, y, 1.5, 1.5));
    // The two rings that stick up over the calendar's top edge.
    DrawLine(painter, QPointF(6, 1.5), QPointF(6, 4.5));
    DrawLine(painter, QPointF(13, 1.5), QPointF(13, 4.5));
    DrawCheckBadge(painter);
}

void DrawCheckValidate(QPainter &painter)
{
    DrawField(painter, 2, 3, 14, 15);
    DrawCheckMark(painter, QRectF(5, 6.25, 6, 5), Ink, 1.75);
    DrawCheckBadge(painter);
}

void DrawHelpButton(QPainter &painter)
{
    DrawDisc(painter, QPointF(12, 12), 9.25, Amber, Amber.darker(130));
    // The letters' box is centred on the disc, at y 12 as the disc is.
    DrawLetters(painter, QRectF(0, 0.5, 24, 23), QStringLiteral("?"), 15, Paper);
}

void DrawPageList(QPainter &painter)
{
    DrawBox(painter, Inside(2, 2, 22, 22), PaleBlue, Muted, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Blue);
    // The selected row: a blue band with a paper triangle and a paper bar.
    painter.drawRect(QRectF(2.75, 4.5, 18.5, 5));
    // The triangle has paper as both fill and line, so it shows as one light shape on the blue
    // band.
    DrawPolygon(painter, { QPointF(5, 5.5), QPointF(8, 7), QPointF(5, 8.5) }, Paper, Paper);
    DrawTextLine(painter, 10.5, 18, 7, Paper);
    DrawTextLine(painter, 10.5, 18, 13, Ink);
    DrawTextLine(painter, 10.5, 16, 17.5, Ink);
}

void DrawTabRow(QPainter &painter)
{
    // The tabs hang from the row's line; the chosen one, drawn last, lies in
    // front and opens into the page above.
    const auto tab = [&](qreal left, const QColor &fill) {
        // Each tab is 9 units wide where it hangs from the line at y 6.75 and narrows to 5.5 at
        // its bottom at y 17.25.
        const QPointF corners[] = { QPointF(left, 6.75), QPointF(left + 1.75, 17.25), QPointF(left + 7.25, 17.25),
                                    QPointF(left + 9, 6.75) };
        // The fill reaches over the whole width of the row's line.
        const QPointF raised[] = { corners[0] - QPointF(0, HalfLine), corners[1], corners[2],
                                   corners[3] - QPointF(0, HalfLine) };
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // The fill, raised by half a line width, covers the row's line across the tab's whole top,
        // which is how the chosen tab, drawn after the line, opens into the page.
        painter.drawPolygon(raised, 4);
        painter.setPen(Stroke(Ink));
        painter.drawPolyline(corners, 4);
    };
    // The two back tabs first, then the row's line over them, then the chosen tab at 1.5.
    tab(13.5, Face);
    tab(7.5, Face);
    DrawLine(painter, QPointF(1, 6.75), QPointF(23, 6.75));
    tab(1.5, Paper);
}

void DrawNavButton(QPainter &painter)
{
    DrawButtonFace(painter, 1, 5, 23, 19);
    DrawTextLine(painter, 5, 12, 12, Ink);
    // A chevron pointing right beside the caption's bar.
    DrawPolyline(painter, { QPointF(15.5, 8.5), QPointF(19, 12), QPointF(15.5, 15.5) }, Ink, 1.75);
}

// One table entry: the hint PaletteGlyph compares against, and the function that draws that
// picture.
struct Glyph
{
    const char *hint;
    void (*draw)(QPainter &);
};

// Hints are compared by exact, case-sensitive text: "checkbox" does not match "CheckBox" and gets
// the initial picture instead.
constexpr Glyph Glyphs[] = {
    { "New form", DrawNewForm },
    { "Open", DrawOpen },
    { "Save", DrawSave },
    { "Save as", DrawSaveAs },
    { "Make", DrawMake },
    { "Run", DrawRun },
    { "Delete control", DrawDeleteControl },
    { "Tab order", DrawTabOrder },
    { "Bring to front", DrawBringToFront },
    { "Send to back", DrawSendToBack },
    { "All pages", DrawAllPages },
    { "One page", DrawOnePage },
    { "Add a page", DrawAddPage },
    { "Delete page", DrawDeletePage },
    { "Page setup", DrawPageSetup },
    { "Move pages", DrawMovePages },
    { "Information", DrawInformation },
    { "Message", DrawMessage },
    { "Label", DrawLabel },
    { "Caption", DrawCaption },
    { "Umbrella", DrawUmbrella },
    { "Bevel", DrawBevel },
    { "Shape", DrawShape },
    { "Image", DrawImage },
    { "Edit", DrawEdit },
    { "Dropdown", DrawDropdown },
    { "Memo", DrawMemo },
    { "CheckBox", DrawCheckBox },
    { "RadioButton", DrawRadioButton },
    { "Grid", DrawGrid },
    { "SaveFile", DrawSaveFile },
    { "SendMail", DrawSendMail },
    { "SendFtp", DrawSendFtp },
    { "Attach", DrawAttach },
    { "WebLink", DrawWebLink },
    { "Photo", DrawPhoto },
    { "TextValidate", DrawTextValidate },
    { "NumberValidate", DrawNumberValidate },
    { "DateValidate", DrawDateValidate },
    { "CheckValidate", DrawCheckValidate },
    { "HelpButton", DrawHelpButton },
    { "PageList", DrawPageList },
    { "TabRow", DrawTabRow },
    { "NavButton", DrawNavButton },
};

// A name without a picture of its own still gets a button face: its initial
// in a frame, so that a new element is told apart from its neighbours.
void DrawInitial(QPainter &painter, const QString &hint)
{
    DrawBox(painter, Inside(2, 2, 22, 22), Face, Muted, 3);
    // The hint's first character, upper-cased: "memo" shows "M".
    DrawLetters(painter, QRectF(0, 0, 24, 24), hint.left(1).toUpper(), 13);
}

// Paints the picture at whatever size and resolution the button asks for,
// instead of scaling a pixmap drawn for one of them.
class GlyphEngine : public QIconEngine
{
public:
    // Keeps the hint for DrawInitial, as draw is null for a hint without a picture.
    GlyphEngine(const QString &hint, void (*draw)(QPainter &)) : m_hint(hint), m_draw(draw) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A disabled picture is painted from a pixmap at the device's pixel ratio so that the
        // style can grey it; an enabled one is drawn straight onto the painter as vectors.
        // Example: a 16 by 16 rectangle at ratio 2 uses a 32 by 32 pixmap.
        if (mode == QIcon::Disabled) {
            const qreal ratio = painter->device()->devicePixelRatio();
            QPixmap picture = pixmap(rect.size() * ratio, mode, state);
            // With the ratio set, the 32-pixel pixmap fills the 16-unit rectangle at full
            // sharpness.
            picture.setDevicePixelRatio(ratio);
            painter->drawPixmap(rect, picture);
            return;
        }
        Draw(*painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        // Transparent, so only the drawing covers the button.
        picture.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is handed to the style or
            // returned.
            QPainter painter(&picture);
            Draw(painter, QRect(QPoint(0, 0), size));
        }
        // A disabled button greys its picture the way the style greys every
        // other disabled picture of the application.
        if (mode == QIcon::Disabled && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    // The hint and the function pointer are the engine's whole state, so a copy of them is a full
    // clone.
    QIconEngine *clone() const override { return new GlyphEngine(m_hint, m_draw); }

    QString key() const override { return QStringLiteral("PaletteGlyph"); }

private:
    void Draw(QPainter &painter, const QRect &rect) const
    {
        // The picture fills the largest centred square: a 40 by 24 rectangle gives side 24, an
        // offset of 8 in x and a scale of 1; a 32 by 32 one gives a scale of 32 / 24, about 1.33.
        const qreal side = qMin(rect.width(), rect.height());
        // save and restore keep the transform and render hints from reaching the painter's other
        // users.
        painter.save();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter.scale(side / GridSize, side / GridSize);
        if (m_draw)
            m_draw(painter);
        else
            DrawInitial(painter, m_hint);
        painter.restore();
    }

    QString m_hint;
    void (*m_draw)(QPainter &);
};

} // namespace

QIcon PaletteGlyph(const QString &hint)
{
    // A linear search of the table, comparing the hint with each entry's text.
    const auto found =
        std::find_if(std::begin(Glyphs), std::end(Glyphs), [&](const Glyph &glyph) { return hint == glyph.hint; });
    // The QIcon takes ownership of the engine; an unknown hint passes a null function, which Draw
    // replaces with DrawInitial.
    return QIcon(new GlyphEngine(hint, found != std::end(Glyphs) ? found->draw : nullptr));
}
