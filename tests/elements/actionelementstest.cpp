/*
 * Tests the four action elements (web link, file attachment, photo and help button) as they load,
 * save and respond to clicks. Each test builds form XML with OnePageForm, loads it into a TVxFrame
 * with LoadInto, and reads elements back by name through Element<T>. The canonical page and reply
 * give every node a value other than its default, so a round trip exposes any node that is lost,
 * reordered or rewritten. Other tests cover defaults, the required MaxSize, stripping folders from
 * file names, modification tracking, opening links, and which element answers ControlValue.
 */
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "base/widgetcolors.h"
#include "base/zipper.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "controls/smallbutton.h"
#include "elements/vxattach.h"
#include "elements/vxhelpbutton.h"
#include "elements/vxphoto.h"
#include "elements/vxweblink.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"
#include "support/testwidgets.h"
#include "xml/xmlvalues.h"

namespace {

// A small real JPEG of 6 by 4 pixels. A loaded photo then has a picture size to check, and its
// bytes can be compared after SaveToStream.
QByteArray Jpeg()
{
    return FilledImageBytes({ 6, 4 }, Qt::darkGreen, "JPEG");
}

// Every byte value, so no byte is lost or changed on the way.
QByteArray AllBytes()
{
    QByteArray bytes;
    // Appends bytes 0 through 255 in order. The char cast wraps values above 127 on signed-char
    // platforms, but each stored byte is still i.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

QByteArray CanonicalPage()
{
    // Some nodes are given in forms the reader accepts but the writer changes. <Hint/> comes back
    // as <Hint></Hint>, the self-closed <Font/> comes back as an open and close pair, and MaxSize
    // $10000 is read as hexadecimal and written as 65536. The &amp; and &lt; escapes check that
    // text is unescaped on load and escaped again on save.
    return "<WebLink1 Class=\"TVxWebLink\" Left=\"8\" Top=\"8\" Width=\"120\" Height=\"16\" Float=\"True\"><Hint>Our "
           "site</Hint>"
           "<Caption>Visit us</Caption><URL>http://example.org/?a=1&amp;b=2</URL>"
           "<Font Name=\"Arial\" Size=\"9\" Color=\"$00FF0000\" Style=\"$00000004\"/></WebLink1>"
           "<Attach1 Class=\"TVxAttach\" Left=\"8\" Top=\"30\" Width=\"201\" Height=\"41\" "
           "Float=\"False\"><Hint>CV</Hint>"
           "<Extension>pdf</Extension><MaxSize>250000</MaxSize></Attach1>"
           "<Photo1 Class=\"TVxPhoto\" Left=\"220\" Top=\"8\" Width=\"150\" Height=\"180\" Float=\"False\"><Hint/>"
           "<MaxSize>$10000</MaxSize></Photo1>"
           "<HelpButton1 Class=\"TVxHelpButton\" Left=\"130\" Top=\"8\" Width=\"21\" Height=\"21\" "
           "Float=\"False\"><Hint/>"
           "<Color>$80000018</Color><Font Name=\"Arial\" Size=\"8\" Color=\"$00000080\" Style=\"$00000001\"/>"
           "<Text>Fill in &lt;all&gt; fields</Text></HelpButton1>";
}

QByteArray CanonicalReply()
{
    // File contents travel as BinaryToText text. The attachment's name holds an escaped ampersand,
    // and its content holds every byte value.
    return "<Attach1 Class=\"TVxAttach\"><FileName>cv &amp; letter.pdf</FileName><FileContent>"
        + BinaryToText(AllBytes())
        + "</FileContent></Attach1>"
          "<Photo1 Class=\"TVxPhoto\"><FileName>me.jpg</FileName><FileContent>"
        + BinaryToText(Jpeg()) + "</FileContent></Photo1>";
}

TEST(ActionElementsTest, CanonicalTemplateIsWrittenExactlyAndStable)
{
    // ExpectStableRoundTrip returns the saved form text. Each block below must appear in it
    // exactly, indentation included.
    const QByteArray saved = ExpectStableRoundTrip(OnePageForm(CanonicalPage(), CanonicalReply()));
    // Template nodes sit eight spaces deep inside their page, and reply nodes four spaces deep
    // inside <Reply>. Checking the blocks separately leaves the order between elements unchecked.
    const QByteArray expected[] = {
        Lines(
            { "        <WebLink1 Class=\"TVxWebLink\" Left=\"8\" Top=\"8\" Width=\"120\" Height=\"16\" Float=\"True\">",
              "          <Hint>Our site</Hint>", "          <Caption>Visit us</Caption>",
              "          <URL>http://example.org/?a=1&amp;b=2</URL>",
              "          <Font Name=\"Arial\" Size=\"9\" Color=\"$00FF0000\" Style=\"$00000004\"></Font>",
              "        </WebLink1>" }),
        Lines(
            { "        <Attach1 Class=\"TVxAttach\" Left=\"8\" Top=\"30\" Width=\"201\" Height=\"41\" Float=\"False\">",
              "          <Hint>CV</Hint>", "          <Extension>pdf</Extension>",
              "          <MaxSize>250000</MaxSize>", "        </Attach1>" }),
        Lines(
            { "        <Photo1 Class=\"TVxPhoto\" Left=\"220\" Top=\"8\" Width=\"150\" Height=\"180\" Float=\"False\">",
              "          <Hint></Hint>", "          <MaxSize>65536</MaxSize>", "        </Photo1>" }),
        Lines({ "        <HelpButton1 Class=\"TVxHelpButton\" Left=\"130\" Top=\"8\" Width=\"21\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Color>$80000018</Color>",
                "          <Font Name=\"Arial\" Size=\"8\" Color=\"$00000080\" Style=\"$00000001\"></Font>",
                "          <Text>Fill in &lt;all&gt; fields</Text>", "        </HelpButton1>" }),
        Lines({ "  <Reply>", "    <Attach1 Class=\"TVxAttach\">", "      <FileName>cv &amp; letter.pdf</FileName>",
                "      <FileContent>" + BinaryToText(AllBytes()) + "</FileContent>", "    </Attach1>",
                "    <Photo1 Class=\"TVxPhoto\">", "      <FileName>me.jpg</FileName>",
                "      <FileContent>" + BinaryToText(Jpeg()) + "</FileContent>", "    </Photo1>", "  </Reply>" }),
    };
    for (const QByteArray &block : expected)
        EXPECT_CONTAINS(saved, block);
}

TEST(ActionElementsTest, CarriedFilesComeBackByteForByteFromAForm)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm(CanonicalPage(), CanonicalReply()));
    // The frame is saved as a whole form and the bytes are compressed in place, so the reopen
    // below reads the compressed container.
    QByteArray form = SavedBytes(frame, ffForm);
    TZipper::Compress(form);

    TVxFrame reopened;
    LoadInto(reopened, form, 0);
    auto *attach = Element<TVxAttach>(reopened, "Attach1");
    auto *photo = Element<TVxPhoto>(reopened, "Photo1");
    ASSERT_TRUE(attach && photo);
    EXPECT_EQ(attach->FileContent(), AllBytes());
    EXPECT_EQ(attach->FileName(), "cv & letter.pdf");
    EXPECT_EQ(attach->Extension(), "pdf");
    EXPECT_EQ(attach->MaxSize(), 250000);
    EXPECT_EQ(photo->MaxSize(), 65536);
    EXPECT_EQ(photo->FileName(), "me.jpg");
    // The picture is decoded from the stored JPEG, so its size is the 6 by 4 that Jpeg() made.
    EXPECT_EQ(photo->Picture().size(), QSize(6, 4));
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    // SaveToStream must give back the stored JPEG bytes unchanged, not a re-encoded picture.
    photo->SaveToStream(stream);
    EXPECT_EQ(stream.data(), Jpeg());
    auto *help = Element<TVxHelpButton>(reopened, "HelpButton1");
    EXPECT_EQ(help->Text(), "Fill in <all> fields");
    // The page stored the colour as $80000018, which reads back as clInfoBk.
    EXPECT_EQ(help->Color(), clInfoBk);
    // The &amp; in the file becomes a plain & in the URL.
    EXPECT_EQ(Element<TVxWebLink>(reopened, "WebLink1")->URL(), "http://example.org/?a=1&b=2");
    EXPECT_FALSE(reopened.IsModified()) << "files from the form are no change";
}

// A name stored in a form is only ever a name: paths in it are dropped.
TEST(ActionElementsTest, FileNamesFromTheFormLoseTheirFolders)
{
    // Forward slashes and backslashes are both treated as separators, whatever the platform. A
    // name without a folder is kept unchanged.
    const std::pair<const char *, const char *> cases[] = { { "../../../.bashrc", ".bashrc" },
                                                            { "..\\..\\evil.exe", "evil.exe" },
                                                            { "/etc/passwd", "passwd" },
                                                            { "plain.txt", "plain.txt" } };
    for (const auto &[stored, kept] : cases) {
        TVxFrame frame;
        // Both elements get the same stored name. MaxSize is given because the load fails without
        // it.
        LoadInto(
            frame,
            OnePageForm(
                "<A Class=\"TVxAttach\"><MaxSize>10</MaxSize></A><P Class=\"TVxPhoto\"><MaxSize>10</MaxSize></P>",
                QByteArray("<A><FileName>") + stored + "</FileName></A><P><FileName>" + stored + "</FileName></P>"));
        EXPECT_EQ(Element<TVxAttach>(frame, "A")->FileName(), kept) << stored;
        EXPECT_EQ(Element<TVxPhoto>(frame, "P")->FileName(), kept) << stored;
    }
}

// A missing MaxSize node is read as an empty string and fails the integer parse in the same way as
// bad text. The EVxError message quotes the text it could not parse.
TEST(ActionElementsTest, MaxSizeIsRequired)
{
    struct Case
    {
        const char *maxSize;
        const char *message;
    };
    const Case cases[] = {
        { "", "'' is not a valid integer value" },
        { "<MaxSize>12x</MaxSize>", "'12x' is not a valid integer value" },
        { "<MaxSize>big</MaxSize>", "'big' is not a valid integer value" },
    };
    for (const char *cls : { "TVxAttach", "TVxPhoto" }) {
        for (const Case &c : cases) {
            TVxFrame frame;
            try {
                LoadInto(frame, OnePageForm(QByteArray("<E Class=\"") + cls + "\">" + c.maxSize + "</E>"));
                // Reached only when LoadInto did not throw, for either class.
                ADD_FAILURE() << cls << " loaded with " << c.maxSize;
            } catch (const EVxError &error) {
                EXPECT_EQ(error.Message(), c.message) << cls;
            }
        }
    }
}

// Only MaxSize is given, so every other node takes the reader's default. These can differ from a
// new element's: a read web link has no underline and a read help button is clWhite, while new
// ones are underlined and clInfoBk.
TEST(ActionElementsTest, MissingNodesTakeTheReadDefaults)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<A Class=\"TVxAttach\"><MaxSize>5</MaxSize></A><P Class=\"TVxPhoto\"><MaxSize>7</MaxSize></P>"
                         "<W Class=\"TVxWebLink\"/><H Class=\"TVxHelpButton\"/>"));
    auto *attach = Element<TVxAttach>(frame, "A");
    EXPECT_EQ(attach->Extension(), "");
    EXPECT_EQ(attach->FileName(), "");
    EXPECT_EQ(attach->FileContent(), "");
    auto *photo = Element<TVxPhoto>(frame, "P");
    EXPECT_FALSE(photo->HasPicture()) << "no content, no picture";
    auto *web = Element<TVxWebLink>(frame, "W");
    EXPECT_EQ(web->Caption(), "");
    EXPECT_EQ(web->URL(), "");
    EXPECT_EQ(FontColor(web, clNone), clBlack);
    EXPECT_FALSE(web->font().underline()) << "style 0 when missing";
    auto *help = Element<TVxHelpButton>(frame, "H");
    EXPECT_EQ(help->Color(), clWhite);
    EXPECT_EQ(FontColor(help, clNone), clBlack);
    EXPECT_EQ(help->Text(), "");
}

// Defaults for elements built in code rather than loaded from a file.
TEST(ActionElementsTest, NewElementsHaveTheirOwnDefaults)
{
    TVxFrame frame;
    auto *attach = new TVxAttach(&frame);
    EXPECT_EQ(attach->MaxSize(), 100000);
    EXPECT_EQ(attach->Color(), clWhite);
    EXPECT_EQ(attach->font().family(), "MS Sans Serif");
    EXPECT_EQ(FontColor(attach, clNone), clBlack);
    EXPECT_EQ(attach->size(), QSize(201, 41));
    auto *photo = new TVxPhoto(&frame);
    EXPECT_EQ(photo->MaxSize(), 1000000);
    EXPECT_EQ(photo->size(), QSize(200, 200));
    auto *web = new TVxWebLink(&frame);
    EXPECT_EQ(web->font().family(), "MS Sans Serif");
    EXPECT_TRUE(web->font().underline());
    EXPECT_EQ(FontColor(web, clNone), clBlue);
    auto *help = new TVxHelpButton(&frame);
    EXPECT_EQ(help->Color(), clInfoBk);
    EXPECT_EQ(help->size(), QSize(21, 21));
    // All four class names must be known to TElementRegistry, or forms naming them in a Class
    // attribute could not be loaded.
    for (const char *name : { "TVxWebLink", "TVxAttach", "TVxPhoto", "TVxHelpButton" })
        EXPECT_TRUE(TElementRegistry::Instance().Contains(name)) << name;
}

// The carried files' buttons, whichever of the two elements W is.
const TAttachButtons &ButtonsOf(QWidget *w)
{
    // Precondition: w is a TVxAttach or a TVxPhoto. qobject_cast returns null for any other type,
    // and the second cast's result is used without a check.
    if (auto *attach = qobject_cast<TVxAttach *>(w))
        return attach->Buttons();
    return qobject_cast<TVxPhoto *>(w)->Buttons();
}

TEST(ActionElementsTest, AddingAndDeletingMarkTheFormModifiedUntilCleared)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.jpg");
    WriteFileBytes(file, Jpeg());
    // The answer is queued before the click, because the Add button asks the test dialogs for a
    // file to read.
    const auto add = [file](QWidget *w) {
        TestDialogs().QueueFileAnswer(file);
        QTest::mouseClick(ButtonsOf(w).AddButton(), Qt::LeftButton);
    };
    const auto remove = [](QWidget *w) { QTest::mouseClick(ButtonsOf(w).DeleteButton(), Qt::LeftButton); };
    // The photo's delete case needs a picture to remove, so it gets a reply with content. The
    // attachment's delete case starts empty.
    const QByteArray photoReply =
        "<E><FileName>a.jpg</FileName><FileContent>" + BinaryToText(Jpeg()) + "</FileContent></E>";
    const struct
    {
        const char *node;
        QByteArray reply;
        std::function<void(QWidget *)> act;
    } cases[] = {
        { "<E Class=\"TVxAttach\"><MaxSize>100000</MaxSize></E>", {}, add },
        { "<E Class=\"TVxAttach\"><MaxSize>100000</MaxSize></E>", {}, remove },
        { "<E Class=\"TVxPhoto\"><MaxSize>100000</MaxSize></E>", {}, add },
        { "<E Class=\"TVxPhoto\"><MaxSize>100000</MaxSize></E>", photoReply, remove },
    };
    // Each case loads its node and reply, then hands its action to ExpectUserActionMarksModified.
    for (const auto &c : cases)
        ExpectUserActionMarksModified(c.node, c.reply, c.act);
}

TEST(ActionElementsTest, WebLinkOpensItsAddressOnlyOutsideTheDesigner)
{
    UrlRecorder recorder;
    // Urls with the vxtest scheme are passed to the recorder's Open slot instead of the system, so
    // the test can see what would have been opened.
    QDesktopServices::setUrlHandler("vxtest", &recorder, "Open");
    for (bool designing : { false, true }) {
        TVxFrame frame;
        frame.SetDesigning(designing);
        LoadInto(frame, OnePageForm("<W Class=\"TVxWebLink\"><Caption>go</Caption><URL>vxtest://site/page</URL></W>"));
        auto *link = Element<TVxWebLink>(frame, "W");
        int clicks = 0;
        link->OnClick = [&](QObject *) { ++clicks; };
        // The recorder is shared by both passes, so it is cleared to show only this pass's URLs.
        recorder.opened.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        // Design mode suppresses both OnClick and opening the address.
        EXPECT_EQ(clicks, designing ? 0 : 1) << designing;
        EXPECT_EQ(recorder.opened, designing ? QList<QUrl>() : QList<QUrl>{ QUrl("vxtest://site/page") }) << designing;
    }
    // The handler must be removed before the local recorder is destroyed, because QDesktopServices
    // would otherwise keep a pointer to it.
    QDesktopServices::unsetUrlHandler("vxtest");
}

// Only the help button publishes a value a host can ask for: its note.
TEST(ActionElementsTest, HostsReadTheHelpTextAndNothingElse)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm(CanonicalPage(), CanonicalReply()));
    // Elements that publish nothing answer an empty string. The help text comes back unescaped.
    const std::pair<const char *, const char *> values[] = {
        { "HelpButton1", "Fill in <all> fields" }, { "WebLink1", "" }, { "Attach1", "" }, { "Photo1", "" }
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(frame.ControlValue(name), value) << name;
}

} // namespace
