#include "base/zipper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;
// Large buffers are deflated in blocks of this size, side by side on the
// processor's cores. The block size alone decides where blocks start, so the
// bytes written do not depend on the machine.
constexpr qsizetype ParallelBlockSize = 128 * 1024;
constexpr qsizetype Window = 32 * 1024;

// zlib counts in uInt; feed large buffers in pieces it can express.
uInt ClampToUInt(qsizetype size)
{
    return uInt(std::min<qsizetype>(size, qsizetype(UINT_MAX)));
}

// One block of a large buffer as raw deflate data, primed with the window of
// text before it so that matches reach back across the block boundary. Every
// block but the last ends on a byte boundary (sync flush) and is not final,
// so the blocks joined in order are one deflate stream.
bool DeflateBlock(const QByteArray &input, qsizetype begin, qsizetype end, bool last, QByteArray &output)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto *bytes = reinterpret_cast<const Bytef *>(input.constData());
    bool ok = true;
    if (begin > 0) {
        const qsizetype from = std::max<qsizetype>(0, begin - Window);
        ok = deflateSetDictionary(&stream, bytes + from, uInt(begin - from)) == Z_OK;
    }
    // Room for the worst case plus the few bytes of the sync flush.
    output.resize(qsizetype(deflateBound(&stream, uLong(end - begin))) + 16);
    stream.next_in = bytes + begin;
    stream.avail_in = uInt(end - begin);
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    const int status = ok ? deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
    ok = ok && (last ? status == Z_STREAM_END : status == Z_OK) && stream.avail_in == 0;
    output.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return ok;
}

// The zlib format around deflate data cut into blocks: the header of a level
// 9, 32 KB window stream, the blocks, and the Adler-32 of all the input.
bool CompressInBlocks(QByteArray &buffer)
{
    const qsizetype size = buffer.size();
    const qsizetype blockCount = (size + ParallelBlockSize - 1) / ParallelBlockSize;
    std::vector<QByteArray> blocks(static_cast<std::size_t>(blockCount));
    std::vector<uLong> checksums(std::size_t(blockCount), 0);
    std::vector<char> blockOk(std::size_t(blockCount), 0);
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < blockCount; i = next++) {
            const qsizetype begin = i * ParallelBlockSize;
            const qsizetype end = std::min(size, begin + ParallelBlockSize);
            blockOk[std::size_t(i)] = DeflateBlock(buffer, begin, end, i == blockCount - 1, blocks[std::size_t(i)]);
            checksums[std::size_t(i)] = adler32(adler32(0L, Z_NULL, 0),
                                                reinterpret_cast<const Bytef *>(buffer.constData() + begin), uInt(end - begin));
        }
    };
    const int helpers = int(std::min<qsizetype>(blockCount, QThread::idealThreadCount())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(std::max(helpers, 0)));
    for (int t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    if (std::find(blockOk.begin(), blockOk.end(), 0) != blockOk.end())
        return false;

    uLong adler = adler32(0L, Z_NULL, 0);
    for (qsizetype i = 0; i < blockCount; ++i) {
        const qsizetype begin = i * ParallelBlockSize;
        adler = adler32_combine(adler, checksums[std::size_t(i)], z_off_t(std::min(size, begin + ParallelBlockSize) - begin));
    }
    qsizetype total = 2 + 4;
    for (const QByteArray &block : blocks)
        total += block.size();
    QByteArray output;
    output.reserve(total);
    output.append(char(0x78)).append(char(0xDA)); // deflate, 32 KB window, best compression
    for (const QByteArray &block : blocks)
        output.append(block);
    for (int shift = 24; shift >= 0; shift -= 8)
        output.append(char((adler >> shift) & 0xFF));
    buffer = std::move(output);
    return true;
}

} // namespace

void TZipper::Compress(QByteArray &buffer)
{
    if (buffer.size() >= 2 * ParallelBlockSize && buffer.size() <= qsizetype(UINT_MAX)) {
        if (!CompressInBlocks(buffer))
            buffer.clear();
        return;
    }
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
