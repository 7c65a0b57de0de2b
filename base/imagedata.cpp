/*
 * Decodes picture bytes and builds icons from sets of PNG files without Qt probing every image
 * plugin. DecodeImage takes the format from the caller or from the leading signature and hands it
 * to a QImageReader with auto-detection off. It falls back to QImage::fromData only when no format
 * was found or a sniffed one failed to decode. PngIcon wraps a TPngIconEngine, which keeps its
 * sizes sorted, picks the stored size nearest each request, and loads and caches that file on
 * first use.
 */
#include "base/imagedata.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Matches only the fixed signature at the start of each format; nullptr sends the caller to the
// general decoder.
const char *FormatOf(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "PNG";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "JPEG";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "GIF";
    if (data.startsWith("BM"))
        return "BMP";
    return nullptr;
}

// Reads each size's file when it is first asked for: at start-up the
// window icon is only handed over, and no size may be drawn at all.
class TPngIconEngine : public QIconEngine
{
public:
    TPngIconEngine(const QString &pattern, const QList<int> &sizes) : m_pattern(pattern), m_sizes(sizes)
    {
        // Source and actualSize rely on this order: lower_bound needs ascending sizes, and last()
        // is taken as the largest.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QIconEngine *clone() const override { return new TPngIconEngine(*this); }
    QString key() const override { return QStringLiteral("TPngIconEngine"); }
    bool isNull() override { return m_sizes.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : std::as_const(m_sizes))
            sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Square of the smaller side, capped at the largest size; with sizes 16 and 32, a 48x32
        // request gives 32x32, and so does 64x64.
        const int side = std::min(size.width(), size.height());
        return QSize(side, side).boundedTo(QSize(m_sizes.last(), m_sizes.last()));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const QSize actual = actualSize(size, mode, QIcon::Off);
        if (actual.isEmpty())
            return QPixmap();
        // A larger file is scaled down: asking for 24 with sizes 16 and 32 loads the 32 file and
        // scales it to 24x24.
        const QPixmap &source = Source(actual.width());
        return source.size() == actual ? source : source.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size(), mode, state);
        // Centres the pixmap, which is smaller than rect when rect is not square or exceeds the
        // largest size.
        const QSize at = (rect.size() - shown.size()) / 2;
        painter->drawPixmap(rect.topLeft() + QPoint(at.width(), at.height()), shown);
    }

private:
    // The smallest size not below side, or the largest there is.
    const QPixmap &Source(int side)
    {
        const auto at = std::lower_bound(m_sizes.cbegin(), m_sizes.cend(), side);
        const int size = at == m_sizes.cend() ? m_sizes.last() : *at;
        // operator[] inserts a null pixmap on first use, so a file that fails to open or decode
        // stays null and is tried again on the next request.
        QPixmap &pixmap = m_loaded[size];
        if (pixmap.isNull()) {
            QFile file(m_pattern.arg(size));
            if (file.open(QIODevice::ReadOnly)) {
                QImageReader reader(&file, "PNG");
                reader.setAutoDetectImageFormat(false);
                pixmap = QPixmap::fromImage(reader.read());
            }
        }
        return pixmap;
    }

    QString m_pattern;
    QList<int> m_sizes;
    QHash<int, QPixmap> m_loaded;
};

} // namespace

QImage DecodeImage(const QByteArray &data, const char *format)
{
    const char *known = format ? format : FormatOf(data);
    if (known) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        // Told the format, the reader still asks every plugin unless it is
        // told not to guess.
        QImageReader reader(&buffer, known);
        reader.setAutoDetectImageFormat(false);
        QImage image;
        // A format from the caller stands even when the image is null; a sniffed format that fails
        // falls through to full detection.
        if (reader.read(&image) || format)
            return image;
    }
    return QImage::fromData(data); // no format known, or the first bytes misled
}

QIcon PngIcon(const QString &pattern, std::initializer_list<int> sizes)
{
    return QIcon(new TPngIconEngine(pattern, QList<int>(sizes)));
}
