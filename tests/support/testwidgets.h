#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QWidget>

// A white surface to put controls on, so untouched or transparent pixels
// show white.
class WhiteSurface : public QWidget
{
public:
    explicit WhiteSurface(const QSize &size);
    QImage Image() { return grab().toImage(); }
};

// Stands in for the desktop's handler of a URL scheme and notes every
// address it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void Open(const QUrl &url) { opened << url; }
};
