/*
 * Tells a file's kind from its extension alone and reads the delivered kinds into a TXmlDocument.
 * ReadDeliveredFile first refuses any kind IsDeliveredKind does not accept. It then reads the
 * whole file and, by kind, inflates and parses it, parses it as a text list, or parses it plainly.
 * Inflate turns a failed inflate into EDamagedFile, or into EVxError when the text would be too
 * large.
 */
#include "replyfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "base/zipper.h"
#include "core/forminfo.h"
#include "xml/xmldocument.h"

TFileKind KindOf(const QString &fileName)
{
    // The suffix is taken after the last dot only and lowercased, so "Reply.VXR" and "a.b.vxr"
    // both give CompressedReply. A name without a dot gives an empty suffix and so Unknown.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("vxt"))
        return TFileKind::Template;
    if (ext == QLatin1String("vxf") || ext == QLatin1String("~vxf"))
        return TFileKind::Form;
    if (ext == QLatin1String("vxr"))
        return TFileKind::CompressedReply;
    if (ext == QLatin1String("xml"))
        return TFileKind::XmlReply;
    if (ext == QLatin1String("txt"))
        return TFileKind::TextReply;
    return TFileKind::Unknown;
}

bool IsDeliveredKind(TFileKind kind)
{
    return kind == TFileKind::Form || kind == TFileKind::CompressedReply || kind == TFileKind::XmlReply
        || kind == TFileKind::TextReply;
}

namespace {

QByteArray ReadWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVxError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    return file.readAll();
}

void Inflate(QByteArray &bytes)
{
    // Only Damaged becomes EDamagedFile, which callers such as the tool's reply reader can catch
    // apart from the other errors.
    switch (TZipper::Inflate(bytes)) {
    case TZipper::TInflateResult::Inflated:
        return;
    case TZipper::TInflateResult::Damaged:
        throw EDamagedFile(QString::fromLatin1(TFormInfo::CannotReadMessage));
    case TZipper::TInflateResult::TooLarge:
        throw EVxError(QStringLiteral("The reply is too big to open: its text is larger than %1.")
                           .arg(QLocale().formattedDataSize(TZipper::MaxDecompressedSize)));
    }
}

} // namespace

void ReadDeliveredFile(const QString &fileName, TXmlDocument &document)
{
    const TFileKind kind = KindOf(fileName);
    if (!IsDeliveredKind(kind))
        throw EVxError(QStringLiteral("Not a form or reply file (.vxf, .vxr, .xml or .txt): %1").arg(fileName));
    QByteArray bytes = ReadWholeFile(fileName);
    switch (kind) {
    case TFileKind::Form:
    case TFileKind::CompressedReply:
        Inflate(bytes);
        document.Parse(bytes);
        return;
    case TFileKind::TextReply:
        document.ParseTextList(bytes);
        return;
    // Only XmlReply reaches here, because the kinds that are not delivered were refused before the
    // file was read.
    default:
        document.Parse(bytes);
        return;
    }
}
