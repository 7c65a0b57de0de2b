#include "base/zipper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;

// zlib counts in uInt; feed large buffers in pieces it can express.
uInt ClampToUInt(qsizetype size)
{
    return uInt(std::min<qsizetype>(size, qsizetype(UINT_MAX)));
}

} // namespace

void TZipper::Compress(QByteArray &buffer)
{
    // compress2 works with a 15-bit window and memory level 8, as form files need.
    QByteArray output(qsizetype(compressBound(uLong(buffer.size()))), Qt::Uninitialized);
    uLongf size = uLongf(output.size());
    if (compress2(reinterpret_cast<Bytef *>(output.data()), &size, reinterpret_cast<const Bytef *>(buffer.constData()),
                  uLong(buffer.size()), Z_BEST_COMPRESSION) != Z_OK) {
        buffer.clear();
        return;
    }
    output.truncate(qsizetype(size));
    buffer = std::move(output);
}

bool TZipper::Decompress(QByteArray &buffer, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        buffer.clear();
        return false;
    }

    QByteArray output;
    qsizetype consumed = 0;
    qsizetype produced = 0;
    int status = Z_OK;
    bool ok = false;
    for (;;) {
        // Grow one chunk at a time, and never past limit + 1: one byte beyond
        // the limit is enough to know the data is too large.
        if (produced == output.size()) {
            const qsizetype room = limit + 1 - produced;
            if (room <= 0)
                break;
            output.resize(produced + std::min(ChunkSize, room));
        }
        stream.next_in = reinterpret_cast<const Bytef *>(buffer.constData() + consumed);
        stream.avail_in = ClampToUInt(buffer.size() - consumed);
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + produced);
        stream.avail_out = ClampToUInt(output.size() - produced);
        const uInt inBefore = stream.avail_in;
        const uInt outBefore = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        consumed += inBefore - stream.avail_in;
        produced += outBefore - stream.avail_out;
        if (status == Z_STREAM_END) {
            // Anything after the end of the stream means the buffer is not
            // the one stream it should be.
            ok = consumed == buffer.size() && produced <= limit;
            break;
        }
        if (status == Z_BUF_ERROR) {
            // No progress possible: either the input ran out (truncated) or
            // the output is full, in which case the loop grows it.
            if (consumed == buffer.size())
                break;
            continue;
        }
        if (status != Z_OK)
            break;
        if (consumed == buffer.size() && stream.avail_out != 0)
            break; // all input used, stream not finished: truncated
    }
    inflateEnd(&stream);

    if (!ok) {
        buffer.clear();
        return false;
    }
    output.truncate(produced);
    buffer = std::move(output);
    return true;
}
