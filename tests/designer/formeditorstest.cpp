/*
 * Drives the five form-level editors (main form, page order, tab order, message and information
 * viewer) through OpenEditorWith on a designed form. Each test opens an editor on the window or
 * the frame, works its controls inside the callback, and closes it with OK or Cancel. It then
 * checks the frame, its pages, the information values or the Written() output against a snapshot
 * taken before. The fixture sizes the window and frame so that the main form editor reads a 500 by
 * 300 form. TabOrderTest adds edits, a label, a control on another page and a selection frame, to
 * check which controls are listed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/taborder.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/mainformpropedit.h"
#include "designer/editors/messagepropedit.h"
#include "designer/editors/pageorderpropedit.h"
#include "designer/editors/propviewer.h"
#include "designer/editors/taborderdlg.h"
#include "designer/editors/updown.h"
#include "designer/surface/valuelist.h"
#include "editorhelpers.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

// The designed form as the designer holds it: the window, a 1-pixel focus
// line along its top, the frame below it filling the rest.
class FormEditorTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        window->setObjectName(QStringLiteral("MainForm"));
        // The frame starts one pixel down and is 300 plus TopPanelHeight tall, so the main form
        // editor reads a form height of 300. The window is one pixel taller than the frame.
        frame->setGeometry(0, 1, 500, 300 + TVxFrame::TopPanelHeight);
        window->resize(500, 300 + TVxFrame::TopPanelHeight + 1);
    }

    template<class Editor>
    int Open(const char *className, QObject *target, const std::function<void(Editor &)> &work)
    {
        // A failed cast stops only the lambda. OpenEditorWith then cancels the editor that is
        // still open.
        return OpenEditorWith(QString::fromLatin1(className), target, window, [&work](TVxPropEdit &editor) {
            auto *typed = qobject_cast<Editor *>(&editor);
            ASSERT_TRUE(typed);
            work(*typed);
        });
    }
};

// Types Text into Edit and leaves it, as the user does before pressing OK.
void Type(QLineEdit *edit, const QString &text)
{
    // Nothing here moves the focus away. The field is left when the next Type call focuses another
    // field, so the last field typed still has the focus when done() is called.
    edit->setFocus();
    edit->setText(text);
}

TEST_F(FormEditorTest, MainFormEditorFillsFromTheWindowAndItsActivePage)
{
    page1->SetColor(0x00FFCC99);
    // The title comes from the window's object name, the size from the frame (500 by 300), and the
    // page fields from the active page, page1.
    Open<TMainFormPropEdit>("TMainFormPropEdit", window, [](TMainFormPropEdit &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Properties: MainForm"));
        EXPECT_EQ(editor.FormWidthEdit->text(), QStringLiteral("500"));
        EXPECT_EQ(editor.FormHeightEdit->text(), QStringLiteral("300"));
        EXPECT_EQ(editor.PageTitleEdit->text(), QStringLiteral("Page1"));
        EXPECT_EQ(editor.PageNameEdit->text(), QStringLiteral("Page1"));
        EXPECT_EQ(editor.PageColorEdit->SelectedColor(), 0x00FFCC99);
    });
}

TEST_F(FormEditorTest, MainFormEditorSetsTheSizeWithinItsRangeOnOk)
{
    const struct
    {
        const char *width;
        const char *height;
        const char *written;
    } cases[] = {
        { "640", "480", "<GUI Width=\"640\" Height=\"480\">" },
        { "100", "5000", "<GUI Width=\"150\" Height=\"1200\">" },
        { "abc", "150", "<GUI Width=\"150\" Height=\"150\">" },
    };
    // The width has a minimum of 150 and the height a maximum of 1200, so 100 becomes 150 and 5000
    // becomes 1200. A width that is not a number also falls to 150.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        const int result = Open<TMainFormPropEdit>("TMainFormPropEdit", window, [&c](TMainFormPropEdit &editor) {
            Type(editor.FormWidthEdit, QString::fromLatin1(c.width));
            Type(editor.FormHeightEdit, QString::fromLatin1(c.height));
            editor.done(QDialog::Accepted);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_CONTAINS(Written(), QByteArray(c.written));
        // After a resize the window must still be exactly one pixel taller than the frame.
        EXPECT_EQ(window->height(), frame->height() + 1) << "the focus line stays above the frame";
    }
}

TEST_F(FormEditorTest, MainFormEditorWritesThePageOnOkAndNothingOnCancel)
{
    const QByteArray before = Written();
    const auto change = [](TMainFormPropEdit &editor) {
        Type(editor.FormWidthEdit, QStringLiteral("333"));
        Type(editor.PageTitleEdit, QStringLiteral("Welcome page"));
        Type(editor.PageNameEdit, QStringLiteral("Welcome"));
        editor.PageColorEdit->ChooseColor(0x0000FF00);
    };
    EXPECT_EQ(Open<TMainFormPropEdit>("TMainFormPropEdit", window,
                                      [&change](TMainFormPropEdit &editor) {
                                          change(editor);
                                          editor.done(QDialog::Rejected);
                                      }),
              QDialog::Rejected);
    EXPECT_EQ(Written(), before);

    EXPECT_EQ(Open<TMainFormPropEdit>("TMainFormPropEdit", window,
                                      [&change](TMainFormPropEdit &editor) {
                                          change(editor);
                                          editor.done(QDialog::Accepted);
                                      }),
              QDialog::Accepted);
    const QByteArray after = Written();
    // The height was not typed, so it stays 300 while the width becomes 333. The page is written
    // under its new name with its caption and colour.
    EXPECT_CONTAINS(after, QByteArray("<GUI Width=\"333\" Height=\"300\">"));
    EXPECT_CONTAINS(after, QByteArray("<Welcome Caption=\"Welcome page\" Color=\"$0000FF00\">"));
}

TEST_F(FormEditorTest, APageNameTheFormRefusesStopsTheOkAfterTheSizeAndCaption)
{
    const struct
    {
        const char *name;
        const char *message;
    } cases[] = {
        { "Page2", "A component named Page2 already exists" },
        { "pages", "A component named pages already exists" }, // the frame's page container
        { "2nd", "Component name \"2nd\" is not a valid identifier" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestDialogs().ClearHistory();
        const TColor color = page1->Color();
        // The width and caption are applied before the name is checked, and the colour only after
        // it. So after the refusal the width is 400 and the caption is "First", while the name and
        // colour are unchanged.
        const int result = Open<TMainFormPropEdit>("TMainFormPropEdit", window, [&](TMainFormPropEdit &editor) {
            Type(editor.FormWidthEdit, QStringLiteral("400"));
            Type(editor.PageTitleEdit, QStringLiteral("First"));
            Type(editor.PageNameEdit, QString::fromLatin1(c.name));
            editor.PageColorEdit->ChooseColor(0x000000FF);
            editor.done(QDialog::Accepted);
            EXPECT_TRUE(editor.isVisible()) << "the window stays open to correct the name";
            EXPECT_EQ(ShownTexts(), QStringList{ QString::fromLatin1(c.message) });
            EXPECT_EQ(frame->width(), 400);
            EXPECT_EQ(page1->Caption(), QStringLiteral("First"));
            EXPECT_EQ(page1->objectName(), QStringLiteral("Page1"));
            EXPECT_EQ(page1->Color(), color);
            editor.done(QDialog::Rejected);
        });
        // The callback's final done() passes Rejected, yet the run reports Accepted because the
        // width and caption were already applied.
        EXPECT_EQ(result, QDialog::Accepted) << "what went in is the designer's to record";
        // The caption is reset so each case starts from "Page1". The width is typed again in every
        // case anyway.
        page1->SetCaption(QStringLiteral("Page1"));
    }
}

TEST_F(FormEditorTest, MainFormEditorWithoutPagesEditsTheSizeOnly)
{
    frame->DeletePage(page1);
    frame->DeletePage(page2);
    page1 = page2 = nullptr;
    // With no pages, the page fields are disabled and the title reads "No pages", while a height
    // change is still written.
    Open<TMainFormPropEdit>("TMainFormPropEdit", window, [](TMainFormPropEdit &editor) {
        EXPECT_EQ(editor.PageTitleEdit->text(), QStringLiteral("No pages"));
        EXPECT_FALSE(editor.PageTitleEdit->isEnabled());
        EXPECT_FALSE(editor.PageNameEdit->isEnabled());
        EXPECT_FALSE(editor.PageColorEdit->isEnabled());
        Type(editor.FormHeightEdit, QStringLiteral("222"));
        editor.done(QDialog::Accepted);
    });
    EXPECT_CONTAINS(Written(), QByteArray("<GUI Width=\"500\" Height=\"222\">"));
}

TEST_F(FormEditorTest, PageOrderEditorMovesPagesOnOkAndNothingOnCancel)
{
    TWinPage *page3 = frame->AddPage(false);
    page3->SetCaption(QStringLiteral("Third"));
    frame->SetActivePage(page3);
    const QByteArray before = Written();
    // The third page starts on row 2 because it is active. Two presses reach the top, the third
    // does nothing, and down then up return it to row 0.
    const auto moveThirdToTop = [](TPageOrderPropEdit &editor) {
        ASSERT_EQ(editor.PageList->count(), 3);
        EXPECT_EQ(editor.PageList->currentRow(), 2) << "the active page";
        editor.MoveUpButton->click();
        editor.MoveUpButton->click();
        editor.MoveUpButton->click(); // already at the top
        EXPECT_EQ(editor.PageList->currentRow(), 0);
        editor.MoveDnButton->click();
        editor.MoveUpButton->click();
    };
    Open<TPageOrderPropEdit>("TPageOrderPropEdit", frame, [&](TPageOrderPropEdit &editor) {
        moveThirdToTop(editor);
        editor.done(QDialog::Rejected);
    });
    EXPECT_EQ(Written(), before);

    Open<TPageOrderPropEdit>("TPageOrderPropEdit", frame, [&](TPageOrderPropEdit &editor) {
        moveThirdToTop(editor);
        editor.PageList->setCurrentRow(1);
        editor.done(QDialog::Accepted);
    });
    // After OK the order is page3, page1, page2. The page selected in the list (row 1, page1)
    // becomes the active page.
    EXPECT_EQ(frame->Page(0), page3);
    EXPECT_EQ(frame->Page(1), page1);
    EXPECT_EQ(frame->Page(2), page2);
    EXPECT_EQ(frame->ActivePage(), page1) << "the page selected in the list is shown";
    const QByteArray after = Written();
    EXPECT_LT(after.indexOf("<Page3 Caption=\"Third\""), after.indexOf("<Page1 "));
}

class TabOrderTest : public FormEditorTest
{
protected:
    void SetUp() override
    {
        FormEditorTest::SetUp();
        // Three edits are placed 32 pixels apart on the active page. The label takes no focus and
        // the last edit is on page2, so the list must leave both out.
        for (int i = 0; i < 3; ++i)
            edits.append(Place(QStringLiteral("TVxEdit"), QRect(16, 16 + 32 * i, 120, 22)));
        Place(QStringLiteral("TVxLabel"), QRect(200, 16, 80, 20)); // takes no focus
        Place(QStringLiteral("TVxEdit"), QRect(16, 16, 120, 22), page2); // another page
        list->SelectOnly(HookOf(edits[1])); // puts a selection frame on the page
    }

    QStringList Entries(const TTabOrderDlg &editor) const
    {
        QStringList texts;
        for (int row = 0; row < editor.ControlList->count(); ++row)
            texts << editor.ControlList->item(row)->text();
        return texts;
    }

    QList<QWidget *> edits;
};

TEST_F(TabOrderTest, ListsTheActivePagesControlsInTabOrderWithoutTheSelectionFrames)
{
    ASSERT_TRUE(HookOf(edits[1])->Frame());
    SetTabOrder(edits[0], 2);
    SetTabOrder(edits[1], 0);
    SetTabOrder(edits[2], 1);
    // With tab orders 2, 0 and 1, the list runs VxEdit2, VxEdit3, VxEdit1 and starts on row 0. It
    // leaves out the label, the page2 edit and the selection frame around the second edit.
    Open<TTabOrderDlg>("TTabOrderDlg", frame, [this](TTabOrderDlg &editor) {
        EXPECT_EQ(Entries(editor), QStringList({ "VxEdit2: TVxEdit", "VxEdit3: TVxEdit", "VxEdit1: TVxEdit" }));
        EXPECT_EQ(editor.ControlList->currentRow(), 0);
        EXPECT_TRUE(editor.OKButton->isEnabled());
    });
}

TEST_F(TabOrderTest, OkNumbersTheControlsInTheListsOrderAndCancelKeepsThem)
{
    const QByteArray before = Written();
    const auto moveFirstDown = [](TTabOrderDlg &editor) {
        // Down moves the first row's control to row 1 while the selection stays on row 0.
        editor.DownButton->click();
        EXPECT_EQ(editor.ControlList->currentRow(), 0) << "the selection stays on its row";
        EXPECT_EQ(editor.ControlList->item(1)->text(), QStringLiteral("VxEdit1: TVxEdit"));
    };
    EXPECT_EQ(Open<TTabOrderDlg>("TTabOrderDlg", frame,
                                 [&](TTabOrderDlg &editor) {
                                     moveFirstDown(editor);
                                     editor.done(QDialog::Rejected);
                                 }),
              QDialog::Rejected);
    EXPECT_EQ(Written(), before);

    EXPECT_EQ(Open<TTabOrderDlg>("TTabOrderDlg", frame,
                                 [&](TTabOrderDlg &editor) {
                                     moveFirstDown(editor);
                                     editor.done(QDialog::Accepted);
                                 }),
              QDialog::Accepted);
    // Once hooked, the edits are outside the page's tab chain, so their numbers are read through
    // TabOrderOf. OK numbers them 0, 1 and 2 in the list's order.
    EXPECT_EQ(TabOrderedChildren(page1).size(), 0) << "hooked controls take no focus in design";
    EXPECT_EQ(TabOrderOf(edits[1]), 0);
    EXPECT_EQ(TabOrderOf(edits[0]), 1);
    EXPECT_EQ(TabOrderOf(edits[2]), 2);
    EXPECT_NE(Written(), before);
}

TEST_F(TabOrderTest, OkWithoutAMoveIsCancelAndUpTwiceRestoresTheOrder)
{
    for (int i = 0; i < 3; ++i)
        SetTabOrder(edits[i], 5 + i);
    // OK with no move returns Rejected and keeps the numbers 5, 6 and 7.
    EXPECT_EQ(Open<TTabOrderDlg>("TTabOrderDlg", frame, [](TTabOrderDlg &editor) { editor.done(QDialog::Accepted); }),
              QDialog::Rejected);
    EXPECT_EQ(TabOrderOf(edits[0]), 5) << "nothing renumbered";

    QStringList first;
    EXPECT_EQ(Open<TTabOrderDlg>("TTabOrderDlg", frame,
                                 [&](TTabOrderDlg &editor) {
                                     first = Entries(editor);
                                     // The selection stays on row 2 after each Up. The second Up
                                     // therefore moves back the control the first one displaced,
                                     // and the list is as it started.
                                     editor.ControlList->setCurrentRow(2);
                                     editor.UpButton->click();
                                     EXPECT_NE(Entries(editor), first);
                                     editor.UpButton->click();
                                     EXPECT_EQ(Entries(editor), first);
                                     editor.done(QDialog::Accepted);
                                 }),
              QDialog::Accepted);
    // A move took place, so OK renumbers the controls from 0 in list order even though the order
    // looks unchanged.
    EXPECT_EQ(TabOrderOf(edits[0]), 0);
    EXPECT_EQ(TabOrderOf(edits[2]), 2);
}

TEST_F(FormEditorTest, TabOrderWithoutControlsCanOnlyBeCancelled)
{
    // A label takes no focus, so the list stays empty and only Cancel is possible.
    Place(QStringLiteral("TVxLabel"), QRect(10, 10, 50, 20));
    Open<TTabOrderDlg>("TTabOrderDlg", frame, [](TTabOrderDlg &editor) {
        EXPECT_EQ(editor.ControlList->count(), 0);
        EXPECT_FALSE(editor.OKButton->isEnabled());
    });
}

TEST_F(FormEditorTest, MessageEditorWritesTheMessageAndItsTypeOnOk)
{
    const struct
    {
        const char *storedType;
        const char *message;
        int chosen; // -1: leave the type as opened
        const char *shownType;
        const char *writtenType;
    } cases[] = {
        { "Stop", "Read me", -1, "Stop", "Stop" },
        { "Urgent", "Read me", -1, "Information", "Information" },
        { "", "Careful", 1, "Information", "Important" },
        { "Stop", "", -1, "Stop", "" }, // no message, no type
    };
    // A stored type is shown when the combo knows it, like "Stop". An unknown type such as
    // "Urgent" shows as Information and is written as Information, and an empty one also shows
    // Information. Choosing index 1 writes "Important". With an empty message the written type is
    // empty too.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedType);
        frame->Info.SetValue(QStringLiteral("MessageType"), QString::fromLatin1(c.storedType));
        Open<TMessagePropEdit>("TMessagePropEdit", frame, [&c](TMessagePropEdit &editor) {
            EXPECT_EQ(editor.MsgTypeCombo->currentText(), QString::fromLatin1(c.shownType));
            EXPECT_EQ(editor.Glypt->size(), QSize(32, 32));
            if (c.chosen >= 0)
                editor.MsgTypeCombo->setCurrentIndex(c.chosen);
            Type(editor.MsgEdit, QString::fromLatin1(c.message));
            editor.done(QDialog::Accepted);
        });
        EXPECT_CONTAINS(Written(), "<Message>" + QByteArray(c.message) + "</Message>");
        EXPECT_CONTAINS(Written(), "<MessageType>" + QByteArray(c.writtenType) + "</MessageType>");
    }
}

TEST_F(FormEditorTest, MessageEditorCancelWritesNothingAndClearEmptiesMessageAndType)
{
    frame->Info.SetValue(QStringLiteral("Message"), QStringLiteral("Hello"));
    frame->Info.SetValue(QStringLiteral("MessageType"), QStringLiteral("Important"));
    const QByteArray before = Written();
    EXPECT_EQ(Open<TMessagePropEdit>("TMessagePropEdit", frame,
                                     [](TMessagePropEdit &editor) {
                                         EXPECT_EQ(editor.MsgEdit->text(), QStringLiteral("Hello"));
                                         Type(editor.MsgEdit, QStringLiteral("Bye"));
                                         editor.MsgTypeCombo->setCurrentIndex(2);
                                         editor.done(QDialog::Rejected);
                                     }),
              QDialog::Rejected);
    EXPECT_EQ(Written(), before);

    // The clear button closes the editor with Accepted, and both the message and the type are
    // written out empty.
    EXPECT_EQ(Open<TMessagePropEdit>("TMessagePropEdit", frame,
                                     [](TMessagePropEdit &editor) { editor.ClearButton->click(); }),
              QDialog::Accepted);
    EXPECT_CONTAINS(Written(), QByteArray("<Message></Message>"));
    EXPECT_CONTAINS(Written(), QByteArray("<MessageType></MessageType>"));
}

TEST_F(FormEditorTest, InformationEditorShowsElevenRowsAndBothPermissions)
{
    frame->Info.SetValue(QStringLiteral("Title"), QStringLiteral("Survey"));
    frame->Info.SetValue(QStringLiteral("AllowSave"), QStringLiteral("False"));
    frame->Info.SetValue(QStringLiteral("AllowPrint"), QStringLiteral("perhaps"));
    Open<TPropViewer>("TPropViewer", frame, [](TPropViewer &editor) {
        // Eleven rows are listed, with Title at row 0, PostToMethod at row 4 (default "vxform")
        // and User2 at row 10. "False" clears the save box, while any text that is not a Boolean
        // ticks the print box.
        ASSERT_EQ(editor.List->rowCount(), 11);
        EXPECT_EQ(editor.List->Key(0), QStringLiteral("Title"));
        EXPECT_EQ(editor.List->Value(0), QStringLiteral("Survey"));
        EXPECT_EQ(editor.List->Key(4), QStringLiteral("PostToMethod"));
        EXPECT_EQ(editor.List->Value(4), QStringLiteral("vxform"));
        EXPECT_EQ(editor.List->Key(10), QStringLiteral("User2"));
        EXPECT_FALSE(editor.AllowSaveCheck->isChecked());
        EXPECT_TRUE(editor.AllowPrintCheck->isChecked()) << "a text that is no Boolean reads as true";
    });
}

TEST_F(FormEditorTest, InformationEditorWritesOnlyARealChange)
{
    // The modified flag starts cleared, so each case shows whether its OK set it.
    frame->SetModified(false);
    const QByteArray before = Written();
    const struct
    {
        const char *name;
        std::function<void(TPropViewer &)> change;
        int result;
        QByteArray written;
    } cases[] = {
        { "no change", [](TPropViewer &) {}, QDialog::Rejected, QByteArray() },
        { "a value", [](TPropViewer &e) { e.List->SetValue(0, QStringLiteral("Survey")); }, QDialog::Accepted,
          "<Title>Survey</Title>" },
        { "allow save", [](TPropViewer &e) { e.AllowSaveCheck->click(); }, QDialog::Accepted,
          "<AllowSave>False</AllowSave>" },
        { "a cleared hint", [](TPropViewer &e) { e.List->SetValue(6, QString()); }, QDialog::Accepted,
          "<SaveHint>Save</SaveHint>" }, // the defaults fill it again
    };
    // OK with no change returns Rejected and leaves the form untouched. Any change returns
    // Accepted and marks the frame modified. A cleared SaveHint is filled with its default "Save"
    // again. The flag is cleared after each case so the next one starts clean.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int result = Open<TPropViewer>("TPropViewer", frame, [&c](TPropViewer &editor) {
            c.change(editor);
            editor.done(QDialog::Accepted);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(frame->Modified(), c.result == QDialog::Accepted);
        if (c.written.isEmpty())
            EXPECT_EQ(Written(), before);
        else
            EXPECT_CONTAINS(Written(), c.written);
        frame->SetModified(false);
    }
}

TEST_F(FormEditorTest, InformationEditorKeepsTheWindowWhileThePostMethodIsEmpty)
{
    const QByteArray before = Written();
    EXPECT_EQ(Open<TPropViewer>("TPropViewer", frame,
                                [this](TPropViewer &editor) {
                                    // The Title change is made first, so the unchanged output
                                    // afterwards shows that the refused OK wrote nothing, not even
                                    // the valid row.
                                    editor.List->SetValue(0, QStringLiteral("Changed"));
                                    editor.List->SetValue(4, QStringLiteral("  "));
                                    editor.done(QDialog::Accepted);
                                    EXPECT_TRUE(editor.isVisible());
                                    ASSERT_EQ(TestDialogs().History().size(), 1);
                                    EXPECT_EQ(TestDialogs().History()[0].text,
                                              QStringLiteral("Post to method must be defined"));
                                    EXPECT_EQ(TestDialogs().History()[0].type, TMsgDlgType::Warning);
                                    editor.done(QDialog::Rejected);
                                }),
              QDialog::Rejected);
    EXPECT_EQ(Written(), before);
}

TEST_F(FormEditorTest, EachEditorFitsItsControlsIntoItsWindow)
{
    // VX_SCREENSHOT_DIR keeps a picture of each window to look at.
    const QString pictures = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    for (const char *name :
         { "TMainFormPropEdit", "TPageOrderPropEdit", "TTabOrderDlg", "TMessagePropEdit", "TPropViewer" }) {
        SCOPED_TRACE(name);
        // The main form editor opens on the window, and the other four open on the frame.
        QObject *target = QByteArray(name) == "TMainFormPropEdit" ? static_cast<QObject *>(window) : frame;
        OpenEditorWith(QString::fromLatin1(name), target, window, [&](TVxPropEdit &editor) {
            // Only direct children visible within the editor are checked; each must lie wholly
            // inside the editor's rectangle. When the environment variable is set, a picture of
            // each window is saved as a PNG named after the editor class.
            for (QWidget *child : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(&editor)) {
                    EXPECT_TRUE(editor.rect().contains(child->geometry()))
                        << child->objectName().toStdString() << " outside the window";
                }
            }
            if (!pictures.isEmpty())
                editor.grab().save(QDir(pictures).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        });
    }
}

} // namespace
