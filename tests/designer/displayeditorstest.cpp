/*
 * Tests the designer's property editors for the display elements by driving each editor's controls
 * and comparing the form's streamed bytes before and after. Each test places elements through the
 * palette. Edit then swaps in an editor runner that activates the shown dialog, runs the test's
 * work and rejects any window still open, and restores the previous runner afterwards. A table of
 * EditorCase entries feeds two tests: one covers Cancel, OK and undo, and one covers changes made
 * while an editor is still Loading. The remaining tests cover caption layout and word wrap, Enter
 * handling, value ranges, list item values, image loading, help note line breaks, navigation page
 * indexes, and how the sample form's editors fit their windows. File answers queued on the test
 * dialogs are consumed by an image editor's load button, so each answer must be queued before the
 * click.
 */
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/dialogs.h"
#include "base/widgetcolors.h"
#include "controls/bevel.h"
#include "controls/captionbox.h"
#include "controls/jtext.h"
#include "controls/pagelist.h"
#include "controls/picturebox.h"
#include "controls/shapebox.h"
#include "controls/stylebuttons.h"
#include "controls/tabrow.h"
#include "core/vxframe.h"
#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/captionpropedit.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gotopagegroup.h"
#include "designer/editors/helpbuttonpropedit.h"
#include "designer/editors/imagepropedit.h"
#include "designer/editors/memofield.h"
#include "designer/editors/navigationpropedit.h"
#include "designer/editors/shapepropedit.h"
#include "designer/editors/textpropedit.h"
#include "designer/editors/updown.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"
#include "editorhelpers.h"
#include "elements/displayelements.h"
#include "elements/navigationelements.h"
#include "elements/vxhelpbutton.h"
#include "designerwindows.h"
#include "support/testsupport.h"

using Designer::TDesignForm;
using Designer::TMainForm;

namespace {

// The designer's two windows on a form of three pages, the first shown;
// elements are placed through the palette and edited through its OpenEditor,
// which records the undo step.
class DisplayEditorTest : public testing::Test, protected DesignerWindows
{
protected:
    // A new form gets two extra pages and has its first page made active again, so every placed
    // element lands on page 0 and page lists and goto lists see three pages.
    void SetUp() override
    {
        // Open runs even with an empty name; a subclass that returns a sample file gets that form
        // instead of a new one.
        Open(StartFile());
        // Only the new form is padded with pages; a loaded sample keeps the pages it has.
        if (StartFile().isEmpty()) {
            palette->AddPage();
            palette->AddPage();
            frame->SetActivePageIndex(0);
        }
    }

    void TearDown() override { Close(); }

    virtual QString StartFile() const { return QString(); }

    // Places an element of "TVx" + Hint and lets its deferred first fill
    // happen (page lists and tab rows list the pages).
    QWidget *Place(const QString &hint)
    {
        // Flushing the deferred calls before reading the current element means a page list or tab
        // row already lists the pages when the test writes its first snapshot. If nothing ends up
        // current, the result is nullptr.
        palette->PlaceButtonClick(hint);
        FlushDeferredCalls();
        return list->Current ? list->Current->Control() : nullptr;
    }

    // The template stream of the whole frame is the byte snapshot that every test compares; equal
    // bytes mean the form would be saved unchanged.
    QByteArray Written() const { return StreamedBytes(*frame, ffTemplate); }

    // Opens the editor of Element as a double-click does, lets Work drive it
    // once shown and active, and returns whether it closed with OK. Work
    // closes the window; one it leaves open is cancelled.
    bool Edit(QWidget *element, const std::function<void(TVxPropEdit &)> &work)
    {
        // The runner stands in for showing the dialog. It activates the editor, lets Work act on
        // it, then returns the dialog's result, which OpenEditor hands back as acceptance.
        // Capturing work by reference holds only because the previous runner is restored before
        // Edit returns.
        const TEditorRunner previous = SetEditorRunner([&work](TVxPropEdit &shown) {
            Activate(shown);
            work(shown);
            // A Work that forgets to close the window therefore counts as Cancel, never as OK.
            if (shown.isVisible())
                shown.done(QDialog::Rejected);
            return shown.result();
        });
        // The editor is looked up by the element's class name plus "PropEdit", so a TVxCaption
        // opens TVxCaptionPropEdit.
        const QString className = QString::fromLatin1(element->metaObject()->className());
        const bool accepted = palette->OpenEditor(className + QStringLiteral("PropEdit"), element, className);
        // Restoring the runner keeps a later Edit, or code outside this fixture, from using a
        // runner whose captured work has gone out of scope.
        SetEditorRunner(previous);
        return accepted;
    }

    template<class Editor>
    bool EditAs(QWidget *element, const std::function<void(Editor &)> &work)
    {
        // A failed ASSERT_TRUE inside the lambda returns from that lambda only, so Work is
        // skipped; the editor stays visible and is then rejected by the runner.
        return Edit(element, [&work](TVxPropEdit &editor) {
            auto *typed = qobject_cast<Editor *>(&editor);
            ASSERT_TRUE(typed) << "editor of the wrong class";
            work(*typed);
        });
    }
};

// Types Text into Edit and leaves it, as the user does before the next field.
void TypeAndLeave(QLineEdit *edit, const QString &text)
{
    // Giving the field focus and then taking it away, rather than only setting the text, copies
    // what happens when the user moves to the next field; the range test depends on the typed text
    // being taken this way.
    edit->setFocus();
    edit->setText(text);
    edit->clearFocus();
}

// A choice in a list as the user makes it: the list's own activation.
void Choose(QComboBox *combo, int index)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is sent here by hand for editors that listen to it.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Size 12, italic turned round, red: the same change in every font group.
void ChangeFont(TFontGroup *group)
{
    // Starting from plain 8-point black text, these three steps give size 12, a Style of 2 and a
    // Color of $000000FF, which ChangedPlainFont spells out.
    TypeAndLeave(group->FontSizeEdit, QStringLiteral("12"));
    group->FontButtons->Button(1)->click();
    group->FontColorEdit->ChooseColor(0x000000FF);
}

// What ChangeFont does to a "Font" node of plain black 8-point text.
std::pair<QByteArray, QByteArray> ChangedPlainFont()
{
    // This pair fits only elements whose font starts at size 8, colour 0 and style 0; the web link
    // starts at style 4 and colour $00FF0000, so it has its own pair.
    return { R"(Size="8" Color="$00000000" Style="$00000000")", R"(Size="12" Color="$000000FF" Style="$00000002")" };
}

template<class Editor>
std::function<void(TVxPropEdit &)> Working(std::function<void(Editor &)> work)
{
    // Work is moved into the returned function because the table keeps that function after this
    // call returns.
    return [work = std::move(work)](TVxPropEdit &editor) {
        auto *typed = qobject_cast<Editor *>(&editor);
        ASSERT_TRUE(typed) << "editor of the wrong class";
        work(*typed);
    };
}

// The part of Form that holds the element named Name.
std::pair<qsizetype, qsizetype> ElementSpan(const QByteArray &form, const QString &name)
{
    // The trailing space in the opening tag keeps a name such as X1 from matching an element named
    // X10.
    const QByteArray open = "<" + name.toLatin1() + " ";
    const QByteArray close = "</" + name.toLatin1() + ">";
    const qsizetype from = form.indexOf(open);
    // The search for the closing tag starts at the opening tag, so an earlier element of the same
    // name cannot end the span. A missing close gives an end of -1.
    const qsizetype to = form.indexOf(close, from);
    return { from, to < 0 ? -1 : to + close.size() };
}

// Form with each (old, new) pair replaced once inside the element named Name;
// each old text must be there exactly once.
QByteArray WithElementChanges(const QByteArray &form, const QString &name,
                              const std::vector<std::pair<QByteArray, QByteArray>> &changes)
{
    // Replacing only inside the element's span keeps identical node text in other elements, placed
    // earlier in the table loop, untouched.
    const auto [from, to] = ElementSpan(form, name);
    // The unchanged form is returned after the failure, so the caller's comparison still runs and
    // reports the difference.
    if (from < 0 || to < 0) {
        ADD_FAILURE() << "no element " << name.toStdString();
        return form;
    }
    QByteArray element = form.mid(from, to - from);
    for (const auto &[old, changed] : changes) {
        // The exact count of one keeps the replacement unambiguous, so replace, which changes
        // every occurrence, changes exactly one. Pairs are applied in order, so a later old text
        // is matched against the already changed element.
        EXPECT_EQ(element.count(old), 1) << old.constData();
        element.replace(old, changed);
    }
    return form.left(from) + element + form.mid(to);
}

// One editor in the table: what the user changes through its controls and
// what that changes in the element's written nodes.
struct EditorCase
{
    // The palette hint, which is also the class name without its "TVx" prefix.
    const char *hint;
    // Drives the editor's controls but leaves the window open; the tests choose whether to close
    // it with OK or Cancel.
    std::function<void(TVxPropEdit &)> change;
    // The (old, new) node texts that OK must change in this element, and nothing else.
    std::vector<std::pair<QByteArray, QByteArray>> written;
    // What the form does not write but the element holds.
    std::function<void(QWidget *element)> checkElement = nullptr;
    // The part of Written that the user types into the sample itself, which
    // is no change handler's work and so counts even while Loading.
    std::vector<std::pair<QByteArray, QByteArray>> typedIntoSample = {};
};

// pictureHex must be the upper-case hex of the picture file's bytes, the form the image node is
// written in. The table is built anew in each test so the image case captures that test's file
// path.
std::vector<EditorCase> EditorCases(const QString &pictureFile, const QByteArray &pictureHex)
{
    return {
        { "Label",
          Working<TVxLabelPropEdit>([](TVxLabelPropEdit &e) {
              e.TextEdit->setText(QStringLiteral("Name"));
              ChangeFont(e.FontGroup);
          }),
          { { "<Caption></Caption>", "<Caption>Name</Caption>" }, ChangedPlainFont() } },
        { "Caption",
          Working<TVxCaptionPropEdit>([](TVxCaptionPropEdit &e) {
              e.TextEdit->setPlainText(QStringLiteral("Title"));
              ChangeFont(e.FontGroup);
              e.ColorEdit->ChooseColor(0x0000FF00);
              e.BColorEdit->ChooseColor(0x00FF0000);
              TypeAndLeave(e.BorderSizeEdit, QStringLiteral("3"));
              e.AlignButtons->Button(2)->click(); // right
              e.LayoutButtons->Button(2)->click(); // bottom
              // Goto combo index 2 is written as PageIndex 2, because the list holds the form's
              // three pages in order.
              Choose(e.GotoGroup->GotoCombo, 2);
          }),
          { { "<Caption></Caption>", "<Caption>Title</Caption>" },
            ChangedPlainFont(),
            { "<Color>$00C0C0C0</Color>", "<Color>$0000FF00</Color>" },
            { "<BorderColor>$00808080</BorderColor>", "<BorderColor>$00FF0000</BorderColor>" },
            { "<BorderWidth>1</BorderWidth>", "<BorderWidth>3</BorderWidth>" },
            { "<Alignment>2</Alignment>", "<Alignment>1</Alignment>" },
            { "<Layout>0</Layout>", "<Layout>2</Layout>" },
            { "<PageIndex>-1</PageIndex>", "<PageIndex>2</PageIndex>" } } },
        { "Umbrella",
          Working<TVxUmbrellaPropEdit>([](TVxUmbrellaPropEdit &e) {
              e.TextEdit->setText(QStringLiteral("Address"));
              ChangeFont(e.FontGroup);
          }),
          { { "<Caption></Caption>", "<Caption>Address</Caption>" }, ChangedPlainFont() } },
        { "Bevel",
          Working<TVxBevelPropEdit>([](TVxBevelPropEdit &e) {
              // Both combo indexes are written as they are: Shape goes from 1 to 4 and Style from
              // 0 to 1.
              e.ShapeCombo->setCurrentIndex(4);
              e.StyleCombo->setCurrentIndex(1);
          }),
          { { "<Shape>1</Shape>", "<Shape>4</Shape>" }, { "<Style>0</Style>", "<Style>1</Style>" } } },
        { "Shape",
          Working<TVxShapePropEdit>([](TVxShapePropEdit &e) {
              e.ShapeCombo->setCurrentIndex(4);
              e.ShapeStyleCombo->setCurrentIndex(7);
              e.PenStyleCombo->setCurrentIndex(2);
              e.ShapeColorEdit->ChooseColor(0x0000FFFF);
              e.PenColorEdit->ChooseColor(0x00FF00FF);
              TypeAndLeave(e.PenWidthEdit, QStringLiteral("5"));
          }),
          { { "<Shape>2</Shape>", "<Shape>4</Shape>" },
            { "<ShapeStyle>0</ShapeStyle>", "<ShapeStyle>7</ShapeStyle>" },
            { "<ShapeColor>$00FFFFFF</ShapeColor>", "<ShapeColor>$0000FFFF</ShapeColor>" },
            { "<FrameStyle>0</FrameStyle>", "<FrameStyle>2</FrameStyle>" },
            { "<FrameColor>$00000000</FrameColor>", "<FrameColor>$00FF00FF</FrameColor>" },
            { "<FrameWidth>1</FrameWidth>", "<FrameWidth>5</FrameWidth>" } } },
        { "Image",
          Working<TVxImagePropEdit>([pictureFile](TVxImagePropEdit &e) {
              // The answer is queued before the click because the load button takes the next
              // queued file answer instead of showing a dialog.
              TestDialogs().QueueFileAnswer(pictureFile);
              e.LoadButton->click();
              // Ticking goto without choosing a page writes PageIndex 0, moving it from -1.
              e.GotoGroup->GotoCheck->click();
          }),
          { { "<Image></Image>", "<Image>" + pictureHex + "</Image>" },
            { "<PageIndex>-1</PageIndex>", "<PageIndex>0</PageIndex>" } } },
        { "WebLink",
          Working<TVxWebLinkPropEdit>([](TVxWebLinkPropEdit &e) {
              e.TextEdit->setText(QStringLiteral("Our site"));
              e.UrlEdit->setText(QStringLiteral("http://example.invalid/"));
              ChangeFont(e.FontGroup);
          }),
          { { "<Caption></Caption>", "<Caption>Our site</Caption>" },
            { "<URL></URL>", "<URL>http://example.invalid/</URL>" },
            { R"(Size="8" Color="$00FF0000" Style="$00000004")",
              R"(Size="12" Color="$000000FF" Style="$00000006")" } } },
        { "HelpButton",
          Working<TVxHelpButtonPropEdit>([](TVxHelpButtonPropEdit &e) {
              // Text typed into the sample memo is written as the Text node, so it appears in both
              // lists below: it is taken as an ordinary change on OK, and it is also taken while
              // the editor is Loading.
              e.SampleMemo->setPlainText(QStringLiteral("Ask us"));
              e.ColorEdit->ChooseColor(0x00CCFFFF);
              ChangeFont(e.FontGroup);
          }),
          { { "<Color>$80000018</Color>", "<Color>$00CCFFFF</Color>" },
            ChangedPlainFont(),
            { "<Text></Text>", "<Text>Ask us</Text>" } },
          nullptr,
          { { "<Text></Text>", "<Text>Ask us</Text>" } } },
        { "PageList",
          Working<TVxPageListPropEdit>([](TVxPageListPropEdit &e) {
              // Clicking item 2 of the sample list selects it. The form does not write that
              // selection, so checkElement reads it from the element.
              QTest::mouseClick(e.SampleList, Qt::LeftButton, {}, e.SampleList->ItemRect(2).center());
              e.ColorEdit->ChooseColor(0x00F0F0F0);
              ChangeFont(e.FontGroup);
              e.SelectedColorEdit->ChooseColor(0x00800000);
              e.SelectedFontColorEdit->ChooseColor(0x00FFFFFF);
              e.SelFontButtons->Button(0)->click();
              // The indicator starts ticked, so this click writes False.
              e.IndicatorCheck->click();
          }),
          { ChangedPlainFont(),
            { "<Color>$80000005</Color>", "<Color>$00F0F0F0</Color>" },
            { "<SelectedColor>$00FFFFFF</SelectedColor>", "<SelectedColor>$00800000</SelectedColor>" },
            { "<SelectedFontColor>$00000000</SelectedFontColor>", "<SelectedFontColor>$00FFFFFF</SelectedFontColor>" },
            { "<SelectedFontStyles>$00000000</SelectedFontStyles>",
              "<SelectedFontStyles>$00000001</SelectedFontStyles>" },
            { "<Indicator>True</Indicator>", "<Indicator>False</Indicator>" } },
          [](QWidget *element) { EXPECT_EQ(static_cast<TVxPageList *>(element)->ItemIndex(), 2); } },
        { "TabRow",
          Working<TVxTabRowPropEdit>([](TVxTabRowPropEdit &e) {
              e.BackgroundColorEdit->ChooseColor(0x00E0E0E0);
              ChangeFont(e.FontGroup);
              e.UnselectedColorEdit->ChooseColor(0x00808080);
              e.SelectedColorEdit->ChooseColor(0x0000FFFF);
          }),
          { ChangedPlainFont(),
            { "<Color>$00FFFFFF</Color>", "<Color>$00E0E0E0</Color>" },
            { "<SelectedColor>$00C0C0C0</SelectedColor>", "<SelectedColor>$0000FFFF</SelectedColor>" },
            { "<UnSelectedColor>$00FFFFFF</UnSelectedColor>", "<UnSelectedColor>$00808080</UnSelectedColor>" } } },
        { "NavButton",
          Working<TVxNavButtonPropEdit>([](TVxNavButtonPropEdit &e) {
              e.TextEdit->setText(QStringLiteral("Next"));
              ChangeFont(e.FontGroup);
              // The font set here changes only the button itself, which checkElement checks,
              // because the written nodes hold no font for it.
              Choose(e.GotoGroup->GotoCombo, 1);
          }),
          { { "<PageIndex>0</PageIndex>", "<PageIndex>1</PageIndex>" },
            { "<Caption></Caption>", "<Caption>Next</Caption>" } },
          // The button's font is no node of the form, but the element has it.
          [](QWidget *element) {
              EXPECT_EQ(element->font().pointSize(), 12);
              EXPECT_TRUE(element->font().italic());
              EXPECT_EQ(FontColor(element), 0x000000FF);
          } },
    };
}

class DisplayEditorTableTest : public DisplayEditorTest
{
protected:
    void SetUp() override
    {
        DisplayEditorTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pictureFile = folder.filePath(QStringLiteral("blue.png"));
        pictureBytes = FilledImageBytes(QSize(4, 3), Qt::blue, "PNG");
        WriteFileBytes(pictureFile, pictureBytes);
    }

    // The temporary folder lives as long as the fixture, so the picture file is still there when
    // the image editor loads it.
    QTemporaryDir folder;
    QString pictureFile;
    QByteArray pictureBytes;
};

TEST_F(DisplayEditorTableTest, CancelWritesNothingOkWritesExactlyTheEditedNodesAndUndoRestoresThem)
{
    // Every case places a new element on the same form, so each snapshot holds the elements of
    // earlier cases as well.
    for (const EditorCase &c : EditorCases(pictureFile, pictureBytes.toHex().toUpper())) {
        SCOPED_TRACE(c.hint);
        QWidget *element = Place(QString::fromLatin1(c.hint));
        ASSERT_TRUE(element);
        // Clearing the stack makes the counts below count this case's edits only, not the
        // placement.
        list->UndoStack()->clear();
        const QByteArray before = Written();

        // Cancel after the very same changes must leave both the form bytes and the undo stack
        // unchanged.
        EXPECT_FALSE(Edit(element, [&c](TVxPropEdit &editor) {
            c.change(editor);
            editor.done(QDialog::Rejected);
        }));
        EXPECT_EQ(Written(), before) << "Cancel after changes";
        EXPECT_EQ(list->UndoStack()->count(), 0);

        EXPECT_TRUE(Edit(element, [&c](TVxPropEdit &editor) {
            c.change(editor);
            editor.done(QDialog::Accepted);
        }));

        // After OK, the form must differ from the snapshot in exactly the listed nodes of this
        // element.
        EXPECT_EQ(Written(), WithElementChanges(before, element->objectName(), c.written));
        if (c.checkElement)
            c.checkElement(element);

        // A single OK makes one undo step whatever the number of controls changed, and undoing it
        // gives the snapshot back byte for byte.
        ASSERT_EQ(list->UndoStack()->count(), 1) << "one OK, one undo step";
        list->UndoStack()->undo();
        EXPECT_EQ(Written(), before) << "undo";
    }
}

TEST_F(DisplayEditorTableTest, ChangesMadeWhileTheEditorIsStillLoadingAreNoChanges)
{
    for (const EditorCase &c : EditorCases(pictureFile, pictureBytes.toHex().toUpper())) {
        SCOPED_TRACE(c.hint);
        QWidget *element = Place(QString::fromLatin1(c.hint));
        ASSERT_TRUE(element);
        const QByteArray before = Written();
        // The editor is created straight from the registry and never shown, so it stays in its
        // Loading state while the changes are made. The unique_ptr deletes it before main goes
        // away.
        std::unique_ptr<TVxPropEdit> editor(TEditorRegistry::Instance().Create(
            QString::fromLatin1(element->metaObject()->className()) + QStringLiteral("PropEdit"), main));
        ASSERT_TRUE(editor);
        editor->SetTarget(element);
        // Without Loading still set after SetTarget, this test would only repeat the OK test.
        ASSERT_TRUE(editor->Loading);
        c.change(*editor);
        editor->done(QDialog::Accepted);
        // For most cases typedIntoSample is empty, so the form must be unchanged; only the help
        // button's typed note gets through.
        EXPECT_EQ(Written(), WithElementChanges(before, element->objectName(), c.typedIntoSample));
        // The picture answer the image editor did not ask for.
        if (QByteArray(c.hint) == "Image") {
            EXPECT_EQ(Dialogs().FileDialog({}), std::optional<QString>(pictureFile));
        }
    }
}

TEST_F(DisplayEditorTest, CaptionWordWrapAndACentredOrBottomLayoutExcludeEachOther)
{
    // Each case sets the caption's starting layout and word wrap directly, then makes one click
    // and gives the layout and word wrap that must follow in the editor, its sample, and the
    // element after OK.
    const struct
    {
        const char *name;
        TTextLayout startLayout;
        bool startWordWrap;
        std::function<void(TVxCaptionPropEdit &)> act;
        TTextLayout layout;
        bool wordWrap;
    } cases[] = {
        { "ticking word wrap with a bottom layout", tlBottom, false,
          [](TVxCaptionPropEdit &e) { e.WordWrapCheck->click(); }, tlTop, true },
        { "the centre layout with word wrap", tlTop, true,
          [](TVxCaptionPropEdit &e) { e.LayoutButtons->Button(1)->click(); }, tlCenter, false },
        { "the bottom layout with word wrap", tlTop, true,
          [](TVxCaptionPropEdit &e) { e.LayoutButtons->Button(2)->click(); }, tlBottom, false },
        { "the top layout keeps word wrap", tlTop, true,
          [](TVxCaptionPropEdit &e) { e.LayoutButtons->Button(0)->click(); }, tlTop, true },
    };
    auto *caption = static_cast<TVxCaption *>(Place(QStringLiteral("Caption")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        caption->SetLayout(c.startLayout);
        caption->SetWordWrap(c.startWordWrap);
        EXPECT_TRUE(EditAs<TVxCaptionPropEdit>(caption, [&c](TVxCaptionPropEdit &e) {
            // If the editor did not load the starting word wrap, the rest of the case would test
            // nothing.
            ASSERT_EQ(e.WordWrapCheck->isChecked(), c.startWordWrap);
            c.act(e);
            EXPECT_EQ(e.LayoutButtons->Layout(), c.layout);
            EXPECT_EQ(e.WordWrapCheck->isChecked(), c.wordWrap);
            EXPECT_EQ(e.SampleCaption->Layout(), c.layout);
            EXPECT_EQ(e.SampleCaption->WordWrap(), c.wordWrap);
            // The caption text field accepts Enter as a new line exactly when word wrap is on.
            EXPECT_EQ(e.TextEdit->WantReturns(), c.wordWrap);
            e.done(QDialog::Accepted);
        }));
        EXPECT_EQ(caption->Layout(), c.layout);
        EXPECT_EQ(caption->WordWrap(), c.wordWrap);
    }
}

TEST_F(DisplayEditorTest, CaptionTextTakesEnterAsANewLineOnlyWithWordWrap)
{
    auto *caption = static_cast<TVxCaption *>(Place(QStringLiteral("Caption")));
    // Without word wrap Enter goes to the window, whose default button is OK.
    EXPECT_TRUE(EditAs<TVxCaptionPropEdit>(caption, [](TVxCaptionPropEdit &e) {
        e.TextEdit->setFocus();
        QTest::keyClicks(e.TextEdit, QStringLiteral("ab"));
        QTest::keyClick(e.TextEdit, Qt::Key_Return);
        EXPECT_FALSE(e.isVisible()) << "Enter pressed OK";
    }));
    EXPECT_EQ(caption->Caption(), QStringLiteral("ab"));

    // Word wrap is ticked before Enter is pressed, so the new line goes into the text and the
    // window stays open.
    EXPECT_TRUE(EditAs<TVxCaptionPropEdit>(caption, [](TVxCaptionPropEdit &e) {
        e.WordWrapCheck->click();
        e.TextEdit->setFocus();
        e.TextEdit->moveCursor(QTextCursor::End);
        QTest::keyClick(e.TextEdit, Qt::Key_Return);
        QTest::keyClicks(e.TextEdit, QStringLiteral("cd"));
        EXPECT_TRUE(e.isVisible());
        e.done(QDialog::Accepted);
    }));
    // The editor's new line is stored as CR LF.
    EXPECT_EQ(caption->Caption(), QStringLiteral("ab\r\ncd")) << "lines as the form keeps them";
    EXPECT_CONTAINS(Written(), QByteArray("<WordWrap>True</WordWrap>"));
}

TEST_F(DisplayEditorTest, CaptionTransparencyButtonsSetTheBorderAndBlackText)
{
    const struct
    {
        const char *button;
        int border;
    } cases[] = { { "TransButton", 0 }, { "UnTransButton", 1 } };
    auto *caption = static_cast<TVxCaption *>(Place(QStringLiteral("Caption")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // A border of 5 and white text before each click make the button's effect visible in both
        // values.
        caption->SetBorderWidth(5);
        SetFontColor(caption, clWhite);
        EXPECT_TRUE(EditAs<TVxCaptionPropEdit>(caption, [&c](TVxCaptionPropEdit &e) {
            e.findChild<QToolButton *>(QString::fromLatin1(c.button))->click();
            // TransButton sets the border to 0 and UnTransButton sets it to 1; both set black
            // text.
            EXPECT_EQ(e.BorderSizeEdit->text(), QString::number(c.border));
            EXPECT_EQ(e.FontGroup->FontColorEdit->SelectedColor(), clBlack);
            EXPECT_EQ(e.SampleCaption->BorderWidth(), c.border);
            e.done(QDialog::Accepted);
        }));
        EXPECT_EQ(caption->BorderWidth(), c.border);
        EXPECT_EQ(FontColor(caption), clBlack);
    }
}

// The border size of the caption and the frame width of the shape are typed
// or stepped within their ranges.
TEST_F(DisplayEditorTest, BorderSizeAndFrameWidthStayWithinTheirRanges)
{
    // Caption borders run from 0 to 8 and shape frames from 1 to 10. Typed "12" is clamped to 8
    // and 10. Typed "8" plus one up step stays at the border maximum of 8 but gives a frame of 9.
    // Typed "10" plus a step gives 8 and 10. Non-numbers and negative numbers fall to the
    // minimums, 0 and 1.
    const struct
    {
        const char *typed;
        int steps; // presses of the up arrow after typing
        int border; // 0 to 8
        int frame; // 1 to 10
    } cases[] = {
        { "3", 0, 3, 3 },   { "12", 0, 8, 10 }, { "8", 1, 8, 9 },
        { "abc", 0, 0, 1 }, { "-4", 0, 0, 1 },  { "10", 1, 8, 10 },
    };
    auto *caption = static_cast<TVxCaption *>(Place(QStringLiteral("Caption")));
    auto *shape = static_cast<TVxShape *>(Place(QStringLiteral("Shape")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The accept result is ignored here; the values are read from the elements afterwards.
        EditAs<TVxCaptionPropEdit>(caption, [&c](TVxCaptionPropEdit &e) {
            TypeAndLeave(e.BorderSizeEdit, QString::fromLatin1(c.typed));
            for (int i = 0; i < c.steps; ++i)
                e.BorderSizer->UpButton()->click();
            e.done(QDialog::Accepted);
        });
        EXPECT_EQ(caption->BorderWidth(), c.border);
        EditAs<TVxShapePropEdit>(shape, [&c](TVxShapePropEdit &e) {
            TypeAndLeave(e.PenWidthEdit, QString::fromLatin1(c.typed));
            for (int i = 0; i < c.steps; ++i)
                e.PenWidther->UpButton()->click();
            e.done(QDialog::Accepted);
        });
        EXPECT_EQ(shape->PenWidth(), c.frame);
    }
}

// Each list item stands for the value of its position, the items read as
// the author has always seen them.
TEST_F(DisplayEditorTest, ShapeListItemsChooseTheirValues)
{
    // Item texts are matched exactly, including the trailing space of "HorizontalLine ", and each
    // item writes the value of its position in its list.
    const struct
    {
        const char *combo;
        const char *item;
        const char *written;
    } cases[] = {
        { "ShapeCombo", "VerticalLine", "<Shape>0</Shape>" },
        { "ShapeCombo", "HorizontalLine ", "<Shape>1</Shape>" },
        { "ShapeCombo", "RoundRect", "<Shape>3</Shape>" },
        { "ShapeStyleCombo", "Clear", "<ShapeStyle>1</ShapeStyle>" },
        { "ShapeStyleCombo", "F.Diagonal", "<ShapeStyle>4</ShapeStyle>" },
        { "ShapeStyleCombo", "Diagonal Cross", "<ShapeStyle>7</ShapeStyle>" },
        { "PenStyleCombo", "DashDotDot", "<FrameStyle>4</FrameStyle>" },
        { "PenStyleCombo", "Clear", "<FrameStyle>5</FrameStyle>" },
        { "PenStyleCombo", "InsideFrame", "<FrameStyle>6</FrameStyle>" },
    };
    QWidget *shape = Place(QStringLiteral("Shape"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        EditAs<TVxShapePropEdit>(shape, [&c](TVxShapePropEdit &e) {
            auto *combo = e.findChild<QComboBox *>(QString::fromLatin1(c.combo));
            ASSERT_TRUE(combo);
            // MatchExactly turns a changed item text into an assertion failure rather than a
            // silent selection of another item.
            const int index = combo->findText(QString::fromLatin1(c.item), Qt::MatchExactly);
            ASSERT_GE(index, 0) << "no item \"" << c.item << "\"";
            combo->setCurrentIndex(index);
            e.done(QDialog::Accepted);
        });
        EXPECT_CONTAINS(Written(), QByteArray(c.written));
    }
    // The bevel's Spacer item writes Shape 6 and its Raised item writes Style 1.
    EditAs<TVxBevelPropEdit>(Place(QStringLiteral("Bevel")), [](TVxBevelPropEdit &e) {
        e.ShapeCombo->setCurrentIndex(e.ShapeCombo->findText(QStringLiteral("Spacer"), Qt::MatchExactly));
        e.StyleCombo->setCurrentIndex(e.StyleCombo->findText(QStringLiteral("Raised"), Qt::MatchExactly));
        e.done(QDialog::Accepted);
    });
    // Matching the line break and indentation as well requires Style to follow Shape directly
    // inside the bevel's nodes.
    EXPECT_CONTAINS(Written(), QByteArray("<Shape>6</Shape>\r\n          <Style>1</Style>"));
}

TEST_F(DisplayEditorTest, ImageLoadKeepsTheFileBytesAndRefusesWhatIsNoPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    const QString text = folder.filePath(QStringLiteral("notes.jpg"));
    // A JPEG decoded and encoded again would not give these bytes back.
    const QByteArray jpeg = FilledImageBytes(QSize(8, 8), Qt::red, "JPG", 35);
    WriteFileBytes(photo, jpeg);
    WriteFileBytes(text, "no picture here");
    auto *image = static_cast<TVxImage *>(Place(QStringLiteral("Image")));

    TestDialogs().QueueFileAnswer(photo);
    EXPECT_TRUE(EditAs<TVxImagePropEdit>(image, [](TVxImagePropEdit &e) {
        e.LoadButton->click();
        EXPECT_FALSE(e.SampleImage->Picture().isNull());
        e.done(QDialog::Accepted);
    }));
    ASSERT_FALSE(TestDialogs().History().isEmpty());
    // Only the last dialog request is checked: it must be an open request with this filter and
    // default suffix.
    const TFileDialogRequest asked = TestDialogs().History().last().file;
    EXPECT_EQ(asked.kind, TFileDialogRequest::Open);
    EXPECT_EQ(asked.filter, QStringLiteral("Image files (*.jpg *.gif *.png *.bmp)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("jpg"));
    EXPECT_EQ(image->PictureData(), jpeg);
    EXPECT_CONTAINS(Written(), "<Image>" + jpeg.toHex().toUpper() + "</Image>");

    // No picture in the file, no file at all, no choice: the picture stays.
    const QByteArray before = Written();
    // The three answers are a file that holds no picture, a path with no file, and a cancelled
    // dialog.
    for (const std::optional<QString> &answer :
         { std::optional(text), std::optional(folder.filePath(QStringLiteral("gone.png"))),
           std::optional<QString>() }) {
        SCOPED_TRACE(answer.value_or(QStringLiteral("cancelled")).toStdString());
        TestDialogs().ClearHistory();
        TestDialogs().QueueFileAnswer(answer);
        // After a failed load the window stays open and OK is pressed anyway, so the form must
        // keep the earlier picture.
        EXPECT_TRUE(EditAs<TVxImagePropEdit>(image, [](TVxImagePropEdit &e) {
            e.LoadButton->click();
            EXPECT_TRUE(e.isVisible());
            e.done(QDialog::Accepted);
        }));
        EXPECT_EQ(Written(), before);
        const qsizetype errors = std::count_if(TestDialogs().History().cbegin(), TestDialogs().History().cend(),
                                               [](const auto &shown) { return shown.type == TMsgDlgType::Error; });
        // Each answer naming a file gives one error message; a cancelled dialog gives none.
        EXPECT_EQ(errors, answer ? 1 : 0);
    }
}

TEST_F(DisplayEditorTest, HelpNoteKeepsItsLinesAsTheFormHasThem)
{
    auto *button = static_cast<TVxHelpButton *>(Place(QStringLiteral("HelpButton")));
    // A note from elsewhere may break its lines with LF alone; left alone,
    // it stays as it came.
    button->SetText(QStringLiteral("First\nSecond"));
    // The memo shows the LF note as two lines. A change to another field only must leave the
    // note's bytes as they came.
    EXPECT_TRUE(EditAs<TVxHelpButtonPropEdit>(button, [](TVxHelpButtonPropEdit &e) {
        EXPECT_EQ(e.SampleMemo->document()->blockCount(), 2);
        e.ColorEdit->ChooseColor(clWhite);
        e.done(QDialog::Accepted);
    }));
    EXPECT_EQ(button->Text(), QStringLiteral("First\nSecond"));
    // Once the note itself is edited, every line break, the old LF included, is stored as CR LF.
    EXPECT_TRUE(EditAs<TVxHelpButtonPropEdit>(button, [](TVxHelpButtonPropEdit &e) {
        e.SampleMemo->moveCursor(QTextCursor::End);
        e.SampleMemo->setFocus();
        QTest::keyClick(e.SampleMemo, Qt::Key_Return);
        QTest::keyClicks(e.SampleMemo, QStringLiteral("Third"));
        e.done(QDialog::Accepted);
    }));
    EXPECT_EQ(button->Text(), QStringLiteral("First\r\nSecond\r\nThird"));
}

// A page index the form has no page for (yet) is kept unless another page
// is chosen.
TEST_F(DisplayEditorTest, NavigationButtonKeepsAPageBeyondTheFormUnlessAnotherIsChosen)
{
    auto *button = static_cast<TVxNavButton *>(Place(QStringLiteral("NavButton")));
    // Page 4 lies beyond the three pages of the form.
    button->SetPageIndex(4);
    EXPECT_TRUE(EditAs<TVxNavButtonPropEdit>(button, [](TVxNavButtonPropEdit &e) {
        // The goto list holds only the three pages and selects none for page 4. The navigation
        // button's editor hides the goto check box.
        EXPECT_EQ(e.GotoGroup->GotoCombo->count(), 3);
        EXPECT_EQ(e.GotoGroup->GotoCombo->currentIndex(), -1);
        EXPECT_FALSE(e.GotoGroup->GotoCheck->isVisibleTo(&e)) << "the list only";
        // A change to the caption alone must keep PageIndex 4.
        e.TextEdit->setText(QStringLiteral("Later"));
        e.done(QDialog::Accepted);
    }));
    EXPECT_EQ(button->PageIndex(), 4);
    EXPECT_TRUE(EditAs<TVxNavButtonPropEdit>(button, [](TVxNavButtonPropEdit &e) {
        // Choosing page 2 replaces the out-of-range page.
        Choose(e.GotoGroup->GotoCombo, 2);
        e.done(QDialog::Accepted);
    }));
    EXPECT_EQ(button->PageIndex(), 2);
}

// The editors opened on the elements of the sample form, each fitting its
// controls into its window. VX_SCREENSHOT_DIR keeps a picture of each.
class SampleFormEditorTest : public DisplayEditorTest
{
protected:
    // The sample form holds at least one element of each editor class tested below.
    QString StartFile() const override { return SourceDir() + QStringLiteral("/samples/sample.vxt"); }
};

TEST_F(SampleFormEditorTest, EachEditorFitsItsControlsIntoItsWindow)
{
    const QString pictures = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    for (const char *kind : { "TVxLabel", "TVxCaption", "TVxUmbrella", "TVxBevel", "TVxShape", "TVxImage", "TVxWebLink",
                              "TVxHelpButton", "TVxPageList", "TVxTabRow", "TVxNavButton" }) {
        SCOPED_TRACE(kind);
        QWidget *element = nullptr;
        // The first element of the class in findChildren order is used.
        for (QWidget *candidate : frame->findChildren<QWidget *>())
            if (!element && QByteArray(candidate->metaObject()->className()) == kind)
                element = candidate;
        ASSERT_TRUE(element) << "the sample form has one";
        const QByteArray before = Written();
        // The work leaves the window open, so the runner rejects it and Edit returns false; the
        // byte comparison afterwards shows that opening and cancelling write nothing.
        EXPECT_FALSE(Edit(element, [&](TVxPropEdit &editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Properties: ") + element->objectName());
            for (QWidget *child : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // Only direct children the editor shows are checked, and each must lie wholly
                // inside the window's own rectangle.
                if (child->isVisibleTo(&editor)) {
                    EXPECT_TRUE(editor.rect().contains(child->geometry()))
                        << child->objectName().toStdString() << " outside the window";
                }
            }
            // A picture is saved only when the variable names a folder, one file per editor class.
            if (!pictures.isEmpty())
                editor.grab().save(QDir(pictures).filePath(QString::fromLatin1(kind) + QStringLiteral("PropEdit.png")));
        }));
        EXPECT_EQ(Written(), before);
    }
}

} // namespace
