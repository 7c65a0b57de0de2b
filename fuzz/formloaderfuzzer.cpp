// Any bytes as a form file: the frame must load or refuse them, save what it
// built and stay whole. VX_FUZZ_LOAD_FLAGS picks the container.
#include <QApplication>
#include <QBuffer>

#include <cstdint>
#include <exception>
#include <memory>

#include "base/dialogs.h"
#include "core/vxframe.h"
#include "elements/elementclasses.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    RegisterElementClasses();
    // Messages must never wait for a user.
    SetDialogProvider(std::make_unique<ScriptedDialogProvider>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        TVxFrame frame;
        QBuffer input(&bytes);
        input.open(QIODevice::ReadOnly);
        try {
            frame.LoadFromStream(input, VX_FUZZ_LOAD_FLAGS);
        } catch (const std::exception &) {
        }
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        try {
            frame.SaveToStream(output, ffTemplate);
        } catch (const std::exception &) {
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
