#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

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
    enum class TInflateResult { Inflated, Damaged, TooLarge };

    // Inflated and the inflated bytes; otherwise an empty buffer and whether
    // the data is not one complete zlib stream or inflates beyond the limit.
    static TInflateResult Inflate(QByteArray &buffer, qsizetype limit = MaxDecompressedSize);
    // True and the inflated bytes, or false and an empty buffer.
    static bool Decompress(QByteArray &buffer, qsizetype limit = MaxDecompressedSize)
    {
        return Inflate(buffer, limit) == TInflateResult::Inflated;
    }
};

// Compresses text handed over piece by piece into the same bytes that
// TZipper::Compress makes of all of it at once. Whole blocks are deflated on
// the other cores as soon as they are complete, while the caller goes on
// producing the rest.
//
// The text may come in parts that are handed over in any order: part 1 may be
// written while part 0 is still growing. The stream holds the parts one after
// the other. Once any part is longer than a block, each part starts a new
// block that refers to nothing before it; until then all of the text is
// deflated as one. Either way the bytes depend on the text alone.
class TZipWriter
{
public:
    explicit TZipWriter(int parts = 1);
    ~TZipWriter();
    TZipWriter(const TZipWriter &) = delete;
    TZipWriter &operator=(const TZipWriter &) = delete;

    void Append(QByteArrayView bytes, int part = 0);
    // The zlib stream of all that was appended, part after part; empty if
    // compressing failed. The writer is spent afterwards.
    QByteArray Finish();

private:
    struct TState;
    std::unique_ptr<TState> d;
};
