/*
 * Tests copying, cutting and pasting design elements through the system clipboard on the surface
 * fixture. Copy writes the selection as a VxClipBoard XML document. Paste reads such text back
 * onto a given page, gives any name already taken the next free one, selects what it placed and
 * marks the list modified. DesignOf compares two elements' written designs with their own names
 * and their page's name taken out, so a copy can be checked against its original.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "core/xmllink.h"
#include "designer/surface/designclipboard.h"
#include "designer/surface/elementsnapshot.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

using ClipboardTest = SurfaceTest;

namespace {

QString ClipboardText()
{
    // The clipboard as text, which is how the copy is read back.
    return QApplication::clipboard()->text();
}

// An element's design as its link writes it, under whatever name it has.
QByteArray DesignOf(QWidget *element, const QString &asName)
{
    // The element's link is found through its Link property. Its snapshot text is what the
    // comparison works on.
    auto *link = qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>());
    TElementSnapshot snapshot = TakeSnapshot(*link);
    // Both the element's name and its page's name are replaced, so only the design itself differs
    // between two elements.
    return snapshot.text.replace(element->objectName().toUtf8(), asName.toUtf8())
        .replace(element->parentWidget()->objectName().toUtf8(), "Page");
}

} // namespace

TEST_F(ClipboardTest, CopyWritesTheReadableDocumentOfTheSelection)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(8, 16, 65, 17));
    QWidget *edit = Place(QStringLiteral("TVxEdit"), QRect(80, 16, 121, 21));
    label->setToolTip(QStringLiteral("A & B"));
    // Text typed into the edit is content, not design, and must not be copied.
    qobject_cast<QLineEdit *>(edit)->setText(QStringLiteral("typed, never copied"));
    // The edit is selected before the label, and the document must follow that order.
    list->SelectOnly(HookOf(edit));
    list->AddToSelection(HookOf(label));
    list->CopyToClipboard();
    const QByteArray expected = Lines({
        R"(<?xml version="1.0" encoding="windows-1252"?>)",
        R"(<VxClipBoard Version="1.0">)",
        R"(  <GUI>)",
        R"(    <Pages>)",
        R"(      <Page1>)",
        R"(        <VxEdit1 Class="TVxEdit" Left="80" Top="16" Width="121" Height="21" Float="False">)",
        R"(          <Hint></Hint>)",
    });
    const QByteArray text = ClipboardText().toUtf8();
    EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
    EXPECT_CONTAINS(text, QByteArray(R"(<VxLabel1 Class="TVxLabel" Left="8" Top="16" Width="65" Height="17")"));
    // The tooltip is written as the element's Hint, with the ampersand escaped.
    EXPECT_CONTAINS(text, QByteArray("<Hint>A &amp; B</Hint>"));
    EXPECT_TRUE(text.indexOf("VxEdit1") < text.indexOf("VxLabel1")) << "selection order";
    EXPECT_NOT_CONTAINS(text, QByteArray("typed, never copied"));
    // Neither Reply nor Information nodes belong in a copy, which holds only elements.
    EXPECT_NOT_CONTAINS(text, QByteArray("Reply"));
    EXPECT_NOT_CONTAINS(text, QByteArray("Information"));
    EXPECT_TRUE(text.endsWith("</VxClipBoard>\r\n"));

    // With nothing selected, the copy is an empty VxClipBoard element after the declaration.
    list->SelectOnly(nullptr);
    list->CopyToClipboard();
    EXPECT_EQ(
        ClipboardText().toUtf8(),
        Lines({ R"(<?xml version="1.0" encoding="windows-1252"?>)", R"(<VxClipBoard Version="1.0"></VxClipBoard>)" }));
}

// A copy pasted onto its own page lies over the original under the next
// free names, with the same design, and ends up selected.
TEST_F(ClipboardTest, PasteBackGivesTheSameDesignUnderNewNames)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(8, 16, 65, 17));
    QWidget *memo = Place(QStringLiteral("TVxMemo"), QRect(80, 16, 121, 61));
    label->setToolTip(QStringLiteral("hint"));
    list->SelectOnly(HookOf(label));
    list->AddToSelection(HookOf(memo));
    list->CopyToClipboard();
    // Reset so the check below shows that the paste itself marked the list modified.
    list->Modified = false;
    list->PasteFromClipboard(frame, page1);

    // The originals keep VxLabel1 and VxMemo1, so the pasted copies take number 2, in the order
    // they were copied.
    EXPECT_EQ(SelectedNames(), (QStringList{ "VxLabel2", "VxMemo2" }));
    EXPECT_TRUE(list->Modified);
    QWidget *label2 = list->Selected(0)->Control();
    QWidget *memo2 = list->Selected(1)->Control();
    EXPECT_EQ(label2->geometry(), label->geometry());
    EXPECT_EQ(label2->parentWidget(), page1);
    EXPECT_EQ(DesignOf(label2, "X"), DesignOf(label, "X"));
    EXPECT_EQ(DesignOf(memo2, "X"), DesignOf(memo, "X"));
    // Two originals and two copies.
    EXPECT_EQ(list->ElementList->count(), 4);
}

TEST_F(ClipboardTest, PasteOnAnotherPageAndCutBringsBackTheNames)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(40, 48, 65, 17));
    list->SelectOnly(HookOf(label));
    list->Modified = false;
    // The cut removes the element from the form, so its name becomes free again.
    list->CutToClipboard();
    EXPECT_TRUE(list->Modified);
    EXPECT_TRUE(frame->Links().isEmpty());
    frame->SetActivePage(page2);
    list->PasteFromClipboard(frame, page2);
    // Pasted on page2, the label takes back the name VxLabel1 and its old position.
    ASSERT_EQ(SelectedNames(), QStringList{ "VxLabel1" });
    QWidget *pasted = list->Selected(0)->Control();
    EXPECT_EQ(pasted->parentWidget(), page2);
    EXPECT_EQ(pasted->geometry(), QRect(40, 48, 65, 17));
}

// Text that is no designer document, or a broken one, pastes nothing; a
// class this program does not know is left out.
TEST_F(ClipboardTest, ForeignAndBrokenTextsPasteNothing)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 65, 17));
    const QByteArray element = R"(<VxEdit7 Class="TVxEdit" Left="8" Top="40" Width="100" Height="21"/>)";
    struct Case
    {
        const char *name;
        QByteArray text;
        bool clearsSelection;
        QStringList pasted;
    };
    // Each case pastes onto page1 while only VxLabel1 is selected.
    const QByteArray head = R"(<?xml version="1.0"?><VxClipBoard Version="1.0">)";
    // Text without a declaration, or with another root, leaves the selection alone. A VxClipBoard
    // that is broken or has no pages clears the selection and pastes nothing. An unknown class is
    // skipped while the rest is pasted, and elements of two pages both land on the one target
    // page.
    const Case cases[] = {
        { "plain text naming the document", "VxClipBoard without a declaration", false, {} },
        { "declaration only", R"(<?xml version="1.0"?><Other/>)", false, {} },
        { "malformed", head + "<GUI><Pages><Page1>" + element, true, {} },
        { "no pages", head + "<GUI/></VxClipBoard>", true, {} },
        { "unknown class skipped",
          head + R"(<GUI><Pages><Page1><X1 Class="TNoSuch"/>)" + element + "</Page1></Pages></GUI></VxClipBoard>",
          true,
          { "VxEdit7" } },
        { "two pages land on one",
          head + "<GUI><Pages><PageA>" + element
              + R"(</PageA><PageB><VxEdit8 Class="TVxEdit" Left="64" Top="80" Width="50" Height="21"/></PageB></Pages></GUI></VxClipBoard>)",
          true,
          { "VxEdit7", "VxEdit8" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list->SelectOnly(HookOf(label));
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        list->PasteFromClipboard(frame, page1);
        if (c.clearsSelection)
            EXPECT_EQ(SelectedNames(), c.pasted);
        else
            EXPECT_EQ(SelectedNames(), QStringList{ "VxLabel1" });
        for (int i = 0; i < list->SelectedCount(); ++i) {
            // The element from the second page keeps the position it had there.
            if (list->Selected(i)->Control()->objectName() == "VxEdit8") {
                EXPECT_EQ(list->Selected(i)->Control()->geometry(), QRect(64, 80, 50, 21));
            }
        }
        // Pasted elements are deleted so each case starts with the label alone. The loop runs
        // backwards so the indices still to visit stay valid if a deletion drops an entry from the
        // selection.
        for (int i = list->SelectedCount() - 1; i >= 0; --i)
            if (list->Selected(i)->Control() != label)
                delete list->Selected(i)->Control();
    }
}

// With no page to paste onto, nothing happens.
TEST_F(ClipboardTest, PasteWithoutAPageDoesNothing)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 65, 17));
    list->SelectOnly(HookOf(label));
    list->CopyToClipboard();
    list->Modified = false;
    // No page: the selection, the modified flag and the single element all stay as they were.
    list->PasteFromClipboard(frame, nullptr);
    EXPECT_EQ(SelectedNames(), QStringList{ "VxLabel1" });
    EXPECT_FALSE(list->Modified);
    EXPECT_EQ(frame->Links().size(), 1);
}

// Past a hundred elements of a class the names go on: no name is given twice.
TEST_F(ClipboardTest, NamesGoOnPastAHundred)
{
    QList<QWidget *> labels;
    // 102 labels are placed, to go past a hundred of one class.
    for (int i = 0; i < 102; ++i)
        labels.append(list->PlaceNew(QStringLiteral("TVxLabel"), frame, page1));
    EXPECT_EQ(labels.last()->objectName(), QStringLiteral("VxLabel102"));
    list->SelectOnly(HookOf(labels[0]));
    list->AddToSelection(HookOf(labels[1]));
    list->CopyToClipboard();
    list->PasteFromClipboard(frame, page1);
    // The copies take the next numbers after 102, not a name already in use.
    EXPECT_EQ(SelectedNames(), (QStringList{ "VxLabel103", "VxLabel104" }));
}
