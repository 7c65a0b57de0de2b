// Any bytes as the per-user store file: reading never fails, and the store
// still takes a value and gives it back.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

#include "base/registrystore.h"

namespace {

// One file per process, named with the process ID, so fuzzers running side by side do not
// overwrite each other's input. The name is built once and reused for every input.
const QString &StoreFile()
{
    static const QString name =
        QDir::temp().filePath(QStringLiteral("vx-store-fuzz-%1.reg").arg(QCoreApplication::applicationPid()));
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        // Scoped so that the file is flushed and closed before the store opens it.
        QFile file(StoreFile());
        // Input that cannot be staged is skipped instead of being counted as a failure.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    TRegistryStore store(StoreFile());
    const QString root = QStringLiteral("Software\\Vx");
    for (const QString &key : store.SubKeys(root)) {
        const QString path = root + QLatin1Char('\\') + key;
        for (const QString &name : store.ValueNames(path))
            (void)store.ReadValue(path, name);
    }
    for (const QString &name : store.ValueNames(root))
        (void)store.ReadValue(root, name);

    // A zero byte and a byte above 0x7F, so the write and the read back must carry data that is
    // not plain text.
    const TRegValue value{ REG_BINARY, QByteArray("\x00\x01\xFE", 3) };
    // A store may refuse the write. Only a value it accepted must come back with the same type and
    // bytes.
    if (store.WriteValue(root, QStringLiteral("Fuzz"), value)) {
        const std::optional<TRegValue> read = store.ReadValue(root, QStringLiteral("Fuzz"));
        if (!read || read->type != value.type || read->data != value.data)
            std::abort();
    }
    return 0;
}
