/*
 * Turns parts of a form's look into web text: a colour into a CSS "#rrggbb" value, a "Font" node
 * into CSS declarations, plain text into HTML-escaped text, and picture bytes into a base64 data:
 * address. The functions keep no state between calls. CssFont builds its colour declaration
 * through CssColor.
 */
#include "htmlstyle.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>

#include <algorithm>

#include "base/fontstyles.h"
#include "xml/xmldocument.h"
#include "xml/xmlvalues.h"

QString CssColor(TColor color)
{
    return ColorToQColor(color).name();
}

QString CssFont(const TXmlNode &fontNode, TColor defaultColor)
{
    // A missing name keeps the elements' start-up font.
    QString name = fontNode.Attribute("Name");
    if (name.isEmpty())
        name = QStringLiteral("MS Sans Serif");
    // The family list holds the name first, then Qt's substitutes for it, so the browser can fall
    // back to a font the suite would also use.
    QStringList families{ name };
    families += QFont::substitutes(name);
    // Quotes and backslashes are removed before each family is wrapped in single quotes, so a name
    // cannot end or escape its quoted CSS string early.
    for (QString &family : families)
        family =
            QLatin1Char('\'') + QString(family).remove(QLatin1Char('\'')).remove(QLatin1Char('\\')) + QLatin1Char('\'');
    // The generic family comes last, as the final fallback.
    families << QStringLiteral("sans-serif");

    const TFontStyles styles = TextToStyles(fontNode.Attribute("Style"));
    QStringList decorations;
    if (styles & fsUnderline)
        decorations << QStringLiteral("underline");
    if (styles & fsStrikeOut)
        decorations << QStringLiteral("line-through");
    // For example, a node with Style bold and underline and no Size gives
    // "font-size:8pt;font-weight:bold;font-style:normal;text-decoration:underline".
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;font-style:%4;text-decoration:%5;color:%6")
        .arg(families.join(QLatin1Char(',')))
        .arg(TextToInt(fontNode.Attribute("Size"), 8))
        .arg(styles & fsBold ? QStringLiteral("bold") : QStringLiteral("normal"),
             styles & fsItalic ? QStringLiteral("italic") : QStringLiteral("normal"),
             decorations.isEmpty() ? QStringLiteral("none") : decorations.join(QLatin1Char(' ')),
             CssColor(TextToColor(fontNode.Attribute("Color"), defaultColor)));
}

QString Html(const QString &text)
{
    // Most texts hold nothing to escape: those are shared, not copied.
    const auto special = [](QChar c) { return c == u'<' || c == u'>' || c == u'&' || c == u'"'; };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    // toHtmlEscaped replaces exactly the four characters tested above, so a text that skips the
    // early return always has something to escape.
    return text.toHtmlEscaped();
}

QString PictureAddress(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is read from the bytes themselves, since no file name is known, and lowered so it
    // can be compared with the list below.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    static const QList<QByteArray> shown = { "png", "jpeg", "jpg", "gif", "bmp", "webp" };
    if (shown.contains(format)) {
        // The MIME type for JPEG is "image/jpeg", so the reader's "jpg" is renamed.
        const QByteArray type = format == "jpg" ? QByteArrayLiteral("jpeg") : format;
        return QStringLiteral("data:image/%1;base64,%2")
            .arg(QString::fromLatin1(type), QString::fromLatin1(bytes.toBase64()));
    }
    // Any other format Qt can decode is re-encoded as PNG; bytes Qt cannot decode give an empty
    // address.
    QImage image;
    if (!image.loadFromData(bytes))
        return QString();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.data().toBase64());
}
