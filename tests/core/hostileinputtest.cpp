// Damaged and hostile forms through the frame: each gives its message or a
// clear error, and the frame loads the next form as if nothing had happened.
#include <QBuffer>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include "base/vxerror.h"
#include "base/zipper.h"
#include "controls/winpages.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "support/testsupport.h"
#include "xml/xmldocument.h"

namespace {

// Depth for the nesting cases: Nested("x", Deep) opens 10000 tags and then closes them, so any
// walker that recursed once per level would go 10000 calls deep.
constexpr int Deep = 10000;

// Wraps the given markup in a VxForm root under an XML declaration that names windows-1252, so
// bytes outside ASCII in the markup are read in that code page; lines end in CRLF.
QByteArray Template(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">" + inner + "</VxForm>\r\n";
}

// Builds a form with a single 300 by 200 page named Page1 that holds the given elements, followed
// by a Reply section that stays empty unless reply markup is passed.
QByteArray OnePage(const QByteArray &elements, const QByteArray &reply = {})
{
    return Template("<GUI Width=\"300\" Height=\"200\"><Pages><Page1 Caption=\"One\">" + elements
                    + "</Page1></Pages></GUI><Reply>" + reply + "</Reply>");
}

// Repeats the opening tag depth times, then the innermost text, then the closing tags, so
// Nested("x", 2, "t") gives "<x><x>t</x></x>".
QByteArray Nested(const QByteArray &name, int depth, const QByteArray &innermost = {})
{
    return ("<" + name + ">").repeated(depth) + innermost + ("</" + name + ">").repeated(depth);
}

// Resident memory at its peak so far, in kilobytes.
long PeakResidentKilobytes()
{
    // The status file exists only in Linux's proc filesystem; elsewhere the open fails and -1
    // comes back, so two readings differ by 0 and the memory bounds below pass without measuring
    // anything.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The known-good form, with one edit whose reply text is "fine"; ExpectUsable loads it after each
// hostile case to show that the frame has recovered.
const QByteArray GoodForm = OnePage("<Edit1 Class=\"TVxEdit\" Left=\"4\" Top=\"4\" Width=\"80\" Height=\"21\"/>",
                                    "<Edit1 Class=\"TVxEdit\"><Text>fine</Text></Edit1>");

class HostileInputTest : public testing::Test
{
protected:
    // Dialog history lives in shared test support, so it is emptied first, and the counts each
    // test checks belong to that test alone.
    void SetUp() override { TestDialogs().ClearHistory(); }
    // Calls that the frame queued for later run before the fixture ends, so none are left pending
    // after the test.
    void TearDown() override { FlushDeferredCalls(); }

    // ffPlain reads the bytes as uncompressed text; loads of compressed bytes pass 0 instead.
    void Load(const QByteArray &bytes) { LoadInto(frame, bytes, ffPlain); }
    QByteArray Save(TFormFileFlags flags) { return StreamedBytes(frame, flags); }
    // The frame is whole: it reads a good form and answers its value.
    void ExpectUsable()
    {
        // A load that threw must not leave the frame marked as still loading.
        EXPECT_FALSE(frame.Loading());
        Load(GoodForm);
        EXPECT_FALSE(frame.LoadFailed());
        EXPECT_EQ(frame.ControlValue(QStringLiteral("Edit1")), "fine");
        // The good form's own deferred calls and dialogs are settled and then forgotten, so the
        // next case starts with an empty history.
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
    }

    TVxFrame frame;
};

TEST_F(HostileInputTest, DamagedElementsStopTheLoadWithTheirMessage)
{
    // Each case must throw an EVxError whose text matches exactly; 2147483648 is one more than the
    // largest 32-bit int, so it is refused and not wrapped to a negative size. The name outside
    // ASCII is a single byte in a form declared windows-1252, and the message must give it back in
    // UTF-8.
    const struct
    {
        const char *name;
        QByteArray form;
        QString message;
    } cases[] = {
        { "required integer that is text", OnePage("<A1 Class=\"TVxAttach\"><MaxSize>lots</MaxSize></A1>"),
          "'lots' is not a valid integer value" },
        { "2 GB does not fit a size", OnePage("<A1 Class=\"TVxAttach\"><MaxSize>2147483648</MaxSize></A1>"),
          "'2147483648' is not a valid integer value" },
        { "name with a hyphen", OnePage("<my-edit Class=\"TVxEdit\"/>"),
          "Component name \"my-edit\" is not a valid identifier" },
        { "name with a dot", OnePage("<Edit.1 Class=\"TVxEdit\"/>"),
          "Component name \"Edit.1\" is not a valid identifier" },
        { "name of a letter outside ASCII", OnePage("<\xC4rger Class=\"TVxEdit\"/>"),
          QString::fromUtf8("Component name \"\xC3\x84rger\" is not a valid identifier") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Load(c.form);
            // ADD_FAILURE records the failure but lets the loop go on to ExpectUsable, where a
            // fatal assertion would stop it.
            ADD_FAILURE() << "the load went through";
        } catch (const EVxError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        ExpectUsable();
    }
}

TEST_F(HostileInputTest, ClassesThatAreNoElementsAreReportedAfterTheLoad)
{
    // None of these names may stand as an element, and the last one is empty; the load does not
    // throw but marks the frame failed, makes no link and raises exactly one dialog.
    for (const char *className : { "TVxFrame", "TVxEditLink", "TWinPage", "VxInternalTopPanel", "" }) {
        SCOPED_TRACE(className);
        Load(OnePage("<Odd Class=\"" + QByteArray(className) + "\"/>"));
        EXPECT_TRUE(frame.LoadFailed());
        EXPECT_TRUE(frame.Links().isEmpty());
        // The dialog is checked only after deferred calls are flushed, which is when it appears in
        // the history.
        FlushDeferredCalls();
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History()[0].text, QString::fromLatin1(TFormInfo::CannotReadMessage));
        TestDialogs().ClearHistory();
        ExpectUsable();
    }
}

TEST_F(HostileInputTest, NegativeSizesGiveEmptyControlsAndSaveAsRead)
{
    // Every size here is negative: the position is kept as given, width and height are raised to
    // zero, and the template save writes those zeros back.
    Load(Template("<GUI Width=\"-300\" Height=\"-200\"><Pages><Page1>"
                  "<Edit1 Class=\"TVxEdit\" Left=\"-5\" Top=\"-7\" Width=\"-20\" Height=\"-30\"/>"
                  "</Page1></Pages></GUI>"));
    EXPECT_FALSE(frame.LoadFailed());
    auto *edit = frame.findChild<QWidget *>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->pos(), QPoint(-5, -7)) << "a control may stand partly off its page";
    EXPECT_EQ(edit->size(), QSize(0, 0));
    EXPECT_GE(frame.width(), 0);
    EXPECT_GE(frame.height(), 0);
    const QByteArray saved = Save(ffTemplate);
    EXPECT_CONTAINS(saved, "<Edit1 Class=\"TVxEdit\" Left=\"-5\" Top=\"-7\" Width=\"0\" Height=\"0\"");
    ExpectUsable();
}

TEST_F(HostileInputTest, ExtremeSizesAreBoundedOnReading)
{
    // MaxExtent bounds what is read: sizes land in 0..MaxExtent and positions in
    // -MaxExtent..MaxExtent, as the saved values of each case show.
    const QByteArray most = QByteArray::number(TVxFrame::MaxExtent);
    // The smallest case gives Top in $ notation, which must be clamped like the decimal values,
    // and a Height of -1 shows that any negative size becomes 0.
    const struct
    {
        const char *name;
        QByteArray gui, element;
        QByteArray savedGui, savedElement;
    } cases[] = {
        { "largest integers", "Width=\"2147483647\" Height=\"2147483647\"",
          "Left=\"2147483647\" Top=\"2147483647\" Width=\"2147483647\" Height=\"2147483647\"",
          "Width=\"" + most + "\" Height=\"" + most + "\"",
          "Left=\"" + most + "\" Top=\"" + most + "\" Width=\"" + most + "\" Height=\"" + most + "\"" },
        { "smallest integers", "Width=\"-2147483648\" Height=\"-2147483648\"",
          "Left=\"-2147483648\" Top=\"$80000000\" Width=\"-2147483648\" Height=\"-1\"", "Width=\"0\" Height=\"0\"",
          "Left=\"-" + most + "\" Top=\"-" + most + "\" Width=\"0\" Height=\"0\"" },
        { "just within", "Width=\"" + most + "\" Height=\"1\"",
          "Left=\"-" + most + "\" Top=\"0\" Width=\"1\" Height=\"" + most + "\"", "Width=\"" + most + "\" Height=\"1\"",
          "Left=\"-" + most + "\" Top=\"0\" Width=\"1\" Height=\"" + most + "\"" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Load(Template("<GUI " + c.gui + "><Pages><Page1><Edit1 Class=\"TVxEdit\" " + c.element
                      + "/></Page1></Pages></GUI>"));
        EXPECT_FALSE(frame.LoadFailed());
        const QByteArray saved = Save(ffTemplate);
        EXPECT_CONTAINS(saved, "<GUI " + c.savedGui + ">");
        EXPECT_CONTAINS(saved, "<Edit1 Class=\"TVxEdit\" " + c.savedElement);
        ExpectUsable();
    }
}

// What the writer makes the reader must take: a compressed form whose text
// is over the reader's limit is refused on saving, and one that comes from
// elsewhere is refused on loading with its own message, not taken for a
// newer file version.
TEST_F(HostileInputTest, FormsOverTheSizeLimitAreNeitherWrittenNorRead)
{
    // The reply text is 2 * 4096 = 8192 bytes, twice the limit, while the rest of the form is
    // small.
    const qsizetype limit = 4096;
    const QByteArray big = OnePage("<Edit1 Class=\"TVxEdit\"/>",
                                   "<Edit1 Class=\"TVxEdit\"><Text>" + QByteArray(2 * limit, 'x') + "</Text></Edit1>");
    // The limit is set before loading, yet the plain load of the big form still goes through; the
    // limit is met on the saves and the compressed load below.
    frame.SetMaxFormSize(limit);
    Load(big);
    const struct
    {
        const char *name;
        TFormFileFlags flags;
        bool withHandler; // the whole document is built before it is written
    } saves[] = { { "form", ffForm, false }, { "form, handler", ffForm, true }, { "compressed reply", 6, false } };
    // Each kind of save must throw with the too-big message and leave its buffer empty, so nothing
    // partial reaches the stream.
    for (const auto &c : saves) {
        SCOPED_TRACE(c.name);
        // The handler does nothing; setting it sends the save down the path that calls OnWriteXml,
        // and each pass sets or clears it afresh.
        frame.OnWriteXml = c.withHandler ? TVxFrame::TXmlEvent([](TVxFrame *, TXmlDocument &) {}) : nullptr;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        try {
            frame.SaveToStream(buffer, c.flags);
            ADD_FAILURE() << "a form the reader refuses was written";
        } catch (const EVxError &error) {
            EXPECT_TRUE(error.Message().startsWith("The form is too big to save")) << error.Message().toStdString();
        }
        EXPECT_TRUE(buffer.data().isEmpty());
    }
    // Cleared so that the saves that follow run without the handler.
    frame.OnWriteXml = nullptr;
    EXPECT_CONTAINS(Save(ffTemplate), QByteArray(2 * limit, 'x')) << "templates are read whole";

    // A file with known contents checks that a refused save to disk neither truncates nor replaces
    // it.
    const QTemporaryDir dir;
    const QString fileName = dir.filePath("kept.vxf");
    WriteFileBytes(fileName, "previous");
    EXPECT_THROW(frame.SaveToFile(fileName, ffForm), EVxError);
    EXPECT_EQ(ReadFileBytes(fileName), "previous") << "a refused save leaves the file as it was";

    // Made with a larger limit, opened with the small one.
    TVxFrame maker;
    // The good form goes back on screen so that, after the refused load, it can be checked to
    // still answer "fine".
    Load(GoodForm);
    // maker was never given the small limit, so it can save the big form that frame refused to
    // write.
    LoadInto(maker, big);
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    maker.SaveToStream(made, ffForm);
    // Closing the buffer and reopening it for reading puts the position back at the start.
    made.close();
    made.open(QIODevice::ReadOnly);
    try {
        // Flags 0 read the bytes as compressed, which is what the ffForm save produced.
        frame.LoadFromStream(made, 0);
        ADD_FAILURE() << "a form over the limit was read";
    } catch (const EVxError &error) {
        EXPECT_TRUE(error.Message().startsWith("The form is too big to open")) << error.Message().toStdString();
    }
    EXPECT_EQ(frame.ControlValue(QStringLiteral("Edit1")), "fine") << "the form on screen stays";
    FlushDeferredCalls();
    EXPECT_TRUE(TestDialogs().History().isEmpty()) << "no newer-version message";
}

TEST_F(HostileInputTest, LargestMaxSizeLoadsWithoutReservingIt)
{
    // Peak memory is read before and after the load; if a MaxSize of 2147483647 bytes were
    // reserved, the peak would rise by about 2 GB, far past the 64 * 1024 kilobytes allowed.
    const long before = PeakResidentKilobytes();
    Load(OnePage("<A1 Class=\"TVxAttach\"><Extension></Extension><MaxSize>2147483647</MaxSize></A1>",
                 "<A1 Class=\"TVxAttach\"><FileName>note.txt</FileName><FileContent>4869</FileContent></A1>"));
    EXPECT_FALSE(frame.LoadFailed());
    QObject *attach = frame.findChild<QObject *>(QStringLiteral("A1"));
    ASSERT_NE(attach, nullptr);
    // The value is kept exactly as read, the largest 32-bit int, whereas the first test refuses
    // 2147483648.
    EXPECT_EQ(attach->property("MaxSize").toInt(), 2147483647);
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024) << "a limit is not a size to allocate";
    const QByteArray saved = Save(ffTemplate);
    EXPECT_CONTAINS(saved, "<MaxSize>2147483647</MaxSize>");
    // The attached file's content comes through the template save unchanged.
    EXPECT_CONTAINS(saved, "<FileContent>4869</FileContent>");
}

TEST_F(HostileInputTest, DeepNestingLoadsWhereverItIs)
{
    // Deep nesting inside an element, a reply or the information loads; nested elements without a
    // class mark the load failed but do not throw, and the frame can still save in every case.
    const struct
    {
        const char *name;
        QByteArray form;
        bool failed;
    } cases[] = {
        { "inside an element", OnePage("<Edit1 Class=\"TVxEdit\">" + Nested("x", Deep) + "</Edit1>"), false },
        { "inside a reply",
          OnePage("<Edit1 Class=\"TVxEdit\"/>", "<Edit1 Class=\"TVxEdit\">" + Nested("Text", Deep, "t") + "</Edit1>"),
          false },
        { "inside the information", Template("<Information>" + Nested("Title", Deep, "t") + "</Information>"), false },
        { "as elements without a class", OnePage(Nested("x", Deep)), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.form);
        EXPECT_EQ(frame.LoadFailed(), c.failed);
        EXPECT_FALSE(Save(ffTemplate).isEmpty());
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
        ExpectUsable();
    }
}

TEST_F(HostileInputTest, WritersWalkDeepDocumentsWithoutRecursion)
{
    // The document is parsed on its own, without a frame, so only the parser and its two writers
    // are exercised.
    TXmlDocument document;
    document.Parse(Template(Nested("a", Deep, "z")));
    // SaveCompact puts no line breaks inside the markup and ends its lines with LF, even though
    // the template's input used CRLF.
    EXPECT_EQ(document.SaveCompact(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<VxForm Version=\"1.0\">" + Nested("a", Deep, "z")
                  + "</VxForm>\n");
    // SaveTextList writes one line per text value: its path of element names from the root, then =
    // and the text, so the single z at depth 10000 gives one line with 10000 /a steps.
    EXPECT_EQ(document.SaveTextList(), "/VxForm" + QByteArray("/a").repeated(Deep) + "=z\r\n");
}

// Forms built to be large for their size, and pages named by the document.

// The peak so far becomes what the process holds now, so that the next peak
// is the next step's own.
void RestartResidentPeak()
{
    // Writing 5 to clear_refs makes the kernel reset VmHWM to the current resident size; if the
    // file cannot be opened, the old peak stays and later readings include earlier peaks.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QByteArray Compressed(QByteArray bytes)
{
    // Compress changes its argument in place, which is why the bytes are taken by value and then
    // returned.
    TZipper::Compress(bytes);
    return bytes;
}

// Concatenates piece(0) through piece(count - 1); a count of zero or less gives an empty array.
QByteArray Repeated(int count, const std::function<QByteArray(int)> &piece)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += piece(i);
    return text;
}

TEST_F(HostileInputTest, MarkupFloodsAreRefusedBeforeTheyTakeTenTimesTheirSize)
{
    // 500000 copies of "<a/>" make 2,000,000 bytes of markup, and copies of "<a>b</a>" make
    // 4,000,000.
    const int count = 500000;
    const struct
    {
        const char *name;
        QByteArray form;
    } cases[] = {
        { "empty elements on a page", OnePage(QByteArray("<a/>").repeated(count)) },
        { "empty elements in the information",
          Template("<Information>" + QByteArray("<a/>").repeated(count) + "</Information>") },
        { "elements of one letter each", Template("<Reply>" + QByteArray("<a>b</a>").repeated(count) + "</Reply>") },
    };
    for (const auto &c : cases) {
        // Each flood is tried as plain text and as compressed bytes, and both must be refused with
        // the same message.
        for (const bool compressed : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (compressed ? ", compressed" : ", plain"));
            const QByteArray bytes = compressed ? Compressed(c.form) : c.form;
            // The peak is reset before each case so that an earlier case's peak cannot hide this
            // one's.
            RestartResidentPeak();
            // The bound below is in bytes: the kilobyte rise times 1024, checked against 11 times
            // the uncompressed form plus 2 MB of slack, about 24 MB for the 2,000,000-byte flood,
            // even when the bytes read were compressed.
            const long before = PeakResidentKilobytes();
            try {
                LoadInto(frame, bytes, compressed ? 0 : ffPlain);
                ADD_FAILURE() << "the flood was loaded";
            } catch (const EVxError &error) {
                EXPECT_STREQ(error.what(), "The file is too big");
            }
#ifndef __SANITIZE_ADDRESS__ // the sanitizer's own bookkeeping multiplies every allocation
            // The text read and ten times it for the document, where a built
            // document of empty elements takes seventeen.
            EXPECT_LE((PeakResidentKilobytes() - before) * 1024, 11 * c.form.size() + 2 * 1024 * 1024);
#else
            (void)before;
#endif
            // For both the plain and the compressed bytes, the frame must still load a normal form
            // after the refusal.
            ExpectUsable();
        }
    }
}

TEST_F(HostileInputTest, DenseFormsTheSuiteWritesLoadAndSaveUnchanged)
{
    // The densest markup the suite writes: information lines without values
    // and one-letter list items, megabytes of them.
    const int count = 200000;
    // 200000 information lines named N0 to N199999, and 3000 items named Item0 to Item2999 that
    // each hold the single letter a.
    const int items = 3000;
    Load(Template(
        "<Information>" + Repeated(count, [](int i) { return "<N" + QByteArray::number(i) + "/>"; })
        + "</Information><GUI Width=\"300\" Height=\"200\"><Pages><Page1><DropDown1 Class=\"TVxDropDown\"><Items>"
        + Repeated(items,
                   [](int i) { return "<Item" + QByteArray::number(i) + ">a</Item" + QByteArray::number(i) + ">"; })
        + "</Items></DropDown1></Page1></Pages></GUI>"));
    // Saved as a form and read back with flags 0 as compressed bytes.
    const QByteArray saved = Save(ffForm);
    LoadInto(frame, saved, 0);
    EXPECT_FALSE(frame.LoadFailed());
    // The lookup by "n199999" finds "N199999", so names match without regard to case, and the
    // index shows that the 200000 lines kept their order: last = first + 199999.
    EXPECT_EQ(frame.Info.IndexOfName(QStringLiteral("n199999")),
              frame.Info.IndexOfName(QStringLiteral("N0")) + count - 1);
    const auto *dropDown = frame.findChild<QComboBox *>(QStringLiteral("DropDown1"));
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->count(), items);
    // A second save must match the first byte for byte, so the load and save neither lose nor add
    // anything.
    EXPECT_EQ(Save(ffForm), saved);
}

TEST_F(HostileInputTest, PagesTakeTheirNamesFromTheDocumentAmongPagesAlone)
{
    // Page names are checked like element names: a second page whose name differs only in case is
    // refused as already existing, and a hyphen keeps a name from being an identifier.
    const struct
    {
        const char *name;
        QByteArray pages;
        QString message;
    } refused[] = {
        { "the same name twice", "<Page2/><PAGE2/>", "A component named PAGE2 already exists" },
        { "no identifier", "<my-page/>", "Component name \"my-page\" is not a valid identifier" },
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        try {
            Load(Template("<GUI><Pages>" + c.pages + "</Pages></GUI>"));
            ADD_FAILURE() << "the load went through";
        } catch (const EVxError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        ExpectUsable();
    }

    // An element may share a page's name: they are named in different scopes.
    Load(Template("<GUI><Pages><Page2><Edit1 Class=\"TVxEdit\"/></Page2><Edit1/></Pages></GUI>"));
    ASSERT_EQ(frame.PageCount(), 2);
    // Page is zero-based, so index 1 is the second page, the one named Edit1.
    EXPECT_EQ(frame.Page(1)->objectName(), "Edit1");
    // New pages take the first number that the document left free.
    EXPECT_EQ(frame.AddPage(false)->objectName(), "Page1");
    EXPECT_EQ(frame.AddPage(false)->objectName(), "Page3");
}

} // namespace
