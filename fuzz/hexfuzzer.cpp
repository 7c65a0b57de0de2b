// Any text as hexadecimal picture bytes: read or refused, and what was read
// writes back to digits that read the same.
#include <cstdint>
#include <cstdlib>

#include "base/vxerror.h"
#include "xml/xmlvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray bytes;
    try {
        bytes = TextToBinary(text);
    } catch (const EVxError &) {
        return 0;
    }
    const QByteArray digits = BinaryToText(bytes);
    if (digits.size() != bytes.size() * 2 || TextToBinary(digits) != bytes)
        std::abort();
    // The same text reached as a QString reads the same.
    try {
        if (TextToBinary(QString::fromLatin1(text)) != bytes)
            std::abort();
    } catch (const EVxError &) {
        std::abort();
    }
    return 0;
}
