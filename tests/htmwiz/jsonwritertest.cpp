#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "jsonwriter.h"

// The page's model is read by the browser's JSON parser and sits inside a
// script element: each string reads back as itself, and no "</" closes the
// element early.
TEST(JsonWriter, StringsReadBackAsThemselvesAndNeverCloseTheScript)
{
    const QString cases[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("quote \" backslash \\ slash /"),
        QStringLiteral("</script><!-- </SCRIPT"),
        QStringLiteral("tab\tline\nreturn\rform\fback\b"),
        QString(QChar(1)) + QChar(0x1f) + QChar(0x7f),
        QStringLiteral("\u00e9\u20ac\u03a9 \U0001F600"),
    };
    TJsonWriter json;
    json.BeginObject();
    json.Key("numbers");
    json.BeginArray();
    json.Int(-2147483648LL);
    json.Int(0);
    json.Bool(true);
    json.Bool(false);
    json.EndArray();
    json.Key("strings");
    json.BeginArray();
    for (const QString &text : cases)
        json.String(text);
    json.EndArray();
    json.EndObject();

    const QByteArray text = QByteArray::fromStdString(json.Text());
    EXPECT_FALSE(text.contains("</")) << text.constData();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text.constData();
    const QJsonArray strings = document.object().value(QStringLiteral("strings")).toArray();
    ASSERT_EQ(strings.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < strings.size(); ++i)
        EXPECT_EQ(strings[i].toString(), cases[i]) << "case " << i;
    EXPECT_EQ(document.object().value(QStringLiteral("numbers")).toArray(),
              (QJsonArray{ -2147483648LL, 0, true, false }));
    // The same values as QJsonDocument writes them.
    QJsonArray expected;
    for (const QString &s : cases)
        expected.append(s);
    const QByteArray qt =
        QJsonDocument(QJsonObject{ { QStringLiteral("numbers"), QJsonArray{ -2147483648LL, 0, true, false } },
                                   { QStringLiteral("strings"), expected } })
            .toJson(QJsonDocument::Compact);
    // Byte for byte what QJsonDocument writes, but for "</": pages stay as they were.
    EXPECT_EQ(QByteArray(text).replace("<\\/", "</"), qt);
}
