/*
 * Drives the designer through its palette commands on a new form in each test. It checks saved
 * files, window captions, selection, the undo stack and the dialogs shown. The fixture opens the
 * windows and sends "file" URLs to a recorder, so opening a made form can be seen. It also gives
 * each test a temporary folder. Message boxes and file dialogs take their answers from the queue
 * on TestDialogs. Written streams the frame as a template, so before and after states compare byte
 * for byte.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

#include "base/filedialogs.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/app/checkformdialog.h"
#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/propviewer.h"
#include "designer/editors/vxpropedit.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"
#include "designer/surface/valuelist.h"
#include "designer/surface/topformhook.h"
#include "designerwindows.h"
#include "support/testsupport.h"
#include "support/testwidgets.h"

using Designer::TDesignForm;
using Designer::TMainForm;

namespace {

// The designer's two windows on a new form, every box answered from the
// test's script.
class DesignFormTest : public testing::Test, protected DesignerWindows
{
protected:
    void SetUp() override
    {
        Open();
        // Every "file" URL that the designer asks to open goes to the recorder's Open slot, and no
        // real viewer is started.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    }

    void TearDown() override
    {
        // The handler is removed first, because the recorder it points at dies with the fixture.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        Close();
    }

    QString Path(const QString &name) const { return folder.filePath(name); }

    // Saves the template as Name through the Save as dialog.
    void SaveAs(const QString &name)
    {
        // The queued path is the answer to the file dialog that SaveFormAs opens.
        TestDialogs().QueueFileAnswer(Path(name));
        palette->SaveFormAs();
    }

    QWidget *Place(const QString &hint)
    {
        palette->PlaceButtonClick(hint);
        // Gives the control of the element that placing made current, or null if nothing became
        // current.
        return list->Current ? list->Current->Control() : nullptr;
    }

    // The template bytes of the whole frame, used as a snapshot for exact comparisons.
    QByteArray Written() const { return StreamedBytes(*frame, ffTemplate); }

    QTemporaryDir folder;
    UrlRecorder opened;
};

} // namespace

TEST_F(DesignFormTest, NewFormHasOnePageAndItsCaption)
{
    EXPECT_EQ(frame->PageCount(), 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - No name : Page1"));
    // The main form's caption is built as "Vx Designer - <title or No name> : <page>", and its
    // height is one pixel more than the frame's.
    EXPECT_EQ(main->size(), QSize(frame->width(), frame->height() + 1));
    EXPECT_FALSE(palette->FileWork->IsModified());
    // An information change shows at once.
    frame->Info.SetValue(QStringLiteral("Title"), QStringLiteral("Order"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - Order : Page1"));
}

TEST_F(DesignFormTest, MakeNeedsASavedTemplateAndWritesBesideIt)
{
    // With no template file name, MakeForm only shows a message and writes nothing.
    palette->MakeForm();
    EXPECT_EQ(ShownTexts(), QStringList{ "Please save template first" });
    EXPECT_FALSE(QFile::exists(Path("order.vxf")));

    Place(QStringLiteral("Label"));
    SaveAs(QStringLiteral("order.vxt"));
    ASSERT_TRUE(QFile::exists(Path("order.vxt")));
    EXPECT_FALSE(palette->FileWork->IsModified());
    // Forgets the save's dialogs so only MakeForm's message is compared.
    TestDialogs().ClearHistory();
    palette->MakeForm();
    // The made form is written beside the template with the same base name and the .vxf extension.
    EXPECT_EQ(ShownTexts(), QStringList{ Path("order.vxf") + " saved!" });
    TVxFrame made;
    made.LoadFromFile(Path("order.vxf"));
    EXPECT_EQ(made.Links().size(), 1);

    QFile::remove(Path("order.vxf"));
    TestDialogs().ClearHistory();
    // TestForm makes the form again without a message and hands its file to the URL handler.
    palette->TestForm();
    EXPECT_TRUE(QFile::exists(Path("order.vxf")));
    EXPECT_TRUE(ShownTexts().isEmpty());
    ASSERT_EQ(opened.opened.size(), 1);
    EXPECT_EQ(opened.opened.first().toLocalFile(), Path("order.vxf"));
}

// A made form opened in the designer is saved as a template under a new
// name, never over itself.
TEST_F(DesignFormTest, OpeningAMadeFormForgetsItsName)
{
    Place(QStringLiteral("Edit"));
    SaveAs(QStringLiteral("order.vxt"));
    palette->MakeForm();
    // The file dialog of OpenForm is answered with the made form, not the template.
    TestDialogs().QueueFileAnswer(Path("order.vxf"));
    palette->OpenForm();
    EXPECT_EQ(frame->Links().size(), 1);
    // After opening a made form no file name is kept, so saving cannot overwrite it.
    EXPECT_TRUE(palette->FileWork->FileName.isEmpty());
    TestDialogs().ClearHistory();
    palette->MakeForm();
    EXPECT_EQ(ShownTexts(), QStringList{ "Please save template first" });
    Place(QStringLiteral("Label"));
    TestDialogs().ClearHistory();
    palette->SaveForm();
    ASSERT_EQ(TestDialogs().History().size(), 1);
    // With no name, SaveForm goes through exactly one file dialog.
    EXPECT_EQ(TestDialogs().History().first().kind, ScriptedDialogProvider::Shown::File);
}

TEST_F(DesignFormTest, CancelledSaveAsKeepsTheFormChanged)
{
    Place(QStringLiteral("Label"));
    // An empty answer cancels the file dialog.
    TestDialogs().QueueFileAnswer(std::nullopt);
    palette->SaveFormAs();
    EXPECT_TRUE(palette->FileWork->IsModified());
    EXPECT_TRUE(palette->FileWork->FileName.isEmpty());
}

TEST_F(DesignFormTest, CtrlSInTheDesignedWindowSaves)
{
    Place(QStringLiteral("Label"));
    SaveAs(QStringLiteral("order.vxt"));
    Place(QStringLiteral("Edit"));
    QApplication::setActiveWindow(main);
    list->Sink->setFocus();
    // Ctrl+S on the Sink in the designed window saves to the name already known, with no dialog.
    QTest::keyClick(list->Sink, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(palette->FileWork->IsModified());
    TVxFrame saved;
    saved.LoadFromFile(Path("order.vxt"));
    EXPECT_EQ(saved.Links().size(), 2);
}

TEST_F(DesignFormTest, BringToFrontMovesOnlyTheCurrentElement)
{
    QWidget *a = Place(QStringLiteral("Label"));
    QWidget *b = Place(QStringLiteral("Edit"));
    QWidget *c = Place(QStringLiteral("Memo"));
    list->SelectOnly(TControlHook::Of(b));
    list->AddToSelection(TControlHook::Of(c));
    list->AddToSelection(TControlHook::Of(a));
    // Only the current element, a (the last one added to the selection), moves: the order a, b, c
    // becomes b, c, a.
    palette->BringToFront();
    const QList<TXMLLink *> &links = frame->Links();
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links[0]->Element(), b);
    EXPECT_EQ(links[1]->Element(), c);
    EXPECT_EQ(links[2]->Element(), a);
    palette->SendToBack();
    // SendToBack moves the current element a back to the start.
    EXPECT_EQ(frame->Links().first()->Element(), a);
}

TEST_F(DesignFormTest, DeletingTheLastPageThenPlacingAddsAPage)
{
    TestDialogs().QueueAnswer(mrYes);
    palette->DeletePage();
    EXPECT_EQ(ShownTexts(), QStringList{ "Delete Page1" });
    EXPECT_EQ(frame->PageCount(), 0);
    // With no page left, the caption loses its page part.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - No name"));
    // Nothing to delete any more: nothing is asked.
    TestDialogs().ClearHistory();
    palette->DeletePage();
    EXPECT_TRUE(ShownTexts().isEmpty());

    // Placing on a form with no pages first makes a page and then parents the element to it.
    QWidget *label = Place(QStringLiteral("Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(frame->PageCount(), 1);
    EXPECT_EQ(label->parentWidget(), frame->ActivePage());
}

TEST_F(DesignFormTest, NoToDeletePageStillMarksTheForm)
{
    palette->AddPage();
    SaveAs(QStringLiteral("two.vxt"));
    ASSERT_FALSE(palette->FileWork->IsModified());
    // Answering No keeps both pages, but the form still counts as modified.
    TestDialogs().QueueAnswer(mrNo);
    palette->DeletePage();
    EXPECT_EQ(ShownTexts().last(), QStringLiteral("Delete Page2"));
    EXPECT_EQ(frame->PageCount(), 2);
    EXPECT_TRUE(palette->FileWork->IsModified());
}

// Picking an element of another page in the element list shows its page
// and keeps it selected; the page menu's switch clears the selection.
TEST_F(DesignFormTest, PickingAnElementShowsItsPage)
{
    QWidget *label = Place(QStringLiteral("Label"));
    palette->AddPage();
    ASSERT_EQ(frame->ActivePageIndex(), 1);
    // Row 0 is the label on Page1 while Page2 is active.
    list->ElementList->activated(0);
    EXPECT_EQ(frame->ActivePage(), label->parentWidget());
    EXPECT_EQ(list->SelectedCount(), 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - No name : Page1"));
    frame->SetActivePageIndex(1);
    EXPECT_EQ(list->SelectedCount(), 0);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - No name : Page2"));
}

TEST_F(DesignFormTest, EditorsByNameAndTheirUndo)
{
    // The open-form image has no editor.
    QWidget *image = Place(QStringLiteral("FileOpenImage"));
    ASSERT_TRUE(image);
    palette->EditControl(image);
    // The message names the editor class that has no registered editor.
    EXPECT_EQ(ShownTexts(), QStringList{ "TVxFileOpenImagePropEdit dont have a property editor" });

    // An editor that changes the hint on OK.
    struct HintEditor : TVxPropEdit
    {
        using TVxPropEdit::TVxPropEdit;
        QWidget *target = nullptr;
        void SetTarget(QObject *object) override { target = qobject_cast<QWidget *>(object); }
        int Commit(int result) override
        {
            if (result == Accepted)
                target->setToolTip(QStringLiteral("edited"));
            return result;
        }
    };
    TEditorRegistry::Instance().Register<HintEditor>(QStringLiteral("TTestHintPropEdit"));
    // The runner accepts the editor at once instead of waiting for a user, and returns the result
    // for OpenEditor to act on.
    const TEditorRunner previous = SetEditorRunner([](TVxPropEdit &editor) {
        editor.done(QDialog::Accepted);
        return editor.result();
    });
    QWidget *label = Place(QStringLiteral("Label"));
    // Clears the stack and the flag so the count and Modified reflect only the editor's change.
    list->UndoStack()->clear();
    list->Modified = false;
    const QByteArray before = Written();
    EXPECT_TRUE(palette->OpenEditor(QStringLiteral("TTestHintPropEdit"), label, QStringLiteral("TVxLabel")));
    EXPECT_EQ(label->toolTip(), QStringLiteral("edited"));
    ASSERT_EQ(list->UndoStack()->count(), 1);
    list->UndoStack()->undo();
    EXPECT_EQ(Written(), before);
    // Undo restores the bytes but leaves the form marked as modified.
    EXPECT_TRUE(list->Modified);
    // Puts back the runner that was set before this test.
    SetEditorRunner(previous);
}

// Every palette command that changes the form is one undo step, undone to
// the byte and redone.
TEST_F(DesignFormTest, PaletteCommandsUndoByteForByte)
{
    QWidget *a = Place(QStringLiteral("Label"));
    QWidget *b = Place(QStringLiteral("Edit"));
    b->move(40, 80);
    QWidget *c = Place(QStringLiteral("Memo"));
    c->move(120, 40);
    palette->AddPage();
    // A second page lets "delete page" remove one; the first page, which holds a, b and c, is then
    // shown again.
    frame->SetActivePageIndex(0);
    const auto selectAll = [&] {
        list->SelectOnly(nullptr);
        for (QWidget *w : { a, b, c })
            list->AddToSelection(TControlHook::Of(w));
    };
    struct Case
    {
        const char *name;
        std::function<void()> command;
    };
    const Case cases[] = {
        { "place", [&] { palette->PlaceButtonClick(QStringLiteral("Shape")); } },
        { "add page", [&] { palette->AddPage(); } },
        { "delete page",
          [&] {
              TestDialogs().QueueAnswer(mrYes);
              palette->DeletePage();
          } },
        { "bring to front",
          [&] {
              list->SelectOnly(TControlHook::Of(a));
              palette->BringToFront();
          } },
        { "send to back",
          [&] {
              list->SelectOnly(TControlHook::Of(c));
              palette->SendToBack();
          } },
        { "all pages",
          [&] {
              selectAll();
              palette->SetVisibleOnAllPages(true);
          } },
        { "align lefts",
          [&] {
              selectAll();
              palette->Action(QStringLiteral("Arrange.Align left edges"))->trigger();
          } },
        { "space down",
          [&] {
              selectAll();
              palette->Action(QStringLiteral("Arrange.Space evenly down"))->trigger();
          } },
        { "cut",
          [&] {
              list->SelectOnly(TControlHook::Of(b));
              palette->Cut();
          } },
    };
    // Each case runs undo, redo, undo, so the next case starts from the same form.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        list->UndoStack()->clear();
        const QByteArray before = Written();
        test.command();
        const QByteArray after = Written();
        ASSERT_NE(after, before);
        ASSERT_EQ(list->UndoStack()->count(), 1);
        palette->Undo();
        EXPECT_EQ(Written(), before);
        palette->Redo();
        EXPECT_EQ(Written(), after);
        palette->Undo();
        EXPECT_EQ(Written(), before);
        // The elements may have been made again by undo.
        a = frame->findChild<QWidget *>(QStringLiteral("VxLabel1"));
        b = frame->findChild<QWidget *>(QStringLiteral("VxEdit1"));
        c = frame->findChild<QWidget *>(QStringLiteral("VxMemo1"));
        ASSERT_TRUE(a && b && c);
    }
    // The last case's single step was undone on a stack cleared just before it, so nothing is left
    // to undo.
    EXPECT_EQ(palette->Action(QStringLiteral("Undo"))->isEnabled(), false);
    list->SelectOnly(TControlHook::Of(a));
    QApplication::setActiveWindow(main);
    list->Sink->setFocus();
    // Pressing an arrow key on the Sink moves the selected element, and this is recorded as a
    // "Move" step.
    QTest::keyClick(list->Sink, Qt::Key_Right);
    EXPECT_EQ(palette->Action(QStringLiteral("Undo"))->text(), QStringLiteral("Undo Move"));
}

// Quit closes the designed window, which asks whether to save first.
TEST_F(DesignFormTest, QuitAsksToSave)
{
    Place(QStringLiteral("Label"));
    // Cancel on the save question keeps the designed window open after one question.
    TestDialogs().QueueAnswer(mrCancel);
    palette->Quit();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ShownTexts().size(), 1);
    // No closes the window without saving.
    TestDialogs().QueueAnswer(mrNo);
    palette->Quit();
    EXPECT_FALSE(main->isVisible());
}

// A refused value reaches the designer's error box with its place.
TEST_F(DesignFormTest, RefusedValueShowsWhereItWasRefused)
{
    QWidget *label = Place(QStringLiteral("Label"));
    ASSERT_TRUE(label);
    QApplication::setActiveWindow(palette);
    list->Values->setFocus();
    TestDialogs().ClearHistory();
    // Width 5 is below the allowed minimum of 8, so the value is refused through the error box.
    list->Values->item(TPropertyEdit::rowWidth, 1)->setText(QStringLiteral("5"));
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_EQ(ShownTexts().first(), QStringLiteral("[DesignForm.TValueList.EVxError].Value must be at least +8"));
}

// A two-page form built with the palette's buttons alone, saved and made,
// opens in a viewer's frame with every element where it was placed; undo
// walks all of it back and redo forward again.
TEST_F(DesignFormTest, TwoPageFormFromNothing)
{
    const QByteArray empty = Written();
    QWidget *label = Place(QStringLiteral("Label"));
    label->move(16, 16);
    // Clearing the selection first makes the label the only element selected.
    list->SelectOnly(nullptr);
    list->SelectOnly(TControlHook::Of(label));
    QApplication::setActiveWindow(main);
    list->Sink->setFocus();
    QTest::keyClick(list->Sink, Qt::Key_Down);
    QWidget *edit = Place(QStringLiteral("Edit"));
    QTest::keyClick(list->Sink, Qt::Key_Right);
    palette->AddPage();
    QWidget *memo = Place(QStringLiteral("Memo"));
    QTest::keyClick(list->Sink, Qt::Key_Down, Qt::ShiftModifier);
    // Geometries are recorded after the keyboard moves, because the made form must reproduce them.
    const QList<std::pair<QString, QRect>> placed{ { label->objectName(), label->geometry() },
                                                   { edit->objectName(), edit->geometry() },
                                                   { memo->objectName(), memo->geometry() } };
    SaveAs(QStringLiteral("two.vxt"));
    palette->MakeForm();

    TVxFrame viewer;
    viewer.LoadFromFile(Path("two.vxf"));
    ASSERT_EQ(viewer.PageCount(), 2);
    ASSERT_EQ(viewer.Links().size(), 3);
    for (const auto &[name, bounds] : placed) {
        const auto *element = viewer.findChild<QWidget *>(name);
        ASSERT_TRUE(element) << name.toStdString();
        EXPECT_EQ(element->geometry(), bounds) << name.toStdString();
    }
    // The memo was placed after AddPage, so it must sit on the second page.
    EXPECT_EQ(viewer.findChild<QWidget *>(memo->objectName())->parentWidget(), viewer.Page(1));

    const QByteArray built = Written();
    // Undoing every step has to bring back the empty form's exact bytes, and redoing them all the
    // built form's bytes.
    while (list->UndoStack()->canUndo())
        palette->Undo();
    EXPECT_EQ(Written(), empty);
    while (list->UndoStack()->canRedo())
        palette->Redo();
    EXPECT_EQ(Written(), built);
}

// The form-level editors from the palette: a change on OK is one step that
// undo takes back to the byte; Cancel changes nothing and records nothing.
TEST_F(DesignFormTest, InformationEditorOkIsOneUndoStep)
{
    RegisterEditorClasses();
    bool accept = true;
    // The runner sets the Title row and clears AllowPrint, then accepts or rejects depending on
    // accept.
    const TEditorRunner previous = SetEditorRunner([&accept](TVxPropEdit &editor) {
        auto &viewer = dynamic_cast<TPropViewer &>(editor);
        // Finds the Title row by its position in the viewer's row names.
        const int title = int(TPropViewer::RowNames().indexOf(QStringLiteral("Title")));
        viewer.List->item(title, 1)->setText(QStringLiteral("Order form"));
        viewer.AllowPrintCheck->setChecked(false);
        editor.done(accept ? QDialog::Accepted : QDialog::Rejected);
        return editor.result();
    });
    list->UndoStack()->clear();
    const QByteArray before = Written();
    // A rejected editor must leave both the bytes and the undo stack untouched.
    accept = false;
    palette->Information();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(list->UndoStack()->count(), 0);

    accept = true;
    palette->Information();
    const QByteArray after = Written();
    EXPECT_CONTAINS(after, QByteArray("<Title>Order form</Title>"));
    // An accepted title shows at once in the caption, and undo takes it back out.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - Order form : Page1"));
    ASSERT_EQ(list->UndoStack()->count(), 1);
    palette->Undo();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vx Designer - No name : Page1"));
    palette->Redo();
    EXPECT_EQ(Written(), after);
    SetEditorRunner(previous);
}

// The form checker from the File menu: its findings, one a line; choosing a
// line selects the element and shows its page.
TEST_F(DesignFormTest, CheckFormListsFindingsAndSelectsTheirElement)
{
    QWidget *edit = Place(QStringLiteral("Edit"));
    palette->AddPage();
    QWidget *validator = Place(QStringLiteral("TextValidate"));
    // Points the validator at a field that does not exist, so the checker has a finding to report.
    validator->setProperty("MyControl", QStringLiteral("NoSuchField"));
    QStringList lines;
    // This stands in for running the dialog: it collects each finding line and then makes the
    // validator's line current, as if it had been chosen.
    palette->RunCheckForm = [&](QDialog &dialog) {
        auto &check = static_cast<TCheckFormDialog &>(dialog);
        for (int i = 0; i < check.Findings->count(); ++i)
            lines << check.Findings->item(i)->text();
        for (int i = 0; i < check.Findings->count(); ++i)
            if (check.Findings->item(i)->text().contains(validator->objectName()))
                check.Findings->setCurrentRow(i);
    };
    // Showing the first page means that any switch to the validator's page can only come from the
    // checker.
    frame->SetActivePageIndex(0);
    // The command is in the File menu.
    QStringList fileMenu;
    // The first menu in the palette's menu bar is searched for the command.
    for (QAction *item : palette->menuBar()->actions().first()->menu()->actions())
        fileMenu << item->text();
    EXPECT_CONTAINS(fileMenu, QStringLiteral("Check form"));
    palette->Action(QStringLiteral("CheckForm"))->trigger();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_CONTAINS(lines.join('\n'), validator->objectName());
    EXPECT_EQ(frame->ActivePage(), validator->parentWidget());
    EXPECT_EQ(list->SelectedCount(), 1);
    EXPECT_EQ(list->Current->Control(), validator);
    Q_UNUSED(edit);
}

// The checker reads the elements' own focus policy: the hooks keeping the
// focus from them finds no fault in the sample form.
TEST_F(DesignFormTest, CheckFormOnTheSampleFindsNothing)
{
    // The sample template is opened directly, without a file dialog.
    palette->FileWork->Open(SourceDir() + QStringLiteral("/samples/sample.vxt"));
    QStringList lines;
    palette->RunCheckForm = [&](QDialog &dialog) {
        auto &check = static_cast<TCheckFormDialog &>(dialog);
        for (int i = 0; i < check.Findings->count(); ++i)
            lines << check.Findings->item(i)->text();
    };
    palette->CheckForm();
    EXPECT_EQ(lines, QStringList{ "No faults found." });
}
