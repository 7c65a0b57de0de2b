/*
 * Tests the pictures that PaletteGlyph draws for the palette's buttons. It checks that each named
 * button gets its own 24 by 24 picture, that double resolution is drawn anew rather than enlarged,
 * and that a disabled picture is grey. It also checks that a name without a picture falls back to
 * one picture per initial. Picture renders through the returned icon, and PaintedPixels and
 * DifferentPixels count pixels in the results. The last test only writes a sheet of every picture
 * to the build folder for viewing.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "designer/app/paletteglyphs.h"
#include "support/testsupport.h"

namespace {

// The hints of the palette's buttons in the palette's order: commands, then elements.
const QStringList &PaletteHints()
{
    // Built once on first use; the 44 entries are asserted by the first test, and their order sets
    // where each picture lands on the sheet.
    static const QStringList hints = {
        "New form",       "Open",           "Save",           "Save as",       "Make",        "Run",
        "Delete control", "Tab order",      "Bring to front", "Send to back",  "All pages",   "One page",
        "Add a page",     "Delete page",    "Page setup",     "Move pages",    "Information", "Message",
        "Label",          "Caption",        "Umbrella",       "Bevel",         "Shape",       "Image",
        "Edit",           "Dropdown",       "Memo",           "CheckBox",      "RadioButton", "Grid",
        "SaveFile",       "SendMail",       "SendFtp",        "Attach",        "WebLink",     "Photo",
        "TextValidate",   "NumberValidate", "DateValidate",   "CheckValidate", "HelpButton",  "PageList",
        "TabRow",         "NavButton",
    };
    return hints;
}

constexpr QSize ButtonIcon(24, 24);

QImage Picture(const QString &hint, qreal ratio = 1, QIcon::Mode mode = QIcon::Normal)
{
    // Converting to ARGB32 gives every picture one pixel format, so pixels compare channel by
    // channel whatever format the pixmap held.
    return PaletteGlyph(hint).pixmap(ButtonIcon, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels that are not fully transparent.
int PaintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

// Pixels that differ clearly, not just by a shade of antialiasing.
int DifferentPixels(const QImage &a, const QImage &b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The distance sums four channel gaps, from 0 to 1020, and the loops walk a's size, so
            // both images must be at least that large. A shift of 20 in each channel gives 80 and
            // is not counted, while opaque against transparent gives at least 255 and is.
            const int distance = qAbs(p.alpha() - q.alpha()) + qAbs(p.red() - q.red()) + qAbs(p.green() - q.green())
                + qAbs(p.blue() - q.blue());
            different += distance > 96;
        }
    return different;
}

} // namespace

TEST(PaletteGlyphs, EveryButtonHasAPictureOfItsOwn)
{
    const QStringList &hints = PaletteHints();
    // Every pair among the 44 pictures is compared below, which makes 946 pairs.
    ASSERT_EQ(hints.size(), 44);
    QList<QImage> pictures;
    for (const QString &hint : hints) {
        const QImage picture = Picture(hint);
        EXPECT_EQ(picture.size(), ButtonIcon) << qPrintable(hint);
        // A picture is more than a frame or a stray line.
        EXPECT_GE(PaintedPixels(picture), 60) << qPrintable(hint);
        pictures.append(picture);
    }
    // Each must be told from every other at a glance, not by a few pixels.
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_GE(DifferentPixels(pictures[i], pictures[j]), 40)
                << qPrintable(hints[i]) << " looks like " << qPrintable(hints[j]);
}

TEST(PaletteGlyphs, ADoubleResolutionScreenGetsPicturesDrawnForIt)
{
    for (const QString &hint : PaletteHints()) {
        const QPixmap sharp = PaletteGlyph(hint).pixmap(ButtonIcon, 2.0);
        // At ratio 2 a 24 by 24 request yields 48 by 48 device pixels, marked with ratio 2.
        EXPECT_EQ(sharp.size(), ButtonIcon * 2) << qPrintable(hint);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << qPrintable(hint);
        // Drawn anew, not the small picture blown up.
        const QImage blownUp = Picture(hint).scaled(ButtonIcon * 2);
        EXPECT_GE(DifferentPixels(sharp.toImage().convertToFormat(QImage::Format_ARGB32), blownUp), 20)
            << qPrintable(hint);
    }
}

TEST(PaletteGlyphs, ADisabledButtonShowsItsPictureGreyed)
{
    // Unknown has no picture of its own, so its fallback initial must grey too.
    for (const QString &hint : { QStringLiteral("Save"), QStringLiteral("Run"), QStringLiteral("Unknown") }) {
        const QImage normal = Picture(hint);
        const QImage disabled = Picture(hint, 1, QIcon::Disabled);
        EXPECT_EQ(disabled.size(), normal.size()) << qPrintable(hint);
        EXPECT_GE(PaintedPixels(disabled), 60) << qPrintable(hint);
        int coloured = 0;
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 0; x < disabled.width(); ++x)
                coloured += disabled.pixelColor(x, y).alpha() > 64 && disabled.pixelColor(x, y).hsvSaturation() > 64;
        EXPECT_EQ(coloured, 0) << qPrintable(hint);
    }
    // Painted straight onto a button, too.
    QImage button(ButtonIcon, QImage::Format_ARGB32);
    button.fill(Qt::transparent);
    {
        QPainter painter(&button);
        PaletteGlyph(QStringLiteral("Run"))
            .paint(&painter, QRect(QPoint(0, 0), ButtonIcon), Qt::AlignCenter, QIcon::Disabled);
    }
    // Zero means no pixel differs beyond antialiasing, not that the bytes match exactly.
    EXPECT_EQ(DifferentPixels(button, Picture(QStringLiteral("Run"), 1, QIcon::Disabled)), 0);
}

TEST(PaletteGlyphs, AnUnknownNameGetsItsInitial)
{
    const QImage x = Picture(QStringLiteral("Xylophone"));
    const QImage o = Picture(QStringLiteral("Oboe"));
    EXPECT_GE(PaintedPixels(x), 60);
    EXPECT_GE(DifferentPixels(x, o), 10);
    // The same initial, the same picture.
    EXPECT_EQ(DifferentPixels(x, Picture(QStringLiteral("xenon"))), 0);
    // Even an empty name must give a picture.
    EXPECT_GE(PaintedPixels(Picture(QString())), 60);
    for (const QString &hint : PaletteHints())
        EXPECT_GE(DifferentPixels(Picture(hint), Picture(hint.toUpper())), 40) << qPrintable(hint);
}

// Not a check but a sheet to look at: every picture on a button's grey, as
// the palette lays them out, at normal and at double resolution.
TEST(PaletteGlyphs, SheetOfAllPictures)
{
    constexpr int Cell = 32;
    constexpr int Columns = 6;
    // This rounds up: (44 + 5) / 6 gives 8 rows.
    const int rows = (int(PaletteHints().size()) + Columns - 1) / Columns;
    // The width holds 6 cells of 32, a 32 pixel gap and 6 cells of 64, which is 608; the height is
    // 8 rows of 64, which is 512.
    QImage sheet(Columns * Cell * 3 + Cell, rows * Cell * 2, QImage::Format_ARGB32);
    sheet.fill(QColor(0xef, 0xef, 0xef));
    {
        QPainter painter(&sheet);
        for (int i = 0; i < PaletteHints().size(); ++i) {
            const QIcon icon = PaletteGlyph(PaletteHints()[i]);
            // The cell goes row by row, so picture 7 sits at (32, 32); adding 4 centres 24 pixels
            // in 32.
            const QPoint cell(i % Columns * Cell, i / Columns * Cell);
            painter.drawPixmap(cell + QPoint(4, 4), icon.pixmap(ButtonIcon, 1.0));
            // The double-resolution picture, shown pixel for pixel.
            QImage sharp = icon.pixmap(ButtonIcon, 2.0).toImage();
            // With ratio 1 the image is drawn as 48 by 48 pixels rather than 24 logical ones, and
            // adding 8 centres it in a 64 pixel cell.
            sharp.setDevicePixelRatio(1);
            painter.drawImage(QPoint(Columns * Cell + Cell, 0) + cell * 2 + QPoint(8, 8), sharp);
        }
    }
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/palette-glyphs.png")));
    // The normal resolution magnified, to judge each pixel.
    const QImage small = sheet.copy(0, 0, Columns * Cell, rows * Cell);
    EXPECT_TRUE(small.scaled(small.size() * 4).save(folder + QStringLiteral("/palette-glyphs-magnified.png")));
}
