/*
 * Shared test helpers that report failures through gtest's ADD_FAILURE and return anyway, so a
 * test keeps running and shows every failed check. Paths come from the VX_SOURCE_DIR and
 * VX_BINARY_DIR environment variables. Frames are loaded and saved through in-memory QBuffers, and
 * the dialogs shown so far are read from the scripted provider.
 */
#include "testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "core/vxframe.h"

ScriptedDialogProvider &TestDialogs()
{
    // The cast holds only while the installed provider is a ScriptedDialogProvider.
    return static_cast<ScriptedDialogProvider &>(Dialogs());
}

void FlushDeferredCalls()
{
    // Zero-time timers fire on the next pass of the loop; a few passes let
    // deferred calls that defer again run too.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QByteArray ReadFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
    return file.readAll();
}

void WriteFileBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A short write is reported too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << fileName.toStdString();
}

QString SourceDir()
{
    // Empty when the variable is not set.
    return qEnvironmentVariable("VX_SOURCE_DIR");
}
QString BinaryDir()
{
    return qEnvironmentVariable("VX_BINARY_DIR");
}

QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    // Each line gets CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

void LoadInto(TVxFrame &frame, const QByteArray &bytes, TFormFileFlags loadFlags)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer is local, so the frame must finish reading it within this call.
    frame.LoadFromStream(buffer, loadFlags);
}

QByteArray StreamedBytes(TVxFrame &frame, TFormFileFlags flags)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frame.SaveToStream(buffer, flags);
    return buffer.data();
}

QByteArray FilledImageBytes(const QSize &size, const QColor &color, const char *format, int quality)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // quality goes to QImage::save, where -1 means the format's default.
    if (!image.save(&buffer, format, quality))
        ADD_FAILURE() << "cannot encode a picture as " << format;
    return buffer.data();
}

QStringList ShownTexts()
{
    QStringList texts;
    // In the order History gives them.
    for (const auto &shown : TestDialogs().History())
        texts << shown.text;
    return texts;
}
