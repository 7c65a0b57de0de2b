#include "base/imagedata.h"

#include <QBuffer>
#include <QImageReader>

namespace {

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
        if (reader.read(&image) || format)
            return image;
    }
    return QImage::fromData(data); // no format known, or the first bytes misled
}
