#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <initializer_list>

// Decodes the bytes of a picture file. Told the format, or able to tell it
// from the first bytes (PNG, JPEG, GIF, BMP), the decoder goes straight to
// that format; otherwise every image plugin is loaded and asked whether it
// can read the data, which costs more than decoding a small picture.
// A null image when the bytes are no picture (of the format given).
QImage DecodeImage(const QByteArray &data, const char *format = nullptr);

// An icon of PNG files, one per size: pattern holds "%1" where the size goes
// (":/app/app-%1.png"). Read as PNG outright, since QIcon::addFile loads every
// image plugin to ask whether it reads the file, at each program's start.
QIcon PngIcon(const QString &pattern, std::initializer_list<int> sizes);
