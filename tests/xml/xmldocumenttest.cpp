/*
 * Tests TXmlDocument and TXmlNode end to end. Each test builds or parses a tree, then either
 * compares the readable, compact or text-list output byte for byte or parses the output back and
 * checks the values. Saved XML is windows-1252 with a declaration, and characters without a byte
 * become numeric references. On input, parsing picks the decoding from a byte order mark or a
 * UTF-8 declaration and falls back to windows-1252. A failed parse must throw EVxError and leave
 * the document as it was. The last two tests check the Cp1252 table, its reverse, and the two-step
 * UTF-8 conversion, which first computes the size and then writes.
 */
#include <gtest/gtest.h>

#include "base/vxerror.h"
#include "support/testsupport.h"
#include "xml/cp1252.h"
#include "xml/utf8buffer.h"
#include "xml/xmldocument.h"

namespace {

using namespace std::string_view_literals;

// Builds the array from the view's size rather than from a C string, so the embedded NUL bytes of
// the UTF-16 case survive and nothing stops at the first zero.
QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A form with everything the layouts distinguish: attributes (one empty),
// nested children, a text, an empty element with and without attributes.
void BuildSample(TXmlDocument &doc)
{
    TXmlNode root = doc.Root();
    root.SetAttribute("Version", "1.0");
    // Set to an empty value, this attribute is absent from both saved layouts below, because an
    // empty attribute is not written.
    root.SetAttribute("Comment", "");
    TXmlNode info = root.AddChild("Information");
    info.AddChild("Title").SetText("a<b");
    info.AddChild("Hint");
    TXmlNode font = root.AddChild("Font");
    font.SetAttribute("Name", "Arial");
    font.SetAttribute("Size", "8");
}

TEST(XmlDocument, ReadableLayout)
{
    TXmlDocument doc;
    BuildSample(doc);
    // The readable layout ends every line with CR LF and indents two spaces per level. A childless
    // element keeps both its start and end tag, and a text stays on its element's line. A document
    // built without a name gets the root VxForm.
    EXPECT_EQ(doc.SaveReadable(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<VxForm Version=\"1.0\">\r\n"
              "  <Information>\r\n"
              "    <Title>a&lt;b</Title>\r\n"
              "    <Hint></Hint>\r\n"
              "  </Information>\r\n"
              "  <Font Name=\"Arial\" Size=\"8\"></Font>\r\n"
              "</VxForm>\r\n");
}

TEST(XmlDocument, CompactLayout)
{
    TXmlDocument doc;
    BuildSample(doc);
    // The compact layout has one LF after the declaration and one at the end, and self-closes
    // childless, textless elements below the root.
    EXPECT_EQ(doc.SaveCompact(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
              "<VxForm Version=\"1.0\"><Information><Title>a&lt;b</Title><Hint/></Information>"
              "<Font Name=\"Arial\" Size=\"8\"/></VxForm>\n");
}

TEST(XmlDocument, EmptyRootKeepsBothTags)
{
    TXmlDocument doc("Data");
    // Even in the compact layout, an empty root keeps both tags, unlike Hint and Font above.
    EXPECT_EQ(doc.SaveCompact(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Data></Data>\n");
    EXPECT_EQ(doc.SaveReadable(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Data></Data>\r\n");
}

TEST(XmlDocument, TextBeforeChildrenStaysOnStartTagLine)
{
    TXmlDocument doc("R");
    TXmlNode a = doc.Root().AddChild("A");
    a.AddChild("B").SetText("b");
    // The text is set after the child exists, yet the text node still becomes the first child, so
    // both layouts show the text before the children.
    a.SetText("t");
    EXPECT_EQ(a.Raw().first_child().type(), pugi::node_pcdata);
    EXPECT_EQ(doc.SaveReadable(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<R>\r\n  <A>t\r\n    <B>b</B>\r\n  </A>\r\n</R>\r\n");
    EXPECT_EQ(doc.SaveCompact(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R><A>t<B>b</B></A></R>\n");

    a.SetText("u");
    EXPECT_EQ(a.Text(), "u");
    // Setting an empty text leaves nothing behind: the compact output matches an element that
    // never had a text.
    a.SetText("");
    EXPECT_EQ(a.Text(), "");
    EXPECT_EQ(doc.SaveCompact(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R><A><B>b</B></A></R>\n");
}

TEST(XmlDocument, EscapesAllFiveCharactersInTextsAndAttributes)
{
    TXmlDocument doc("R");
    // The apostrophe and the quote are escaped as well, in attribute values and texts alike.
    doc.Root().SetAttribute("v", "&<>'\"");
    doc.Root().SetText("&<>'\"");
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                "<R v=\"&amp;&lt;&gt;&apos;&quot;\">&amp;&lt;&gt;&apos;&quot;</R>\n";
    EXPECT_EQ(doc.SaveCompact(), expected);

    TXmlDocument back;
    // Parsing the escaped form gives back the five raw characters.
    back.Parse(expected);
    EXPECT_EQ(back.Root().Attribute("v"), "&<>'\"");
    EXPECT_EQ(back.Root().Text(), "&<>'\"");
}

TEST(XmlDocument, CharactersOutsideWindows1252BecomeReferences)
{
    // € and é have bytes; Greek, CJK, an emoji and U+0080 (whose byte is €) do not.
    const QString text = QString::fromUtf8("\xE2\x82\xAC\xC3\xA9 \xCE\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xC2\x80");
    TXmlDocument doc("R");
    doc.Root().SetText(text);
    doc.Root().SetAttribute("a", text);
    // Each character without a byte becomes a decimal character reference, in the attribute and
    // the text alike.
    const QByteArray encoded = Bytes("\x80\xE9 &#937;&#20013;&#128512;&#128;"sv);
    EXPECT_EQ(doc.SaveCompact(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R a=\"" + encoded + "\">" + encoded + "</R>\n");

    TXmlDocument back;
    // Reading back the readable layout turns the references into the original characters again.
    back.Parse(doc.SaveReadable());
    EXPECT_EQ(back.Root().Text(), text);
    EXPECT_EQ(back.Root().Attribute("a"), text);
}

// Names are written in the code page like texts, so a name outside ASCII
// reads back as itself, however often the form is saved.
TEST(XmlDocument, NamesOutsideAsciiRoundTrip)
{
    const QString name = QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                           "e\xE2\x82\xAC");
    TXmlDocument doc("R");
    // SetAttribute takes its name as a UTF-8 view built from the QString, so attribute names
    // follow the same code-page rule as element names.
    doc.Root().AddChild(name).SetAttribute(TUtf8Buffer(name).View(), QStringLiteral("v"));
    doc.Root().AddChild(name).AddChild("Inner").SetText("t");
    const QByteArray encoded = Bytes("Gr\xF6\xDF"
                                     "e\x80"sv);
    EXPECT_EQ(doc.SaveCompact(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R><" + encoded + " " + encoded + "=\"v\"/><"
                  + encoded + "><Inner>t</Inner></" + encoded + "></R>\n");
    // The text-list path writes names in the same code-page bytes. Only elements with a text are
    // listed, so the first child, which has only an attribute, gives no line.
    EXPECT_EQ(doc.SaveTextList(), "/R/" + encoded + "/Inner=t\r\n");

    // Both layouts are parsed back and saved compact again, and the result must equal the first
    // save, so a name does not drift over repeated saves.
    for (const QByteArray &saved : { doc.SaveCompact(), doc.SaveReadable() }) {
        TXmlDocument back;
        back.Parse(saved);
        ASSERT_EQ(back.Root().ChildCount(), 2);
        EXPECT_EQ(back.Root().Children()[0].Name(), name);
        EXPECT_EQ(back.Root().Children()[0].Attribute(TUtf8Buffer(name).View()), "v");
        EXPECT_EQ(back.Root().Children()[1].Name(), name);
        EXPECT_EQ(back.SaveCompact(), doc.SaveCompact()) << "stable over every save";
    }
}

TEST(XmlDocument, NameTheCodePageCannotHoldIsRefused)
{
    TXmlDocument doc("R");
    // This name has no byte in windows-1252, and XML allows no character reference inside a name,
    // so saving must refuse it.
    doc.Root().AddChild(QString::fromUtf8("\xCE\xA9")).SetText("lost");
    // Pointers to the two save members run the same check against both layouts.
    for (const auto &save : { &TXmlDocument::SaveCompact, &TXmlDocument::SaveReadable }) {
        try {
            (doc.*save)();
            ADD_FAILURE() << "a name that cannot be read back was written";
        } catch (const EVxError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("The name \"\xCE\xA9\" cannot be written in windows-1252"));
        }
    }
}

// Tabs and line breaks are written as they are and read back as written, in
// attribute values and texts alike: captions and messages keep their lines.
TEST(XmlDocument, ControlCharactersRoundTripInAttributesAndTexts)
{
    // Each case pairs a trace label with a value. "around" puts line breaks and tabs at both ends,
    // where indentation handling or trimming could otherwise eat them.
    const struct
    {
        const char *name;
        const char *value;
    } cases[] = {
        { "tab", "a\tb" }, { "CR LF", "a\r\nb" }, { "LF", "a\nb" }, { "CR", "a\rb" }, { "around", "\r\n\ta\t\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The values are ASCII, so fromLatin1 converts them byte for byte.
        const QString value = QString::fromLatin1(c.value);
        TXmlDocument doc("R");
        doc.Root().AddChild("E").SetAttribute("A", value);
        doc.Root().AddChild("T").SetText(value);
        // Each value goes through both layouts, once as an attribute of E and once as the text of
        // T.
        for (const QByteArray &saved : { doc.SaveCompact(), doc.SaveReadable() }) {
            TXmlDocument back;
            back.Parse(saved);
            EXPECT_EQ(back.Root().Find("E").Attribute("A"), value);
            EXPECT_EQ(back.Root().Find("T").Text(), value);
        }
    }
}

TEST(XmlDocument, ReadsWindows1252IncludingUndefinedBytes)
{
    TXmlDocument doc;
    // 0x81 is a position the code page leaves undefined. The table test below shows it maps to
    // U+0081, so the parse keeps it instead of failing.
    doc.Parse(Bytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                    "<VxForm T=\"\xE9\"><Title>\x80 caf\xE9 \x81\x9F</Title></VxForm>"sv));
    EXPECT_EQ(doc.Root().Find("Title").Text(), QString::fromUtf8("\xE2\x82\xAC caf\xC3\xA9 \xC2\x81\xC5\xB8"));
    EXPECT_EQ(doc.Root().Attribute("T"), QString::fromUtf8("\xC3\xA9"));
    // Every byte survives the trip, the undefined ones included.
    EXPECT_EQ(doc.SaveCompact(),
              Bytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                    "<VxForm T=\"\xE9\"><Title>\x80 caf\xE9 \x81\x9F</Title></VxForm>\n"sv));
}

// One decoding case: a name for the test report, raw file bytes that may contain NULs, and the
// UTF-8 of the root text expected after parsing.
struct TEncodingCase
{
    const char *name;
    std::string_view bytes;
    const char *expectedUtf8;
};

class XmlEncoding : public testing::TestWithParam<TEncodingCase>
{
};

TEST_P(XmlEncoding, SelectsTheDecoding)
{
    TXmlDocument doc;
    // Bytes keeps the NULs of the UTF-16 case, which a C-string conversion would cut off.
    doc.Parse(Bytes(GetParam().bytes));
    EXPECT_EQ(doc.Root().Text(), QString::fromUtf8(GetParam().expectedUtf8));
}

// UTF-8 is chosen by a declaration in either quote style, in any case and with spaces around '=',
// or by a UTF-8 byte order mark. UTF-16 little endian is chosen by its mark. Anything else,
// including a declaration after a single leading space, is read as windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlEncoding,
    testing::Values(
        TEncodingCase{ "Utf8Declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>\xC3\xA9\xE2\x82\xAC</R>"sv,
                       "\xC3\xA9\xE2\x82\xAC" },
        TEncodingCase{ "Utf8DeclaredSingleQuotesLowerCase", "<?xml version='1.0' encoding = 'utf-8'?><R>\xC3\xA9</R>"sv,
                       "\xC3\xA9" },
        TEncodingCase{ "Utf8Bom", "\xEF\xBB\xBF<R>\xC3\xA9\xE2\x82\xAC</R>"sv, "\xC3\xA9\xE2\x82\xAC" },
        TEncodingCase{ "Utf16LeBom", "\xFF\xFE<\0R\0>\0\xE9\0\xAC\x20<\0/\0R\0>\0"sv, "\xC3\xA9\xE2\x82\xAC" },
        // The same UTF-8 bytes without a Unicode marker are two windows-1252 characters.
        TEncodingCase{ "NoDeclaration", "<R>\xC3\xA9</R>"sv, "\xC3\x83\xC2\xA9" },
        TEncodingCase{ "OtherEncodingDeclared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><R>\xC3\xA9</R>"sv,
                       "\xC3\x83\xC2\xA9" },
        TEncodingCase{ "DeclarationNotAtStart", " <?xml version=\"1.0\" encoding=\"UTF-8\"?><R>\xC3\xA9</R>"sv,
                       "\xC3\x83\xC2\xA9" }),
    [](const testing::TestParamInfo<TEncodingCase> &info) { return std::string(info.param.name); });

TEST(XmlDocument, FindsElementsAndAttributesIgnoringCase)
{
    TXmlDocument doc;
    // Page and page differ only in case, which shows which of two matches a lookup returns.
    doc.Parse("<VxForm><Page n=\"1\" NAME=\"first\"/><page n=\"2\"/><Other/></VxForm>");
    TXmlNode root = doc.Root();
    // Element and attribute names both match ignoring case.
    EXPECT_EQ(root.Find("PAGE").Attribute("N"), "1");
    // With two matches, Find returns the first one, whatever spelling is asked for.
    EXPECT_EQ(root.Find(QStringLiteral("page")), root.Find("Page"));
    EXPECT_EQ(root.Find("page").Attribute("name"), "first");
    // A name must match in full: neither a prefix nor a longer name counts.
    EXPECT_TRUE(root.Find("Pag").IsNull());
    EXPECT_TRUE(root.Find("Pages").IsNull());

    // FindOrCreate reuses an existing child matched ignoring case, so the count stays at three.
    EXPECT_EQ(root.FindOrCreate("other"), root.Find("Other"));
    EXPECT_EQ(root.ChildCount(), 3);
    // Without a match, FindOrCreate appends a new last child named as asked.
    TXmlNode created = root.FindOrCreate("Extra");
    ASSERT_FALSE(created.IsNull());
    EXPECT_EQ(root.Children().size(), 4);
    EXPECT_EQ(root.Children().last(), created);
    EXPECT_EQ(created.Name(), "Extra");
}

TEST(XmlDocument, SetAttributeKeepsFirstWrittenOrder)
{
    TXmlDocument doc("R");
    TXmlNode root = doc.Root();
    root.SetAttribute("A", "1");
    root.SetAttribute("B", "2");
    // "a" matches "A" ignoring case, so it overwrites the value. The attribute keeps its first
    // spelling and position, as the saved output shows.
    root.SetAttribute("a", "3");
    EXPECT_TRUE(root.HasAttribute("b"));
    EXPECT_FALSE(root.HasAttribute("C"));
    // A missing attribute reads as an empty string rather than failing.
    EXPECT_EQ(root.Attribute("C"), "");
    EXPECT_EQ(doc.SaveCompact(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R A=\"3\" B=\"2\"></R>\n");
}

TEST(XmlDocument, NullNodeReadsEmptyAndIgnoresWrites)
{
    TXmlDocument doc("R");
    // Find returns a null node instead of throwing when nothing matches.
    TXmlNode null = doc.Root().Find("Missing");
    ASSERT_TRUE(null.IsNull());
    // Writes through a null node are ignored, and the root is unchanged in the final save.
    null.SetText("x");
    null.SetAttribute("a", "1");
    // Lookups and creation on a null node give null again, so chained calls need no check in
    // between.
    EXPECT_TRUE(null.FindOrCreate("Child").IsNull());
    EXPECT_TRUE(null.AddChild("Child").IsNull());
    EXPECT_TRUE(null.Find("Child").IsNull());
    EXPECT_EQ(null.Text(), "");
    EXPECT_EQ(null.Attribute("a"), "");
    EXPECT_EQ(null.ChildCount(), 0);
    EXPECT_EQ(doc.SaveCompact(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R></R>\n");
}

TEST(XmlDocument, BlankOnlyTextIsKeptButIndentationIsNot)
{
    TXmlDocument doc;
    // The input is indented like the readable layout. Whitespace between elements is dropped, but
    // a leaf whose whole text is blanks keeps it, and CDATA reads as plain text.
    doc.Parse("<R>\r\n  <Blank>  </Blank>\r\n  <Parent>\r\n    <C>x</C>\r\n  </Parent>\r\n  "
              "<Cdata><![CDATA[a<b]]></Cdata>\r\n</R>\r\n");
    EXPECT_EQ(doc.Root().Find("Blank").Text(), "  ");
    EXPECT_EQ(doc.Root().Text(), "");
    EXPECT_EQ(doc.Root().Find("Parent").Text(), "");
    EXPECT_EQ(doc.Root().Find("Cdata").Text(), "a<b");
    // Parent counts only C, not the indentation around it.
    EXPECT_EQ(doc.Root().Find("Parent").ChildCount(), 1);
}

TEST(XmlDocument, RootIsTheFirstElementWhateverItsName)
{
    TXmlDocument doc;
    // The declaration and the comment before the first element are skipped, and the root need not
    // be named VxForm.
    doc.Parse("<?xml version=\"1.0\"?><!-- note --><Other><X/></Other>");
    EXPECT_EQ(doc.Root().Name(), "Other");
    EXPECT_EQ(doc.Root().ChildCount(), 1);
}

struct TMalformedCase
{
    const char *name;
    std::string_view bytes;
};

class XmlMalformed : public testing::TestWithParam<TMalformedCase>
{
};

TEST_P(XmlMalformed, ThrowsAndKeepsTheDocument)
{
    // The root is named Kept so the test can see that a failed parse left the document alone.
    TXmlDocument doc("Kept");
    try {
        doc.Parse(Bytes(GetParam().bytes));
        FAIL() << "no exception";
    } catch (const EVxError &e) {
        // Every parse error starts with this prefix and names a byte offset.
        EXPECT_TRUE(e.Message().startsWith("XML parse error: ")) << e.Message().toStdString();
        EXPECT_CONTAINS(e.Message(), " at offset ");
    }
    EXPECT_EQ(doc.Root().Name(), "Kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlMalformed,
    testing::Values(TMalformedCase{ "Empty", ""sv }, TMalformedCase{ "TextOnly", "text"sv },
                    TMalformedCase{ "DeclarationOnly", "<?xml version=\"1.0\"?>\r\n"sv },
                    TMalformedCase{ "Mismatch", "<a><b></a>"sv }, TMalformedCase{ "Unclosed", "<a><b></b>"sv },
                    TMalformedCase{ "BadAttribute", "<a x=\"1></a>"sv },
                    TMalformedCase{ "Utf8Declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a></b>"sv }),
    [](const testing::TestParamInfo<TMalformedCase> &info) { return std::string(info.param.name); });

TEST(XmlDocument, ErrorOffsetCountsBytesOfTheFile)
{
    // Each € is one byte in the file but three in the parser's UTF-8.
    auto messageOf = [](const QByteArray &bytes) {
        TXmlDocument doc;
        try {
            doc.Parse(bytes);
        } catch (const EVxError &e) {
            return e.Message();
        }
        return QString();
    };
    // The reference message comes from ASCII input, where file offsets and UTF-8 offsets coincide.
    const QString ascii = messageOf("<a>xxxx</b>");
    EXPECT_TRUE(ascii.startsWith("XML parse error: Start-end tags mismatch at offset ")) << ascii.toStdString();
    // Each 0x80 is one file byte but three UTF-8 bytes, so the mismatch lies 8 bytes further into
    // the parser's buffer (12 − 4). An equal message shows the offset is mapped back to file
    // bytes.
    EXPECT_EQ(messageOf("<a>\x80\x80\x80\x80</b>"), ascii);
}

TEST(XmlDocument, TextList)
{
    TXmlDocument doc;
    // The input has a Title with a code-page byte, a blank-only Blank, an empty Hint, two Memo
    // texts and Last.
    doc.Parse(Bytes("<VxForm Version=\"1.0\">"
                    "<Information><Title>T\x80</Title><Blank> \t </Blank><Hint/></Information>"
                    "<Pages><Page><Memo>line 1\r\nline 2</Memo></Page><Page><Memo> x </Memo></Page></Pages>"
                    "<Last>z</Last></VxForm>"sv));
    // Last gets a character that has no byte in the code page.
    doc.Root().Find("Last").SetText(QString::fromUtf8("a\xCE\xA9"
                                                      "b"));
    // There is one "/path=text" line per element with a non-blank text, in document order, each
    // ending in CR LF. Blank and Hint give no line, and " x " keeps its spaces. Line breaks inside
    // a memo are written as they are. A character without a byte becomes '?', not a reference.
    EXPECT_EQ(doc.SaveTextList(),
              Bytes("/VxForm/Information/Title=T\x80\r\n"
                    "/VxForm/Pages/Page/Memo=line 1\r\nline 2\r\n"
                    "/VxForm/Pages/Page/Memo= x \r\n"
                    "/VxForm/Last=a?b\r\n"sv));
}

// A reply file of text lines reads back into the elements it came from,
// texts of several lines included.
TEST(XmlDocument, TextListReadsBack)
{
    TXmlDocument doc;
    TXmlNode root = doc.Root();
    // The '=' inside this text must not be taken for the end of the path when the list is read
    // back.
    root.FindOrCreate("Information").FindOrCreate("Title").SetText(QString::fromUtf8("T\xE2\x82\xAC=1"));
    TXmlNode reply = root.FindOrCreate("Reply");
    // This text has an empty line, a line starting with '/' like a path, and a trailing break, and
    // all of them must come back inside the one text.
    reply.FindOrCreate("Memo1").FindOrCreate("Text").SetText("line 1\r\n\r\n/line 3\r\n");
    reply.FindOrCreate("Edit1").FindOrCreate("Text").SetText("a\nb");
    // A blank text is left out of the list, so Edit2 is absent after reading back.
    reply.FindOrCreate("Edit2").FindOrCreate("Text").SetText(" ");
    TXmlNode row = reply.FindOrCreate("Grid1").FindOrCreate("Row1");
    row.FindOrCreate("Column0").SetText("x");
    row.FindOrCreate("Column2").SetText("z");
    const QByteArray lines = doc.SaveTextList();

    TXmlDocument back;
    // ParseTextList builds elements along each path, and the root gets the name of the first step.
    back.ParseTextList(lines);
    EXPECT_EQ(back.Root().Name(), "VxForm");
    EXPECT_EQ(back.Root().Find("Information").Find("Title").Text(), QString::fromUtf8("T\xE2\x82\xAC=1"));
    const TXmlNode backReply = back.Root().Find("Reply");
    EXPECT_EQ(backReply.Find("Memo1").Find("Text").Text(), "line 1\r\n\r\n/line 3\r\n");
    EXPECT_EQ(backReply.Find("Edit1").Find("Text").Text(), "a\nb");
    EXPECT_TRUE(backReply.Find("Edit2").IsNull()) << "blank texts are not listed";
    EXPECT_EQ(backReply.Find("Grid1").Find("Row1").Find("Column2").Text(), "z");
    // Saving again reproduces the same lines.
    EXPECT_EQ(back.SaveTextList(), lines);

    // The rejected inputs are an empty array, a line not starting with '/', a step with a space,
    // and plain XML. Each must throw and keep the previous root.
    for (const QByteArray &notAList : { QByteArray(), QByteArray("hello\r\n"), QByteArray("/ x=1\r\n"),
                                        QByteArray("<?xml version=\"1.0\"?><VxForm/>") }) {
        TXmlDocument kept("Kept");
        EXPECT_THROW(kept.ParseTextList(notAList), EVxError) << notAList.toStdString();
        EXPECT_EQ(kept.Root().Name(), "Kept");
    }
}

TEST(XmlDocument, ReadableRoundTripIsStable)
{
    // The input covers escapes, a character reference, childless elements with and without
    // attributes, a blank leaf and code-page bytes.
    const QByteArray readable = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                "<VxForm Version=\"1.0\" Id=\"&quot;x&quot;\">\r\n"
                                "  <Information>\r\n"
                                "    <Title>a&lt;b &amp; &#937;</Title>\r\n"
                                "    <Hint></Hint>\r\n"
                                "    <Blank>  </Blank>\r\n"
                                "  </Information>\r\n"
                                "  <Pages>\r\n"
                                "    <Page Number=\"1\">\r\n"
                                "      <Field Name=\"A\" Color=\"$00FFFFFF\"></Field>\r\n"
                                "      <Field Name=\"B\">\r\n"
                                "        <Value>\xE9t\xE9</Value>\r\n"
                                "      </Field>\r\n"
                                "    </Page>\r\n"
                                "  </Pages>\r\n"
                                "</VxForm>\r\n";
    TXmlDocument first;
    first.Parse(readable);
    // Parsing and saving readable gives back the exact bytes, the character reference included.
    EXPECT_EQ(first.SaveReadable(), readable);

    TXmlDocument second;
    // Passing through the compact layout loses nothing, because the readable indentation is
    // rebuilt on save.
    second.Parse(first.SaveCompact());
    EXPECT_EQ(second.SaveReadable(), readable);
    EXPECT_EQ(second.SaveCompact(), first.SaveCompact());
}

// The conversion goes eight bytes at a time through ASCII; characters of the
// upper half must come out right wherever they fall in or across a word.
TEST(Cp1252, ConvertsToUtf8AtEveryPosition)
{
    // Lengths up to 20 cover empty input, inputs shorter than one eight-byte word, and inputs
    // spanning two words plus a tail.
    for (int length = 0; length <= 20; ++length) {
        for (int at = 0; at < length; ++at) {
            for (const unsigned char high : { 0x80, 0x9F, 0xA0, 0xE9, 0xFF }) {
                QByteArray bytes(length, 'a');
                bytes[at] = char(high);
                // Three bytes later lands in the same word when at modulo 8 is at most 4,
                // otherwise in the next one; for example, at 5 puts the second high byte at 8.
                if (at + 3 < length)
                    bytes[at + 3] = char(0x80); // a second one in the same word or the next
                // The expected text is built byte by byte from the table, independent of the
                // word-wise conversion.
                QString expected;
                for (const char c : bytes)
                    expected += QChar(Cp1252ToUnicode[static_cast<unsigned char>(c)]);
                const QByteArray utf8 = expected.toUtf8();
                // The size is checked on its own before the write, so a wrong count fails here
                // with the length, position and byte in the message.
                const std::size_t size = Cp1252AsUtf8Size(bytes.constData(), std::size_t(bytes.size()));
                ASSERT_EQ(size, std::size_t(utf8.size())) << length << " " << at << " " << int(high);
                QByteArray written(qsizetype(size), '\0');
                // The write fills a buffer allocated with exactly the computed size.
                WriteCp1252AsUtf8(written.data(), bytes.constData(), std::size_t(bytes.size()));
                EXPECT_EQ(written, utf8) << length << " " << at << " " << int(high);
            }
        }
    }
}

TEST(Cp1252, TableAndReverseAgree)
{
    // 0x80 and 0x9F map outside Latin-1, while 0xE9 maps to itself.
    EXPECT_EQ(Cp1252ToUnicode[0x80], u'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode[0x9F], u'\u0178');
    EXPECT_EQ(Cp1252ToUnicode[0xE9], u'\u00E9');
    // Bytes the code page leaves undefined map to the code point with the same number.
    for (int b : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        EXPECT_EQ(Cp1252ToUnicode[b], char16_t(b));
    // UnicodeToCp1252 inverts the table for all 256 bytes, the undefined ones included.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode[b]), b) << b;
    // Code points without a byte give -1. This includes U+0080 and U+009F, whose byte positions
    // hold other characters, and values above U+FFFF.
    for (char32_t c : { U'\u0080', U'\u009F', U'\u0100', U'\u03A9', U'\u20AD', U'\U0001F600' })
        EXPECT_EQ(UnicodeToCp1252(c), -1) << quint32(c);
}

} // namespace
