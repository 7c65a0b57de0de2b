#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the bytes of a picture file. Told the format, or able to tell it
// from the first bytes (PNG, JPEG, GIF, BMP), the decoder goes straight to
// that format; otherwise every image plugin is loaded and asked whether it
// can read the data, which costs more than decoding a small picture.
// A null image when the bytes are no picture (of the format given).
QImage DecodeImage(const QByteArray &data, const char *format = nullptr);
