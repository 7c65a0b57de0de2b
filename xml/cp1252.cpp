/*
 * Converts between a single-byte code page and Unicode. HighControls gives the code points for
 * bytes 0x80 to 0x9F, and every other byte maps to the same code point. Three tables are built
 * from it at compile time: Forward maps a byte to its code point, Reverse holds the code points
 * above U+00FF sorted for UnicodeToCp1252, and Utf8Of holds each byte's UTF-8 form. To convert to
 * UTF-8, a caller takes the length from Cp1252AsUtf8Size, allocates that many bytes, then calls
 * WriteCp1252AsUtf8; NextUtf8CodePoint reads UTF-8 one code point at a time.
 */
#include "xml/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Only 0x80-0x9F differ from Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeForwardTable()
{
    std::array<char16_t, 256> table{};
    // For example, byte 0x41 gives U+0041 and 0xE9 gives U+00E9; only bytes 0x80 to 0x9F take
    // their value from HighControls.
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? HighControls[b - 0x80] : char16_t(b);
    return table;
}

constexpr std::array<char16_t, 256> Forward = MakeForwardTable();

// The characters above U+00FF the code page holds, sorted for a binary search.
struct TReverseEntry
{
    char16_t codePoint;
    unsigned char byte;
};

// Entries at or below 0xFF are left out because UnicodeToCp1252 handles them without a search; the
// array length must equal the number of entries above 0xFF.
constexpr std::array<TReverseEntry, 27> MakeReverseTable()
{
    std::array<TReverseEntry, 27> table{};
    std::size_t n = 0;
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] > 0xFF)
            table[n++] = { HighControls[i], static_cast<unsigned char>(0x80 + i) };
    // Sorted here so the source table can stay in byte order.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && table[j - 1].codePoint > table[j].codePoint; --j) {
            const TReverseEntry t = table[j];
            table[j] = table[j - 1];
            table[j - 1] = t;
        }
    return table;
}

constexpr std::array<TReverseEntry, 27> Reverse = MakeReverseTable();

// UTF-8 of every byte, so decoding a file is one lookup and copy per byte.
struct TUtf8Bytes
{
    unsigned char length;
    char bytes[3];
};

constexpr std::array<TUtf8Bytes, 256> MakeUtf8Table()
{
    std::array<TUtf8Bytes, 256> table{};
    for (int b = 0; b < 256; ++b) {
        // Forward values never exceed 0xFFFF, so three UTF-8 bytes always suffice; for example,
        // byte 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        const char16_t c = Forward[b];
        if (c < 0x80)
            table[b] = { 1, { char(c), 0, 0 } };
        else if (c < 0x800)
            table[b] = { 2, { char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F)), 0 } };
        else
            table[b] = { 3, { char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F)) } };
    }
    return table;
}

constexpr std::array<TUtf8Bytes, 256> Utf8Of = MakeUtf8Table();

} // namespace

const std::array<char16_t, 256> Cp1252ToUnicode = Forward;

int UnicodeToCp1252(char32_t codePoint)
{
    // Below 0x80 and from 0xA0 to 0xFF, a code point and its byte are the same number.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    // In 0x80 to 0x9F, a code point maps to itself only where its own slot holds it; otherwise
    // that byte stands for another character, and the result is -1.
    if (codePoint < 0xA0)
        return Forward[codePoint] == codePoint ? int(codePoint) : -1;
    // Every table value fits in 16 bits, so larger code points can never match.
    if (codePoint > 0xFFFF)
        return -1;
    // A binary search on the sorted Reverse table returns the stored byte, or -1 when the code
    // point is absent.
    const auto it = std::lower_bound(Reverse.begin(), Reverse.end(), codePoint,
                                     [](const TReverseEntry &e, char32_t c) { return e.codePoint < c; });
    return (it != Reverse.end() && it->codePoint == codePoint) ? int(it->byte) : -1;
}

namespace {

// Whether any of the eight bytes at data has its top bit set; forms are
// mostly ASCII, so the conversions go eight bytes at a time where they can.
bool AnyHighByte(const unsigned char *data)
{
    // The memcpy avoids a misaligned read; the mask tests bit 7 of each of the eight bytes in
    // either byte order.
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    return (word & 0x8080808080808080ULL) != 0;
}

} // namespace

std::size_t Cp1252AsUtf8Size(const char *data, std::size_t size)
{
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    // Each high byte adds its UTF-8 length minus one; for example, 10 bytes holding one 0xE9 give
    // 10 + 1 = 11.
    std::size_t length = size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
        if (AnyHighByte(src + i))
            for (std::size_t k = i; k < i + 8; ++k)
                if (src[k] >= 0x80)
                    length += Utf8Of[src[k]].length - 1;
    for (; i < size; ++i)
        if (src[i] >= 0x80)
            length += Utf8Of[src[i]].length - 1;
    return length;
}

void WriteCp1252AsUtf8(char *out, const char *data, std::size_t size)
{
    // The output must hold Cp1252AsUtf8Size bytes for the same input; no terminator is written.
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    std::size_t i = 0;
    while (i < size) {
        // After any single byte is handled, the next eight bytes are tested again from the new
        // position.
        if (i + 8 <= size && !AnyHighByte(src + i)) {
            std::memcpy(out, src + i, 8);
            out += 8;
            i += 8;
            continue;
        }
        const unsigned char b = src[i++];
        if (b < 0x80) {
            *out++ = char(b);
        } else {
            const TUtf8Bytes &u = Utf8Of[b];
            for (int k = 0; k < u.length; ++k)
                *out++ = u.bytes[k];
        }
    }
}

char32_t NextUtf8CodePoint(const char *data, std::size_t size, std::size_t &pos)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    // The caller must keep pos below size.
    const unsigned char b0 = s[pos];
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The lead byte needs extra bytes after it; for example, with size 2 and a three-byte lead at
    // pos 0, 0 + 2 >= 2 gives U+FFFD.
    if (pos + extra >= size) {
        ++pos;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = s[pos + k];
        if ((b & 0xC0) != 0x80) {
            // Each error advances pos by only one byte, so the next call starts again at the byte
            // after the bad lead.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms fail the minimum test; for example, C0 80 decodes to 0, which is below 0x80.
    // Surrogates and values above 0x10FFFF are rejected too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}
