/*
 * Builds length-prefixed UTF-16 strings in one malloc block: a four-byte byte count, the
 * characters, then a zero character, with the returned pointer aimed just past the count. Length
 * and free step back PrefixSize bytes from that pointer, so they accept only strings made here.
 */
#include "activex/bstr.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t PrefixSize = sizeof(std::uint32_t);

} // namespace

BSTR AllocBstr(const OLECHAR *text, UINT length)
{
    // Keeps the byte count plus prefix and terminator within 32 bits; a longer request gives
    // nullptr.
    if (length > (std::numeric_limits<std::uint32_t>::max() - PrefixSize - 2) / 2)
        return nullptr;
    // For length 3 the block is 4 + 6 + 2 = 12 bytes and the prefix holds 6.
    const std::uint32_t bytes = length * sizeof(OLECHAR);
    auto *block = static_cast<unsigned char *>(std::malloc(PrefixSize + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    std::memcpy(block, &bytes, PrefixSize);
    auto *chars = reinterpret_cast<OLECHAR *>(block + PrefixSize);
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

BSTR AllocBstrZ(const OLECHAR *text)
{
    if (!text)
        return nullptr;
    UINT length = 0;
    while (text[length])
        ++length;
    return AllocBstr(text, length);
}

void FreeBstr(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<unsigned char *>(text) - PrefixSize);
}

UINT BstrLength(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<unsigned char *>(text) - PrefixSize, PrefixSize);
    // The prefix counts bytes, so 6 gives 3 characters; a null BSTR counts as empty.
    return bytes / sizeof(OLECHAR);
}

QString BstrToQString(BSTR text)
{
    return QString::fromUtf16(text, qsizetype(BstrLength(text)));
}

BSTR QStringToBstr(const QString &text)
{
    return AllocBstr(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size()));
}
