/*
 * Builds the XML form documents the element tests load, and checks how a frame writes them back.
 * FormDocument wraps blocks in the root element, and OnePageForm fills one page plus an optional
 * Reply block. SavedBytes streams a frame and inflates any container that was not saved with
 * ffPlain, so callers always compare plain text. ExpectStableRoundTrip loads a template, saves it
 * as template and as form, loads each saved copy into a fresh designer frame and requires the same
 * bytes again. ExpectUserActionMarksModified drives one element named E and follows the frame's
 * modified mark.
 */
#include "elementtestsupport.h"

#include <gtest/gtest.h>

#include "base/zipper.h"
#include "core/vxframe.h"
#include "support/testsupport.h"

QByteArray FormDocument(const QByteArray &inner)
{
    // The declaration and CRLF line ends surround Inner as it is, so callers pass blocks without
    // indentation or line breaks.
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">" + inner + "</VxForm>\r\n";
}

QByteArray OnePageForm(const QByteArray &pageNodes, const QByteArray &replyNodes)
{
    QByteArray inner = "<Information><Creation>2026-01-01</Creation></Information>"
                       "<GUI Width=\"400\" Height=\"300\"><Pages><Page1 Caption=\"One\" Color=\"$00FFFFFF\">"
        + pageNodes + "</Page1></Pages></GUI>";
    // An empty replyNodes leaves the Reply block out entirely instead of writing an empty one.
    if (!replyNodes.isEmpty())
        inner += "<Reply>" + replyNodes + "</Reply>";
    return FormDocument(inner);
}

QByteArray SavedBytes(TVxFrame &frame, TFormFileFlags flags)
{
    QByteArray bytes = StreamedBytes(frame, flags);
    // A failed inflate is reported together with the flags, but the bytes are still returned so
    // the caller's own checks also run.
    if (!(flags & ffPlain)) {
        EXPECT_TRUE(TZipper::Decompress(bytes)) << "flags " << flags;
    }
    return bytes;
}

QByteArray ExpectStableRoundTrip(const QByteArray &templateBytes)
{
    TVxFrame first;
    first.SetDesigning(true);
    LoadInto(first, templateBytes);
    EXPECT_FALSE(first.LoadFailed()) << "the template must load cleanly";
    const QByteArray firstTemplate = SavedBytes(first, ffTemplate);

    TVxFrame fromTemplate;
    fromTemplate.SetDesigning(true);
    // SavedBytes has already inflated the template, so it is read back as plain.
    LoadInto(fromTemplate, firstTemplate, ffPlain);
    EXPECT_EQ(SavedBytes(fromTemplate, ffTemplate), firstTemplate) << "template";

    const QByteArray firstForm = SavedBytes(first, ffForm);
    // The form save came back inflated, so it is compressed again and loaded with flags 0, as a
    // compressed container would be read.
    QByteArray compressed = firstForm;
    TZipper::Compress(compressed);
    TVxFrame fromForm;
    fromForm.SetDesigning(true);
    LoadInto(fromForm, compressed, 0);
    EXPECT_EQ(SavedBytes(fromForm, ffForm), firstForm) << "form";

    // The reply files are compared across the two frames, which shows that the form read back kept
    // every value.
    for (TFormFileFlags reply : { ffValues | ffInformation, ffValues | ffInformation | ffPlain,
                                  ffValues | ffInformation | ffPlain | ffTextList })
        EXPECT_EQ(SavedBytes(fromForm, reply), SavedBytes(first, reply)) << "reply, flags " << reply;
    FlushDeferredCalls();
    return firstTemplate;
}

void ExpectUserActionMarksModified(const QByteArray &node, const QByteArray &reply,
                                   const std::function<void(QWidget *)> &act)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm(node, reply));
    auto *control = Element(frame, "E");
    // An ASSERT failure returns only from this helper, so a caller looping over cases still runs
    // the rest.
    ASSERT_TRUE(control) << node.toStdString();
    // Values read from the file must not count as a change before the action runs.
    EXPECT_FALSE(frame.IsModified()) << node.toStdString();
    act(control);
    EXPECT_TRUE(frame.IsModified()) << node.toStdString();
    frame.SetModified(false);
    EXPECT_FALSE(frame.IsModified()) << node.toStdString();
}
