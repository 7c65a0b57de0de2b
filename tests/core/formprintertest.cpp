/*
 * Prints a loaded three-page form through the frame's Print button into a PDF and checks what
 * InspectPdf reads back: page count, orientation, header texts, embedded images and the
 * information sheet. ThreePageForm builds the form with a floating shape saved under the first
 * page and a fixed one on the second. The fixture loads it, runs pending deferred calls and shows
 * the frame before each print. Printing marks the form modified and writes a new Modification
 * stamp, so several tests check that state before and after. TFormPrinter::PaintPage and FitRect
 * are also called directly.
 */
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "controls/smallbutton.h"
#include "controls/winpages.h"
#include "core/formprinter.h"
#include "core/vxframe.h"
#include "support/pdffacts.h"
#include "support/testsupport.h"

namespace {

// Pixel values as read back from a Format_RGB32 bitmap, whose pixels always carry full alpha.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
const QPoint OnFixedShape(30, 25); // the red shape that lies on the second page
const QPoint OnFloatingShape(120, 25); // the blue shape that follows the shown page

// Three pages; the blue shape floats, the red one lies on the second page.
QByteArray ThreePageForm(int width, int height, const QByteArray &title = "Three")
{
    // The width is written as given, the GUI height as 12 less than the height passed in.
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">"
           "<Information><Title>"
        + title
        + "</Title><ID>ABCDEFGHIJ</ID></Information>"
          "<GUI Width=\""
        + QByteArray::number(width) + "\" Height=\"" + QByteArray::number(height - 12)
        + "\"><Pages>"
          "<First Caption=\"One\"><VxShape1 Class=\"TVxShape\" Left=\"100\" Top=\"10\" Width=\"40\" Height=\"30\" "
          "Float=\"True\"><Shape>2</Shape><ShapeColor>$00FF0000</ShapeColor></VxShape1></First>"
          "<Second Caption=\"Two\"><VxShape2 Class=\"TVxShape\" Left=\"10\" Top=\"10\" Width=\"40\" Height=\"30\" "
          "Float=\"False\"><Shape>2</Shape><ShapeColor>$000000FF</ShapeColor></VxShape2></Second>"
          "<Third Caption=\"Three\"/>"
          "</Pages></GUI></VxForm>\r\n";
}

class FormPrinterTest : public testing::Test
{
protected:
    // Clearing first makes History() hold only the dialogs of the running test.
    void SetUp() override { TestDialogs().ClearHistory(); }
    // Deferred calls queued during a test run here, before the fixture's frame is destroyed.
    void TearDown() override { FlushDeferredCalls(); }

    void Load(int width, int height, const QByteArray &title = "Three")
    {
        LoadInto(frame, ThreePageForm(width, height, title));
        // Work the load deferred runs before the frame is shown and printed.
        FlushDeferredCalls();
        frame.show();
    }
    // Presses the Print button with the dialog answered to print into a PDF.
    PdfFacts PrintWithButton(bool selection)
    {
        const QString pdf = dir.filePath("form.pdf");
        // The queued answer accepts the dialog, gives the PDF path and chooses between all pages
        // and the selection.
        TestDialogs().QueuePrintAnswer({ true, pdf, selection });
        QTest::mouseClick(frame.VxInternalPrintButton, Qt::LeftButton);
        return InspectPdf(pdf);
    }

    QTemporaryDir dir;
    TVxFrame frame;
};

struct OrientationCase
{
    // The form size passed to Load, and whether the printed page must come out wider than tall.
    int width, height;
    bool landscape;
};

class PrintOrientationTest : public FormPrinterTest, public testing::WithParamInterface<OrientationCase>
{
};

TEST_P(PrintOrientationTest, EveryPageThenTheInformationSheet)
{
    Load(GetParam().width, GetParam().height);
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(frame.Info.ValueOf("Modification"), "");

    const PdfFacts pdf = PrintWithButton(false);
    // Four pages: the three form pages followed by the information sheet.
    ASSERT_EQ(pdf.pages, 4);
    EXPECT_EQ(pdf.pageSize.width() > pdf.pageSize.height(), GetParam().landscape)
        << pdf.pageSize.width() << "x" << pdf.pageSize.height();
    ASSERT_EQ(pdf.pageTexts.size(), 4);
    // Each header gives title, caption and page number out of the total, and more text must follow
    // it on the page.
    const QString headers[] = { "Three : One - 1 / 4 - ", "Three : Two - 2 / 4 - ", "Three : Three - 3 / 4 - ",
                                "Three : Information - 4 / 4 - " };
    for (int i = 0; i < 4; ++i) {
        const QString text = pdf.pageTexts[i].trimmed();
        EXPECT_TRUE(text.startsWith(headers[i]) && text.size() > headers[i].size()) << text.toStdString();
    }
    EXPECT_CONTAINS(pdf.pageTexts[3], "Title=Three");
    EXPECT_CONTAINS(pdf.pageTexts[3], "User2=") << "empty lines show their name and equals sign";

    EXPECT_TRUE(frame.Modified()) << "printing counts as a change";
    const QString stamp = frame.Info.ValueOf("Modification");
    EXPECT_NE(stamp, "");
    EXPECT_CONTAINS(pdf.pageTexts[3], "Modification=" + stamp) << "the sheet shows the new stamp";
}

// 600x400 must print landscape; 400x600 and the square 500x500 print portrait.
INSTANTIATE_TEST_SUITE_P(Forms, PrintOrientationTest,
                         testing::Values(OrientationCase{ 600, 400, true }, OrientationCase{ 400, 600, false },
                                         OrientationCase{ 500, 500, false }));

TEST_F(FormPrinterTest, SelectionPrintsThePageShown)
{
    Load(400, 600);
    // With the selection chosen only the active page, index 1, is printed, and it is numbered 1 of
    // 1.
    frame.SetActivePageIndex(1);
    const PdfFacts pdf = PrintWithButton(true);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Three : Two - 1 / 1 - ")) << pdf.pageTexts[0].toStdString();
    EXPECT_TRUE(frame.Modified());
}

TEST_F(FormPrinterTest, HeaderTakesTitleAndCaptionAsTheyStand)
{
    // Title and caption contain %1 and %2, so any argument substitution into the header would
    // change them; they must appear verbatim.
    Load(400, 600, "Rates 5%1 to 9%2");
    frame.SetActivePageIndex(1);
    frame.Page(1)->SetCaption("Step %1");
    const PdfFacts pdf = PrintWithButton(true);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Rates 5%1 to 9%2 : Step %1 - 1 / 1 - "))
        << pdf.pageTexts[0].toStdString();
}

// Under the sanitizers the print system's plug-in leaves thread-local state
// that the leak checker cannot trace; a PDF needs none of it.
TEST_F(FormPrinterTest, PrintingIntoAPdfLoadsNoPrintSystem)
{
    Load(400, 600);
    ASSERT_EQ(PrintWithButton(false).pages, 4);
    // On Linux the process's mapped files list every loaded shared library, so a print plug-in or
    // the CUPS library would show up here.
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_NOT_CONTAINS(mapped, "printsupport/") << "a print support plug-in was loaded";
    EXPECT_NOT_CONTAINS(mapped, "libcups") << "the print system was loaded";
}

TEST_F(FormPrinterTest, PagesArePrintedSharpAndLossless)
{
    Load(600, 400);
    const PdfFacts pdf = PrintWithButton(false);
    // The information sheet has no picture, so four PDF pages give three images.
    ASSERT_EQ(pdf.images.size(), 3) << "one picture for each page";
    for (const PdfImage &image : pdf.images) {
        EXPECT_NE(image.encoding, "jpeg") << "page " << image.page;
        EXPECT_GE(image.dotsPerInch, 299) << "page " << image.page;
    }
}

TEST_F(FormPrinterTest, TheFieldBeingEditedHasTheFocusAgainAfterPrinting)
{
    Load(400, 600);
    auto *field = new QLineEdit(frame.Page(0));
    field->show();
    frame.activateWindow();
    // Focus is set only once the window is active, so hasFocus can hold before the print starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    ASSERT_EQ(PrintWithButton(false).pages, 4);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(FormPrinterTest, CancelledDialogLeavesTheFormUnchanged)
{
    Load(400, 600);
    // Unlike PrintWithButton, no answer is queued before the click.
    QTest::mouseClick(frame.VxInternalPrintButton, Qt::LeftButton);
    ASSERT_FALSE(TestDialogs().History().isEmpty());
    EXPECT_EQ(TestDialogs().History().last().kind, ScriptedDialogProvider::Shown::Print);
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(frame.Info.ValueOf("Modification"), "");
}

TEST_F(FormPrinterTest, FloatingElementsAppearOnlyOnThePageTheyLieOn)
{
    Load(400, 600);
    // The printer paints straight into a frame-sized bitmap, with no dialog and no PDF.
    TFormPrinter printer(frame);
    QImage bitmap(frame.width(), frame.height(), QImage::Format_RGB32);
    // The red shape lies on page index 1 and appears whenever that page is painted; the floating
    // blue one appears only when the painted page is the shown one, as in (0, 0) and (2, 2).
    const struct
    {
        int shown, painted;
        bool red, blue;
    } cases[] = { { 0, 0, false, true },  { 0, 1, true, false }, { 0, 2, false, false },
                  { 2, 0, false, false }, { 2, 1, true, false }, { 2, 2, false, true } };
    for (const auto &c : cases) {
        frame.SetActivePageIndex(c.shown);
        printer.PaintPage(c.painted, bitmap);
        EXPECT_EQ(bitmap.pixel(OnFixedShape) == Red, c.red) << "shown " << c.shown << ", painted " << c.painted;
        EXPECT_EQ(bitmap.pixel(OnFloatingShape) == Blue, c.blue) << "shown " << c.shown << ", painted " << c.painted;
        // The same bitmap is reused for every case, so PaintPage must cover all of it, not only
        // the page area, or an earlier case would show through.
        EXPECT_EQ(bitmap.pixel(5, frame.height() - 1), 0xFFFFFFFF) << "below the page the bitmap is white";
    }
}

TEST(FitRectTest, KeepsTheCornerAndTheBitmapsProportions)
{
    // The rect is scaled to the bitmap's proportions with its top-left kept: 100x100 in 1000x500
    // is limited by the height, giving 500x500; 400x100 is limited by the width, giving 1000x250;
    // 3x7 in 300x300 gives a width of 300*3/7, about 128.6, truncated to 128.
    const struct
    {
        QRect rect;
        int width, height;
        QRect fitted;
    } cases[] = {
        { QRect(10, 20, 1000, 500), 100, 100, QRect(10, 20, 500, 500) },
        { QRect(10, 20, 1000, 500), 400, 100, QRect(10, 20, 1000, 250) },
        { QRect(0, 0, 300, 300), 3, 7, QRect(0, 0, 128, 300) },
        { QRect(0, 0, 300, 300), 0, 7, QRect(0, 0, 300, 300) },
        { QRect(0, 0, 300, 300), 7, -1, QRect(0, 0, 300, 300) },
    };
    // A zero width or a negative height leaves the rect as it was, as the last two cases expect.
    for (const auto &c : cases) {
        QRect rect = c.rect;
        FitRect(rect, c.width, c.height);
        EXPECT_EQ(rect, c.fitted) << c.width << "x" << c.height;
    }
}

} // namespace
