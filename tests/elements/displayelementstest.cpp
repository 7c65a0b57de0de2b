/*
 * Tests the display elements (label, caption, umbrella, bevel, shape and the two images). It
 * covers file round trips, read and constructor defaults, refusal outside a frame, and page-link
 * clicks. Forms are built as XML text and loaded into a TVxFrame, and elements are found by type
 * with Only<T>, which expects exactly one of each. Captions and images act as page links that
 * switch the frame's active page after their OnClick runs, but only outside design mode. The
 * file-open image instead asks the frame for a form through a deferred call.
 */
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "base/vxerror.h"
#include "base/widgetcolors.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "elements/displayelements.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"
#include "xml/xmlvalues.h"

namespace {

QByteArray PngBytes()
{
    return FilledImageBytes({ 4, 2 }, Qt::red, "PNG");
}

template<class T>
T *Only(TVxFrame &frame)
{
    // Fails the test unless exactly one element of type T exists. When none is found, value(0)
    // returns null.
    const QList<T *> found = frame.findChildren<T *>();
    EXPECT_EQ(found.size(), 1);
    return found.value(0);
}

// Every display element with every node it writes, none at its default.
QByteArray CanonicalTemplate()
{
    // The caption has every node set away from its default. The file-open image holds bytes that
    // are no picture, plus a PageIndex of -1.
    return OnePageForm(
        "<VxLabel1 Class=\"TVxLabel\" Left=\"8\" Top=\"8\" Width=\"90\" Height=\"16\" Float=\"True\">"
        "<Hint>a &amp; b</Hint><Caption>Name:</Caption>"
        "<Font Name=\"Arial\" Size=\"10\" Color=\"$000000FF\" Style=\"$00000001\"/></VxLabel1>"
        "<VxCaption1 Class=\"TVxCaption\" Left=\"8\" Top=\"30\" Width=\"141\" Height=\"40\" Float=\"False\">"
        "<Hint/><Caption>Go on</Caption><Font Name=\"Arial\" Size=\"9\" Color=\"$00FFFFFF\" Style=\"$00000002\"/>"
        "<Color>$00800000</Color><BorderColor>$80000010</BorderColor><BorderWidth>3</BorderWidth>"
        "<WordWrap>True</WordWrap><Alignment>1</Alignment><Layout>0</Layout><PageIndex>0</PageIndex></VxCaption1>"
        "<VxUmbrella1 Class=\"TVxUmbrella\" Left=\"8\" Top=\"80\" Width=\"185\" Height=\"16\" Float=\"False\">"
        "<Hint/><Caption>Group</Caption><Font Name=\"Arial\" Size=\"8\" Color=\"$00008000\" Style=\"$00000004\"/>"
        "</VxUmbrella1>"
        "<VxBevel1 Class=\"TVxBevel\" Left=\"8\" Top=\"100\" Width=\"50\" Height=\"50\" Float=\"False\">"
        "<Hint/><Shape>3</Shape><Style>1</Style></VxBevel1>"
        "<VxShape1 Class=\"TVxShape\" Left=\"60\" Top=\"100\" Width=\"65\" Height=\"65\" Float=\"False\">"
        "<Hint/><Shape>4</Shape><ShapeStyle>7</ShapeStyle><ShapeColor>$0000FFFF</ShapeColor>"
        "<FrameStyle>2</FrameStyle><FrameColor>$00FF0000</FrameColor><FrameWidth>4</FrameWidth></VxShape1>"
        "<VxImage1 Class=\"TVxImage\" Left=\"130\" Top=\"100\" Width=\"160\" Height=\"90\" Float=\"False\">"
        "<Hint/><Image>"
        + BinaryToText(PngBytes())
        + "</Image><PageIndex>0</PageIndex></VxImage1>"
          "<VxFileOpenImage1 Class=\"TVxFileOpenImage\" Left=\"130\" Top=\"200\" Width=\"160\" Height=\"90\" "
          "Float=\"False\">"
          "<Hint/><Image>0A0B0C</Image><PageIndex>-1</PageIndex></VxFileOpenImage1>");
}

TEST(DisplayElementsTest, EveryNodeSurvivesEveryContainer)
{
    // The caption block is compared in full, so its node order and CRLF line ends are fixed.
    const QByteArray saved = ExpectStableRoundTrip(CanonicalTemplate());
    // The caption's nodes in their order, each as written.
    EXPECT_CONTAINS(saved,
                    "        <VxCaption1 Class=\"TVxCaption\" Left=\"8\" Top=\"30\" Width=\"141\" Height=\"40\" "
                    "Float=\"False\">\r\n"
                    "          <Hint></Hint>\r\n"
                    "          <Caption>Go on</Caption>\r\n"
                    "          <Font Name=\"Arial\" Size=\"9\" Color=\"$00FFFFFF\" Style=\"$00000002\"></Font>\r\n"
                    "          <Color>$00800000</Color>\r\n"
                    "          <BorderColor>$80000010</BorderColor>\r\n"
                    "          <BorderWidth>3</BorderWidth>\r\n"
                    "          <WordWrap>True</WordWrap>\r\n"
                    "          <Alignment>1</Alignment>\r\n"
                    "          <Layout>0</Layout>\r\n"
                    "          <PageIndex>0</PageIndex>\r\n"
                    "        </VxCaption1>\r\n");
    EXPECT_CONTAINS(saved, "<Hint>a &amp; b</Hint>");
    EXPECT_CONTAINS(saved, "<Image>" + BinaryToText(PngBytes()) + "</Image>");
    EXPECT_CONTAINS(saved, "<Image>0A0B0C</Image>") << "bytes that are no picture are still kept";
    EXPECT_NOT_CONTAINS(saved, "<Reply>") << "display elements hold no values";

    TVxFrame frame;
    // The saved text is loaded again to check that each value reads back as well as writes.
    LoadInto(frame, saved);
    auto *caption = Only<TVxCaption>(frame);
    EXPECT_EQ(caption->BorderWidth(), 3);
    // $80000010 reads as clBtnShadow, Alignment 1 as taRightJustify, Shape 4 as sbtEllipse, and
    // FrameStyle 2 as psDot.
    EXPECT_EQ(caption->BorderColor(), clBtnShadow);
    EXPECT_EQ(caption->Alignment(), taRightJustify);
    EXPECT_TRUE(caption->WordWrap());
    EXPECT_EQ(caption->PageIndex(), 0);
    EXPECT_EQ(FontColor(caption), clWhite);
    auto *shape = Only<TVxShape>(frame);
    EXPECT_EQ(shape->Shape(), sbtEllipse);
    EXPECT_EQ(shape->ShapeStyle(), bsDiagCross);
    EXPECT_EQ(shape->PenStyle(), psDot);
    EXPECT_EQ(shape->PenWidth(), 4);
    auto *bevel = Only<TVxBevel>(frame);
    EXPECT_EQ(bevel->Shape(), bsBottomLine);
    EXPECT_EQ(bevel->Style(), bsRaised);
    auto *label = Only<TVxLabel>(frame);
    EXPECT_TRUE(label->DoFloat());
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(Only<TVxImage>(frame)->Picture().size(), QSize(4, 2));
    // Image bytes that fail to decode are kept in the file but give a null picture.
    EXPECT_TRUE(Only<TVxFileOpenImage>(frame)->Picture().isNull());
}

// Nodes missing from a file take the readers' defaults, which are not the
// constructors'.
TEST(DisplayElementsTest, MissingNodesTakeTheReadDefaults)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<VxCaption1 Class=\"TVxCaption\"/><VxLabel1 Class=\"TVxLabel\"/>"
                         "<VxBevel1 Class=\"TVxBevel\"/><VxShape1 Class=\"TVxShape\"/>"
                         "<VxImage1 Class=\"TVxImage\"/><VxFileOpenImage1 Class=\"TVxFileOpenImage\"/>"));
    auto *caption = Only<TVxCaption>(frame);
    EXPECT_EQ(FontColor(caption), clWhite);
    // Read defaults: a caption without nodes is clBlue with a clLime border, while a new one is
    // clSilver (see the next test).
    EXPECT_EQ(caption->Color(), clBlue);
    EXPECT_EQ(caption->BorderColor(), clLime);
    EXPECT_EQ(caption->BorderWidth(), 1);
    EXPECT_FALSE(caption->WordWrap());
    EXPECT_EQ(caption->Alignment(), taCenter);
    EXPECT_EQ(caption->Layout(), tlTop);
    EXPECT_EQ(caption->PageIndex(), -1);
    // Missing Left, Top, Width and Height leave the constructor's 141 by 23 at the origin.
    EXPECT_EQ(caption->geometry(), QRect(0, 0, 141, 23)) << "missing bounds keep the new element's";
    EXPECT_EQ(FontColor(Only<TVxLabel>(frame)), clBlack);
    EXPECT_EQ(Only<TVxLabel>(frame)->font().pointSize(), 8);
    EXPECT_EQ(Only<TVxBevel>(frame)->Shape(), bsBox);
    auto *shape = Only<TVxShape>(frame);
    EXPECT_EQ(shape->Shape(), sbtVerticalLine);
    EXPECT_EQ(shape->ShapeColor(), clWhite);
    EXPECT_EQ(shape->PenColor(), clBlack);
    EXPECT_EQ(shape->PenWidth(), 1);
    EXPECT_TRUE(Only<TVxImage>(frame)->Picture().isNull());
    EXPECT_EQ(Only<TVxImage>(frame)->PageIndex(), -1);
    EXPECT_EQ(Only<TVxFileOpenImage>(frame)->PageIndex(), -1);
}

TEST(DisplayElementsTest, NewElementsHaveTheirOwnDefaults)
{
    TVxFrame frame;
    TVxCaption caption(&frame);
    EXPECT_EQ(FontColor(&caption), clBlack);
    EXPECT_EQ(caption.Color(), clSilver);
    EXPECT_EQ(caption.BorderColor(), 0x00808080);
    EXPECT_EQ(caption.Alignment(), taCenter);
    EXPECT_EQ(caption.PageIndex(), -1);
    EXPECT_EQ(caption.font().family(), "MS Sans Serif");
    EXPECT_EQ(TVxBevel(&frame).Shape(), bsFrame);
    TVxImage image(&frame);
    EXPECT_EQ(image.size(), QSize(160, 90));
    TVxFileOpenImage openImage(&frame);
    EXPECT_EQ(openImage.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(TVxLabel(&frame).size(), QSize(73, 16));
    EXPECT_EQ(TVxUmbrella(&frame).size(), QSize(185, 16));
    EXPECT_EQ(TVxShape(&frame).size(), QSize(65, 65));
}

// The owner check runs in the constructor, so building the element throws. The message names
// TVxImageLink.
TEST(DisplayElementsTest, AnElementOutsideAFrameIsRefused)
{
    QObject notAFrame;
    try {
        TVxImage image(&notAFrame);
        FAIL() << "no exception";
    } catch (const EVxError &error) {
        EXPECT_EQ(error.Message(), "TVxImageLink: Owner must be a TVxFrame");
    }
}

// "ABC" has an odd number of digits, so it cannot be turned into whole bytes and the load throws.
TEST(DisplayElementsTest, AnImageWithAnOddNumberOfDigitsStopsTheLoad)
{
    TVxFrame frame;
    EXPECT_THROW(LoadInto(frame, OnePageForm("<VxImage1 Class=\"TVxImage\"><Image>ABC</Image></VxImage1>")), EVxError);
}

// Only the first page holds elements. The second and third exist so that a page index can point at
// them.
QByteArray ThreePageForm(const QByteArray &firstPageNodes)
{
    return FormDocument("<GUI Width=\"400\" Height=\"300\"><Pages>"
                        "<Page1 Caption=\"One\" Color=\"$00FFFFFF\">"
                        + firstPageNodes
                        + "</Page1>"
                          "<Page2 Caption=\"Two\" Color=\"$00FFFFFF\"/><Page3 Caption=\"Three\" Color=\"$00FFFFFF\"/>"
                          "</Pages></GUI>");
}

// Captions and images are page links; in design mode clicks do nothing.
TEST(DisplayElementsTest, PageLinksShowTheirPageWhenClicked)
{
    struct Case
    {
        const char *node;
        bool designing;
        int expectedPage;
        int expectedClicks;
    };
    // An index of -1, or one past the last page (7 when there are three), leaves page 0 shown but
    // still runs OnClick. Design mode does neither.
    const Case cases[] = {
        { "<VxCaption1 Class=\"TVxCaption\"><PageIndex>2</PageIndex></VxCaption1>", false, 2, 1 },
        { "<VxCaption1 Class=\"TVxCaption\"><PageIndex>-1</PageIndex></VxCaption1>", false, 0, 1 },
        { "<VxCaption1 Class=\"TVxCaption\"><PageIndex>7</PageIndex></VxCaption1>", false, 0, 1 },
        { "<VxCaption1 Class=\"TVxCaption\"><PageIndex>2</PageIndex></VxCaption1>", true, 0, 0 },
        { "<VxImage1 Class=\"TVxImage\"><PageIndex>1</PageIndex></VxImage1>", false, 1, 1 },
    };
    for (const Case &c : cases) {
        TVxFrame frame;
        frame.SetDesigning(c.designing);
        LoadInto(frame, ThreePageForm(c.node));
        // The frame is shown so that the mouse click reaches the element.
        frame.show();
        // Exactly one page link exists, and it wraps the loaded element.
        ASSERT_EQ(frame.Links().size(), 1);
        auto *element = qobject_cast<TGraphicControl *>(frame.Links()[0]->Element());
        int clicks = 0;
        element->OnClick = [&](QObject *) {
            ++clicks;
            EXPECT_EQ(frame.ActivePageIndex(), 0) << "OnClick comes first";
        };
        QTest::mouseClick(element, Qt::LeftButton);
        EXPECT_EQ(frame.ActivePageIndex(), c.expectedPage) << c.node;
        EXPECT_EQ(clicks, c.expectedClicks) << c.node;
        // Runs any deferred calls the click queued before the next frame is built.
        FlushDeferredCalls();
    }
}

TEST(DisplayElementsTest, TheOpenFormImageAsksForAFormAfterTheClick)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<VxFileOpenImage1 Class=\"TVxFileOpenImage\"><PageIndex>0</PageIndex></VxFileOpenImage1>"));
    // Runs calls deferred by loading, so the only request counted is the one the click queues.
    FlushDeferredCalls();
    frame.show();
    int requests = 0;
    frame.OnOpenFormClick = [&](TVxFrame *) { ++requests; };
    auto *image = Only<TVxFileOpenImage>(frame);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(requests, 0) << "not while the click is handled";
    FlushDeferredCalls();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(frame.ActivePageIndex(), 0) << "its page index is not used";
}

} // namespace
