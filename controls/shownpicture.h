#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// A picture kept ready for drawing at the size it is shown: scaled smoothly
// and converted to the premultiplied format the raster engine blends fastest,
// once, rather than on every paint. Drawing the picture as it was decoded
// goes through the engine's general span filler instead, which spreads a
// picture of more than about a hundred rows over a thread pool that it
// starts on first use: a few milliseconds at the viewer's first paint.
class TShownPicture
{
public:
    void Draw(QPainter &painter, const QRect &target, const QImage &picture);

private:
    QImage m_shown;
    qint64 m_source = 0; // cacheKey() of the picture m_shown was made from
};
