// Texts of a form keep their tabs and line breaks through a save and a load,
// in every container, whether the file holds them as attribute values or as
// element texts.

#include <gtest/gtest.h>

#include "base/zipper.h"
#include "core/vxframe.h"
#include "support/testsupport.h"

namespace {

// Character references, so the first load gets the characters whatever the
// reader does with raw ones; the frame then writes them raw.
constexpr char Breaks[] = "a&#9;b&#13;&#10;c&#10;d";

// Wraps the given content in the XML prologue and the VxForm root, with CR LF after the prologue
// and after the closing tag.
QByteArray Template(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">" + inner + "</VxForm>\r\n";
}

// One 300 by 200 page named Page1 holding the given elements, followed by a Reply block that is
// written even when empty.
QByteArray OnePage(const QByteArray &elements, const QByteArray &reply = {}, const QByteArray &caption = "One")
{
    return Template("<GUI Width=\"300\" Height=\"200\"><Pages><Page1 Caption=\"" + caption + "\">" + elements
                    + "</Page1></Pages></GUI><Reply>" + reply + "</Reply>");
}

class FormTextsTest : public testing::Test
{
protected:
    // Deferred calls run before the history is cleared, so dialogs they show do not reach the next
    // test.
    void TearDown() override
    {
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
    }

    // The fatal assertion returns only from this helper, so the calling test carries on after a
    // failed load.
    static void Load(TVxFrame &frame, const QByteArray &bytes, TFormFileFlags flags)
    {
        LoadInto(frame, bytes, flags);
        ASSERT_FALSE(frame.LoadFailed());
    }
    static QByteArray Save(TVxFrame &frame, TFormFileFlags flags) { return StreamedBytes(frame, flags); }
    // Decompresses a compressed save in place; a failure is recorded, but the bytes are still
    // returned for comparison.
    static QByteArray Inflated(QByteArray bytes)
    {
        EXPECT_TRUE(TZipper::Decompress(bytes));
        return bytes;
    }
};

TEST_F(FormTextsTest, TabsAndLineBreaksSurviveSaveAndLoad)
{
    // Breaks holds a tab, a CR LF pair and a lone LF, so each case checks all three; the memo case
    // uses only CR LF.
    const QByteArray breaks(Breaks);
    const struct
    {
        const char *name;
        QByteArray form;
        QByteArray written; // how the first save holds the value
    } cases[] = {
        { "title", Template("<Information><Title>" + breaks + "</Title></Information>"),
          "<Title>a\tb\r\nc\nd</Title>" },
        { "message", Template("<Information><Message>" + breaks + "</Message></Information>"),
          "<Message>a\tb\r\nc\nd</Message>" },
        { "page caption", OnePage({}, {}, breaks), "Caption=\"a\tb\r\nc\nd\"" },
        { "label caption", OnePage("<L1 Class=\"TVxLabel\"><Caption>" + breaks + "</Caption></L1>"),
          "<Caption>a\tb\r\nc\nd</Caption>" },
        { "caption box", OnePage("<C1 Class=\"TVxCaption\"><Caption>" + breaks + "</Caption></C1>"),
          "<Caption>a\tb\r\nc\nd</Caption>" },
        { "hint", OnePage("<E1 Class=\"TVxEdit\"><Hint>" + breaks + "</Hint></E1>"), "<Hint>a\tb\r\nc\nd</Hint>" },
        { "mail body", OnePage("<M1 Class=\"TVxSendMail\"><Body>" + breaks + "</Body></M1>"),
          "<Body>a\tb\r\nc\nd</Body>" },
        { "mail result message",
          OnePage("<M1 Class=\"TVxSendMail\"><ResultMessage>" + breaks + "</ResultMessage></M1>"),
          "<ResultMessage>a\tb\r\nc\nd</ResultMessage>" },
        { "grid column title",
          OnePage("<G1 Class=\"TVxGrid\"><Columns><Column0 Title=\"" + breaks + "\"/></Columns></G1>"),
          "Title=\"a\tb\r\nc\nd\"" },
        { "grid cell",
          OnePage("<G1 Class=\"TVxGrid\"><Columns><Column0/></Columns></G1>",
                  "<G1><Row1><Column0>" + breaks + "</Column0></Row1></G1>"),
          "<Column0>a\tb\r\nc\nd</Column0>" },
        { "memo", OnePage("<M1 Class=\"TVxMemo\"/>", "<M1><Text>a&#13;&#10;b</Text></M1>"), "<Text>a\r\nb</Text>" },
    };
    // Each case is loaded once from plain XML and saved as a template and as a compressed form;
    // each save is loaded into a fresh frame and saved again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TVxFrame first;
        Load(first, c.form, ffPlain);
        const QByteArray firstTemplate = Save(first, ffTemplate);
        const QByteArray firstForm = Save(first, ffForm);
        // The first template save must hold the characters raw, not as character references.
        EXPECT_CONTAINS(firstTemplate, c.written);

        TVxFrame fromTemplate;
        Load(fromTemplate, firstTemplate, ffPlain);
        // Saving the reloaded template must give the same bytes as the first template save.
        EXPECT_EQ(Save(fromTemplate, ffTemplate), firstTemplate);
        TVxFrame fromForm;
        // Flags 0 read the compressed form that ffForm wrote.
        Load(fromForm, firstForm, 0);
        // The two form saves are compared after decompression.
        EXPECT_EQ(Inflated(Save(fromForm, ffForm)), Inflated(firstForm));
    }
}

} // namespace
