/*
 * Checks PngIcon, which builds a QIcon from one file per size by putting each size number into a
 * path pattern, and how that icon answers pixmap requests of other sizes. Each file is one solid
 * colour, so the centre pixel of a returned pixmap shows which file it came from.
 */
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/imagedata.h"
#include "support/testsupport.h"

namespace {

// Samples the middle pixel, which is enough because every test image is a single solid colour.
QColor CentreOf(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each size is read from its own file when asked for; a size between two
// files is made from the larger one, and none is larger than the largest.
TEST(PngIcon, EachSizeComesFromTheFileMadeForIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteFileBytes(folder.filePath("app-16.png"), FilledImageBytes({ 16, 16 }, Qt::red, "PNG"));
    WriteFileBytes(folder.filePath("app-32.png"), FilledImageBytes({ 32, 32 }, Qt::green, "PNG"));
    // The sizes are given largest first, yet availableSizes below is expected in ascending order.
    const QIcon icon = PngIcon(folder.filePath("app-%1.png"), { 32, 16 });

    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{ { 16, 16 }, { 32, 32 } }));
    struct TCase
    {
        int asked;
        QSize size;
        QColor colour;
    };
    for (const TCase &c : { TCase{ 16, { 16, 16 }, Qt::red }, TCase{ 12, { 12, 12 }, Qt::red },
                            TCase{ 20, { 20, 20 }, Qt::green }, TCase{ 64, { 32, 32 }, Qt::green } }) {
        SCOPED_TRACE(c.asked);
        const QPixmap pixmap = icon.pixmap(QSize(c.asked, c.asked));
        EXPECT_EQ(pixmap.size(), c.size);
        EXPECT_EQ(CentreOf(pixmap), c.colour);
    }
}

TEST(PngIcon, AMissingOrBrokenFileGivesNoPicture)
{
    QTemporaryDir folder;
    // The 32 file holds text and no 16 file exists, so the two sizes cover the two ways loading
    // can fail.
    WriteFileBytes(folder.filePath("app-32.png"), "not a picture");
    const QIcon icon = PngIcon(folder.filePath("app-%1.png"), { 16, 32 });
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull()) << "no file";
    EXPECT_TRUE(icon.pixmap(QSize(32, 32)).isNull()) << "no picture";
}

} // namespace
