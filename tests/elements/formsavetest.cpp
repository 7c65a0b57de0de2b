
#include <gtest/gtest.h>

#include "base/zipper.h"
#include "core/vxframe.h"
#include "elements/elementtestsupport.h"
#include "support/testsupport.h"

namespace {

// A form large enough to be compressed in several blocks: pages of inputs,
// grids and drop-downs, all with values.
QByteArray LargeForm()
{
    QByteArray pages;
    QByteArray reply;
    for (int page = 1; page <= 6; ++page) {
        pages += "<Page" + QByteArray::number(page) + " Caption=\"Page " + QByteArray::number(page) + "\">";
        for (int i = 0; i < 150; ++i) {
            const QByteArray n = QByteArray::number(page * 1000 + i);
            pages += "<Edit" + n + " Class=\"TVxEdit\" Left=\"8\" Top=\"" + QByteArray::number(i * 3)
                + "\" Width=\"120\" Height=\"21\"/>";
            pages += "<Memo" + n + " Class=\"TVxMemo\" Left=\"140\" Top=\"8\" Width=\"200\" Height=\"60\"/>";
            pages += "<Drop" + n
                + " Class=\"TVxDropDown\" Left=\"8\" Top=\"40\" Width=\"100\" Height=\"21\">"
                  "<Items><Item0>Yes</Item0><Item1>No</Item1></Items></Drop"
                + n + ">";
            reply += "<Edit" + n + " Class=\"TVxEdit\"><Text>Value " + n + "</Text></Edit" + n + ">";
            reply += "<Memo" + n + " Class=\"TVxMemo\"><Text>Line one of " + n + "\r\nLine two</Text></Memo" + n + ">";
            reply += "<Drop" + n + " Class=\"TVxDropDown\"><ItemIndex>" + QByteArray::number(i % 2)
                + "</ItemIndex></Drop" + n + ">";
        }
        pages += "</Page" + QByteArray::number(page) + ">";
    }
    return FormDocument("<GUI Width=\"640\" Height=\"480\"><Pages>" + pages + "</Pages></GUI><Reply>" + reply
                        + "</Reply>");
}

// A compressed save writes the reply first and compresses it while the pages
// are written; the bytes must be exactly those of writing the whole document
// at once, which is what a frame does when a handler may still add to the
// document.
TEST(FormSaveTest, CompressedSaveInTwoPassesWritesTheSameBytes)
{
    struct Case
    {
        const char *name;
        QByteArray form;
    };
    const Case cases[] = {
        { "sample", ReadFileBytes(SourceDir() + "/samples/sample.vxt") },
        { "large", LargeForm() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TVxFrame frame;
        LoadInto(frame, c.form);
        const QByteArray twoPasses = StreamedBytes(frame, ffForm);
        frame.OnWriteXml = [](TVxFrame *, TXmlDocument &) {};
        const QByteArray onePass = StreamedBytes(frame, ffForm);
        EXPECT_EQ(twoPasses, onePass);

        QByteArray text = twoPasses;
        ASSERT_TRUE(TZipper::Decompress(text));
        EXPECT_GT(text.size(), c.form.size() / 4);
        if (qstrcmp(c.name, "large") == 0) {
            EXPECT_GT(text.size(), 2 * 128 * 1024) << "several blocks";
            EXPECT_CONTAINS(text, "<Edit6149 Class=\"TVxEdit\"><Text>Value 6149</Text></Edit6149>");
        }
    }
}

} // namespace
