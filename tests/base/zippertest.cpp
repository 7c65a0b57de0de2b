#include <gtest/gtest.h>

#include <QList>
#include <QRandomGenerator>

#include <zlib.h>

#include "base/zipper.h"
#include "support/testsupport.h"

namespace {

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray Compressed(QByteArray bytes)
{
    TZipper::Compress(bytes);
    return bytes;
}

// A zlib stream of Size zero bytes, made in pieces so the test never holds
// the inflated data.
QByteArray CompressedZeros(qsizetype size)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray output;
    char chunk[64 * 1024];
    qsizetype left = size;
    int flush = Z_NO_FLUSH;
    do {
        const qsizetype piece = std::min<qsizetype>(left, zeros.size());
        left -= piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(piece);
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            output.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return output;
}

// Plain zlib, so that the check does not lean on our own inflating.
QByteArray Uncompressed(const QByteArray &packed, qsizetype size)
{
    QByteArray output(size, Qt::Uninitialized);
    uLongf outputSize = uLongf(size);
    if (uncompress(reinterpret_cast<Bytef *>(output.data()), &outputSize,
                   reinterpret_cast<const Bytef *>(packed.constData()), uLong(packed.size()))
        != Z_OK)
        return QByteArray("not a zlib stream");
    output.truncate(qsizetype(outputSize));
    return output;
}

// Large buffers are deflated in blocks side by side; the blocks must join into
// one stream that any zlib reads, compress about as well, and not depend on
// the machine's cores.
TEST(Zipper, LargeBuffersCompressInBlocksIntoOneStream)
{
    constexpr qsizetype Block = 128 * 1024;
    QByteArray text;
    for (int i = 0; text.size() < 5 * Block; ++i)
        text +=
            "<Edit" + QByteArray::number(i % 977) + " Class=\"TVxEdit\" Left=\"" + QByteArray::number(i % 313) + "\"/>";
    const QList<QByteArray> samples = {
        text.left(2 * Block), // exactly two blocks
        text.left(2 * Block + 1), // a last block of one byte
        text,
        RandomBytes(3 * Block + 17), // does not shrink
    };
    for (const QByteArray &original : samples) {
        SCOPED_TRACE(original.size());
        QByteArray buffer = original;
        TZipper::Compress(buffer);
        ASSERT_GE(buffer.size(), 2);
        EXPECT_EQ(buffer.left(2), QByteArray("\x78\xDA")) << "level 9 header";
        EXPECT_EQ(Uncompressed(buffer, original.size() + 1), original);
        EXPECT_EQ(Compressed(original), buffer) << "the same bytes every time";

        QByteArray single(qsizetype(compressBound(uLong(original.size()))), '\0');
        uLongf singleSize = uLongf(single.size());
        compress2(reinterpret_cast<Bytef *>(single.data()), &singleSize,
                  reinterpret_cast<const Bytef *>(original.constData()), uLong(original.size()), 9);
        EXPECT_LE(double(buffer.size()), double(singleSize) * 1.02 + 64) << "blocks cost little in size";

        QByteArray ours = buffer;
        EXPECT_TRUE(TZipper::Decompress(ours));
        EXPECT_EQ(ours, original);
    }
}

// Handed over in pieces of any size, the text compresses to the same bytes as
// all at once, whether it makes one block or several.
TEST(Zipper, WriterMakesTheSameBytesFromPieces)
{
    QByteArray text;
    for (int i = 0; text.size() < 600 * 1024; ++i)
        text += "<Memo" + QByteArray::number(i) + "><Text>line " + QByteArray::number(i * 7 % 1009) + "</Text></Memo"
            + QByteArray::number(i) + ">";
    for (const qsizetype length :
         { qsizetype(0), qsizetype(1000), qsizetype(128 * 1024), qsizetype(128 * 1024 + 1), text.size() }) {
        const QByteArray whole = text.left(length);
        for (const qsizetype piece : { qsizetype(1), qsizetype(4093), qsizetype(128 * 1024), qsizetype(300 * 1024) }) {
            if (piece == 1 && length > 200 * 1024)
                continue; // byte by byte is slow and adds nothing over 4093
            SCOPED_TRACE(std::to_string(length) + " in pieces of " + std::to_string(piece));
            TZipWriter writer;
            for (qsizetype at = 0; at < whole.size(); at += piece)
                writer.Append(whole.mid(at, piece));
            EXPECT_EQ(writer.Finish(), Compressed(whole));
        }
    }
}

// Parts may be handed over in any order and interleaved; the stream holds
// them in part order, the same bytes every time, and text too short for a
// block is deflated as compress2 deflates it all at once.
TEST(Zipper, WriterJoinsPartsInTheirOrder)
{
    QByteArray text;
    for (int i = 0; text.size() < 400 * 1024; ++i)
        text += "<Reply" + QByteArray::number(i % 50) + "><Value>" + QByteArray::number(i) + "</Value></Reply"
            + QByteArray::number(i % 50) + ">";
    struct TCase
    {
        qsizetype head, tail;
    };
    for (const TCase &c :
         { TCase{ 0, 0 }, TCase{ 500, 0 }, TCase{ 0, 500 }, TCase{ 1000, 2000 }, TCase{ 100 * 1024, 60 * 1024 },
           TCase{ 300 * 1024, 10 }, TCase{ 20, 300 * 1024 }, TCase{ 200 * 1024, 200 * 1024 } }) {
        SCOPED_TRACE(std::to_string(c.head) + " then " + std::to_string(c.tail));
        const QByteArray head = text.left(c.head);
        const QByteArray tail = text.mid(text.size() - c.tail);
        const auto write = [&head, &tail] {
            TZipWriter writer(2);
            // The tail first, then both by turns in pieces of 4093 bytes.
            writer.Append(tail.left(4093), 1);
            for (qsizetype at = 0; at < std::max(head.size(), tail.size()); at += 4093) {
                writer.Append(head.mid(at, 4093), 0);
                writer.Append(tail.mid(at + 4093, 4093), 1);
            }
            return writer.Finish();
        };
        const QByteArray packed = write();
        EXPECT_EQ(Uncompressed(packed, head.size() + tail.size() + 1), head + tail);
        EXPECT_EQ(write(), packed) << "the same bytes every time";
        if (head.size() + tail.size() < 128 * 1024) {
            EXPECT_EQ(packed, Compressed(head + tail)) << "as compress2 makes them";
        }
    }
}

TEST(Zipper, CompressMatchesZlibAtLevelNineAndRoundTrips)
{
    const QList<QByteArray> samples = {
        QByteArray(), QByteArray("x"),
        QByteArray("<form><field name=\"a\"/></form>").repeated(4000), // within one block
        RandomBytes(100 * 1024), // does not shrink: output larger than input
    };
    for (const QByteArray &original : samples) {
        SCOPED_TRACE(original.size());
        QByteArray expected(qsizetype(compressBound(uLong(original.size()))), '\0');
        uLongf expectedSize = uLongf(expected.size());
        ASSERT_EQ(compress2(reinterpret_cast<Bytef *>(expected.data()), &expectedSize,
                            reinterpret_cast<const Bytef *>(original.constData()), uLong(original.size()), 9),
                  Z_OK);
        expected.truncate(qsizetype(expectedSize));

        QByteArray buffer = original;
        TZipper::Compress(buffer);
        EXPECT_EQ(buffer, expected);

        EXPECT_TRUE(TZipper::Decompress(buffer));
        EXPECT_EQ(buffer, original);
    }
}

TEST(Zipper, RejectsAnythingButOneCompleteStream)
{
    const QByteArray good = Compressed(QByteArray("some form data ").repeated(2000));
    QByteArray flipped = good;
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);

    const QList<std::pair<const char *, QByteArray>> cases = {
        { "empty", QByteArray() },
        { "plain text", QByteArray("<?xml version=\"1.0\"?><form/>") },
        { "header only", good.left(2) },
        { "cut in the middle", good.left(good.size() / 2) },
        { "cut before the checksum", good.left(good.size() - 4) },
        { "one byte short", good.left(good.size() - 1) },
        { "trailing garbage", good + "x" },
        { "two streams", good + good },
        { "damaged", flipped },
        { "raw deflate", good.mid(2) },
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        QByteArray buffer = bytes;
        EXPECT_FALSE(TZipper::Decompress(buffer));
        EXPECT_TRUE(buffer.isEmpty());
    }
}

TEST(Zipper, LimitIsInclusive)
{
    const QByteArray original = RandomBytes(200 * 1024 + 17);
    const QByteArray packed = Compressed(original);

    QByteArray exact = packed;
    EXPECT_TRUE(TZipper::Decompress(exact, original.size()));
    EXPECT_EQ(exact, original);

    QByteArray over = packed;
    EXPECT_FALSE(TZipper::Decompress(over, original.size() - 1));
    EXPECT_TRUE(over.isEmpty());

    QByteArray empty = Compressed(QByteArray());
    EXPECT_TRUE(TZipper::Decompress(empty, 0));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Zipper, BombBeyondTheDefaultLimitIsRefused)
{
    QByteArray bomb = CompressedZeros(300LL * 1024 * 1024);
    ASSERT_LT(bomb.size(), 1024 * 1024);
    EXPECT_FALSE(TZipper::Decompress(bomb));
    EXPECT_TRUE(bomb.isEmpty());
}

} // namespace
