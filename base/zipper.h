#pragma once

#include <QByteArray>

// Whole-buffer compression in the zlib format (RFC 1950), as form files hold it.
class TZipper
{
public:
    // Inflating stops here: a small hostile file must not exhaust memory.
    static constexpr qsizetype MaxDecompressedSize = qsizetype(256) * 1024 * 1024;

    // Level 9, 15-bit window, memory level 8; replaces the buffer's content.
    // Large buffers are compressed in blocks on all cores; the result is one
    // zlib stream all the same, and the same bytes on every machine.
    static void Compress(QByteArray &buffer);
    // True and the inflated bytes, or false and an empty buffer: data that is
    // not one complete zlib stream, or that inflates beyond the limit.
    static bool Decompress(QByteArray &buffer, qsizetype limit = MaxDecompressedSize);
};
