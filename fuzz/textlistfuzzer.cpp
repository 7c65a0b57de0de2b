// Any text as a "name=value" list: reading it back must give the same lines.
#include <cstdint>
#include <cstdlib>

#include "base/valuestrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TValueStrings list;
    list.SetText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (int i = 0; i < list.Count(); ++i) {
        (void)list.IndexOfName(list.Names(i));
        (void)ValueFromIndex(list, i);
    }
    TValueStrings again;
    again.SetText(list.Text());
    if (again.Lines() != list.Lines())
        std::abort();
    return 0;
}
