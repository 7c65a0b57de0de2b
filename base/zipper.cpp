#include "base/zipper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QThread>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;
// Text longer than one block is deflated in blocks of this size, side by side
// on the processor's cores. The block size alone decides where blocks start,
// so the bytes written do not depend on the machine.
constexpr qsizetype BlockSize = 128 * 1024;
constexpr qsizetype Window = 32 * 1024;

// zlib counts in uInt; feed large buffers in pieces it can express.
uInt ClampToUInt(qsizetype size)
{
    return uInt(std::min<qsizetype>(size, qsizetype(UINT_MAX)));
}

QByteArray CompressWhole(const QByteArray &input)
{
    // compress2 works with a 15-bit window and memory level 8, as form files need.
    QByteArray output(qsizetype(compressBound(uLong(input.size()))), Qt::Uninitialized);
    uLongf size = uLongf(output.size());
    if (compress2(reinterpret_cast<Bytef *>(output.data()), &size, reinterpret_cast<const Bytef *>(input.constData()),
                  uLong(input.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        return QByteArray();
    output.truncate(qsizetype(size));
    return output;
}

// One block: its text preceded by up to a window of the text before it.
struct TZipBlock
{
    QByteArray input;
    qsizetype dictionary = 0;
    qsizetype length = 0; // of the block's own text
    bool last = false;
    QByteArray output;
    uLong adler = 0;
    bool ok = false;

    // Raw deflate data primed with the window before the block, so that
    // matches reach back across the boundary. Every block but the last ends
    // on a byte boundary (sync flush) and is not final, so the blocks joined
    // in order are one deflate stream.
    void Deflate()
    {
        const auto *bytes = reinterpret_cast<const Bytef *>(input.constData());
        const uInt size = uInt(input.size() - dictionary);
        adler = adler32(adler32(0L, Z_NULL, 0), bytes + dictionary, size);
        z_stream stream{};
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        ok = dictionary == 0 || deflateSetDictionary(&stream, bytes, uInt(dictionary)) == Z_OK;
        // Room for the worst case plus the few bytes of the sync flush.
        output.resize(qsizetype(deflateBound(&stream, size)) + 16);
        stream.next_in = bytes + dictionary;
        stream.avail_in = size;
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = uInt(output.size());
        const int status = ok ? deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
        ok = ok && (last ? status == Z_STREAM_END : status == Z_OK) && stream.avail_in == 0;
        output.truncate(qsizetype(stream.total_out));
        deflateEnd(&stream);
        input = QByteArray(); // done with it: a large form need not be held twice
    }
};

} // namespace

// One part of the text: what is not yet cut into blocks, and the blocks.
struct TZipPart
{
    QByteArray pending;
    QByteArray window; // the end of the part's text already handed to blocks
    std::vector<std::unique_ptr<TZipBlock>> blocks;

    bool Empty() const { return pending.isEmpty() && blocks.empty(); }
};

struct TZipWriter::TState
{
    std::vector<TZipPart> parts;
    bool started = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<TZipBlock *> queue;
    bool closing = false;
    std::vector<std::thread> helpers;

    // Deflates queued blocks until none is left; with Wait, also waits for
    // more until the writer closes.
    void Work(bool wait)
    {
        for (;;) {
            TZipBlock *block = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (wait)
                    wake.wait(lock, [this] { return closing || !queue.empty(); });
                if (queue.empty())
                    return;
                block = queue.front();
                queue.pop_front();
            }
            block->Deflate();
        }
    }

    void Dispatch(TZipPart &part, const QByteArray &text, bool last)
    {
        auto block = std::make_unique<TZipBlock>();
        block->dictionary = part.window.size();
        block->length = text.size();
        block->input.reserve(part.window.size() + text.size());
        block->input.append(part.window).append(text);
        block->last = last;
        part.window = text.right(Window);
        TZipBlock *raw = block.get();
        part.blocks.push_back(std::move(block));
        if (!started) {
            started = true;
            const int count = QThread::idealThreadCount() - 1;
            for (int i = 0; i < count; ++i)
                helpers.emplace_back([this] { Work(true); });
        }
        if (helpers.empty()) {
            raw->Deflate();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(raw);
        }
        wake.notify_one();
    }

    // The rest of a part: deflated while nothing else is left to do, so cut
    // in two it keeps two cores busy instead of one. The cut depends on the
    // size alone.
    void DispatchRest(TZipPart &part, bool last)
    {
        QByteArray rest = std::exchange(part.pending, QByteArray());
        if (rest.size() > 2 * Window) {
            const qsizetype half = rest.size() / 2;
            Dispatch(part, rest.left(half), false);
            rest.remove(0, half);
        }
        Dispatch(part, rest, last);
    }

    void Close()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            closing = true;
        }
        wake.notify_all();
        for (std::thread &helper : helpers)
            helper.join();
        helpers.clear();
    }
};

TZipWriter::TZipWriter(int parts) : d(std::make_unique<TState>())
{
    d->parts.resize(std::size_t(std::max(parts, 1)));
}

TZipWriter::~TZipWriter()
{
    d->Close();
}

void TZipWriter::Append(QByteArrayView bytes, int part)
{
    TZipPart &into = d->parts.at(std::size_t(part));
    // A block is cut only when more text follows it, so the last block is
    // known to be last.
    qsizetype at = 0;
    while (into.pending.size() + (bytes.size() - at) > BlockSize) {
        const qsizetype take = BlockSize - into.pending.size();
        into.pending.append(bytes.constData() + at, take);
        at += take;
        d->Dispatch(into, std::exchange(into.pending, QByteArray()), false);
    }
    into.pending.append(bytes.constData() + at, bytes.size() - at);
}

QByteArray TZipWriter::Finish()
{
    std::vector<TZipPart *> filled;
    for (TZipPart &part : d->parts)
        if (!part.Empty())
            filled.push_back(&part);
    // Text that made no block yet is deflated in one go, exactly as compress2
    // would, whatever parts it came in.
    if (std::all_of(filled.cbegin(), filled.cend(), [](const TZipPart *part) { return part->blocks.empty(); })) {
        QByteArray whole;
        for (TZipPart *part : filled)
            whole += std::exchange(part->pending, QByteArray());
        return CompressWhole(whole);
    }
    for (TZipPart *part : filled)
        d->DispatchRest(*part, part == filled.back());
    d->Work(false); // this thread helps with what is left
    d->Close();

    qsizetype size = 2 + 4;
    for (const TZipPart *part : filled)
        for (const auto &block : part->blocks) {
            if (!block->ok)
                return QByteArray();
            size += block->output.size();
        }
    QByteArray output;
    output.reserve(size);
    output.append(char(0x78)).append(char(0xDA)); // deflate, 32 KB window, best compression
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const TZipPart *part : filled)
        for (const auto &block : part->blocks) {
            output.append(block->output);
            adler = adler32_combine(adler, block->adler, z_off_t(block->length));
        }
    for (int shift = 24; shift >= 0; shift -= 8)
        output.append(char((adler >> shift) & 0xFF));
    for (TZipPart *part : filled)
        part->blocks.clear();
    return output;
}

void TZipper::Compress(QByteArray &buffer)
{
    TZipWriter writer;
    writer.Append(buffer);
    buffer = writer.Finish();
}

TZipper::TInflateResult TZipper::Inflate(QByteArray &buffer, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        buffer.clear();
        return TInflateResult::Damaged;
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
        return produced > limit ? TInflateResult::TooLarge : TInflateResult::Damaged;
    }
    output.truncate(produced);
    buffer = std::move(output);
    return TInflateResult::Inflated;
}
