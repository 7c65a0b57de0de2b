#include <QApplication>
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

#include <functional>
#include <utility>
#include <vector>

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
#include "support/testsupport.h"

using Designer::TDesignForm;
using Designer::TMainForm;

namespace {

// The designer's two windows on a form of three pages, the first shown;
// elements are placed through the palette and edited through its OpenEditor,
// which records the undo step.
class DisplayEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEditorClasses();
        TestDialogs().ClearHistory();
        main = new TMainForm;
        palette = new TDesignForm(main, main);
        palette->Start(StartFile());
        main->show();
        palette->show();
        QApplication::setActiveWindow(main);
        list = palette->PropertyList;
        frame = main->Frame;
        if (StartFile().isEmpty()) {
            palette->AddPage();
            palette->AddPage();
            frame->SetActivePageIndex(0);
        }
    }

    void TearDown() override
    {
        main->OnCloseQuery = nullptr;
        delete main;
    }

    virtual QString StartFile() const { return QString(); }

    // Places an element of "TVx" + Hint and lets its deferred first fill
    // happen (page lists and tab rows list the pages).
    QWidget *Place(const QString &hint)
    {
        palette->PlaceButtonClick(hint);
        FlushDeferredCalls();
        return list->Current ? list->Current->Control() : nullptr;
    }

    QByteArray Written() const { return StreamedBytes(*frame, ffTemplate); }

    // Opens the editor of Element as a double-click does, lets Work drive it
    // once shown and active, and returns whether it closed with OK. Work
    // closes the window; one it leaves open is cancelled.
    bool Edit(QWidget *element, const std::function<void(TVxPropEdit &)> &work)
    {
        const TEditorRunner previous = SetEditorRunner([&work](TVxPropEdit &shown) {
            Activate(shown);
            work(shown);
            if (shown.isVisible())
                shown.done(QDialog::Rejected);
            return shown.result();
        });
        const QString className = QString::fromLatin1(element->metaObject()->className());
        const bool accepted = palette->OpenEditor(className + QStringLiteral("PropEdit"), element, className);
        SetEditorRunner(previous);
        return accepted;
    }

    template<class Editor>
    bool EditAs(QWidget *element, const std::function<void(Editor &)> &work)
    {
        return Edit(element, [&work](TVxPropEdit &editor) {
            auto *typed = qobject_cast<Editor *>(&editor);
            ASSERT_TRUE(typed) << "editor of the wrong class";
            work(*typed);
        });
    }

    TMainForm *main = nullptr;
    TDesignForm *palette = nullptr;
    TPropertyEdit *list = nullptr;
    TVxFrame *frame = nullptr;
};

// Types Text into Edit and leaves it, as the user does before the next field.
void TypeAndLeave(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    edit->clearFocus();
}

// A choice in a list as the user makes it: the list's own activation.
void Choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Size 12, italic turned round, red: the same change in every font group.
void ChangeFont(TFontGroup *group)
{
    TypeAndLeave(group->FontSizeEdit, QStringLiteral("12"));
    group->FontButtons->Button(1)->click();
    group->FontColorEdit->ChooseColor(0x000000FF);
}

// What ChangeFont does to a "Font" node of plain black 8-point text.
std::pair<QByteArray, QByteArray> ChangedPlainFont()
{
    return { R"(Size="8" Color="$00000000" Style="$00000000")", R"(Size="12" Color="$000000FF" Style="$00000002")" };
}

template<class Editor>
std::function<void(TVxPropEdit &)> Working(std::function<void(Editor &)> work)
{
    return [work = std::move(work)](TVxPropEdit &editor) {
        auto *typed = qobject_cast<Editor *>(&editor);
        ASSERT_TRUE(typed) << "editor of the wrong class";
        work(*typed);
    };
}

// The part of Form that holds the element named Name.
std::pair<qsizetype, qsizetype> ElementSpan(const QByteArray &form, const QString &name)
{
    const QByteArray open = "<" + name.toLatin1() + " ";
    const QByteArray close = "</" + name.toLatin1() + ">";
    const qsizetype from = form.indexOf(open);
    const qsizetype to = form.indexOf(close, from);
    return { from, to < 0 ? -1 : to + close.size() };
}

// Form with each (old, new) pair replaced once inside the element named Name;
// each old text must be there exactly once.
QByteArray WithElementChanges(const QByteArray &form, const QString &name,
                              const std::vector<std::pair<QByteArray, QByteArray>> &changes)
{
    const auto [from, to] = ElementSpan(form, name);
    if (from < 0 || to < 0) {
        ADD_FAILURE() << "no element " << name.toStdString();
        return form;
    }
    QByteArray element = form.mid(from, to - from);
    for (const auto &[old, changed] : changes) {
        EXPECT_EQ(element.count(old), 1) << old.constData();
        element.replace(old, changed);
    }
    return form.left(from) + element + form.mid(to);
}

// One editor in the table: what the user changes through its controls and
// what that changes in the element's written nodes.
struct EditorCase
{
    const char *hint;
    std::function<void(TVxPropEdit &)> change;
    std::vector<std::pair<QByteArray, QByteArray>> written;
    // What the form does not write but the element holds.
    std::function<void(QWidget *element)> checkElement = nullptr;
    // The part of Written that the user types into the sample itself, which
    // is no change handler's work and so counts even while Loading.
    std::vector<std::pair<QByteArray, QByteArray>> typedIntoSample = {};
};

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
              TestDialogs().QueueFileAnswer(pictureFile);
              e.LoadButton->click();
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
              QTest::mouseClick(e.SampleList, Qt::LeftButton, {}, e.SampleList->ItemRect(2).center());
              e.ColorEdit->ChooseColor(0x00F0F0F0);
              ChangeFont(e.FontGroup);
              e.SelectedColorEdit->ChooseColor(0x00800000);
              e.SelectedFontColorEdit->ChooseColor(0x00FFFFFF);
              e.SelFontButtons->Button(0)->click();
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

    QTemporaryDir folder;
    QString pictureFile;
    QByteArray pictureBytes;
};

TEST_F(DisplayEditorTableTest, CancelWritesNothingOkWritesExactlyTheEditedNodesAndUndoRestoresThem)
{
    for (const EditorCase &c : EditorCases(pictureFile, pictureBytes.toHex().toUpper())) {
        SCOPED_TRACE(c.hint);
        QWidget *element = Place(QString::fromLatin1(c.hint));
        ASSERT_TRUE(element);
        list->UndoStack()->clear();
        const QByteArray before = Written();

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

        EXPECT_EQ(Written(), WithElementChanges(before, element->objectName(), c.written));
        if (c.checkElement)
            c.checkElement(element);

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
        std::unique_ptr<TVxPropEdit> editor(TEditorRegistry::Instance().Create(
            QString::fromLatin1(element->metaObject()->className()) + QStringLiteral("PropEdit"), main));
        ASSERT_TRUE(editor);
        editor->SetTarget(element);
        ASSERT_TRUE(editor->Loading);
        c.change(*editor);
        editor->done(QDialog::Accepted);
        EXPECT_EQ(Written(), WithElementChanges(before, element->objectName(), c.typedIntoSample));
        // The picture answer the image editor did not ask for.
        if (QByteArray(c.hint) == "Image") {
            EXPECT_EQ(Dialogs().FileDialog({}), std::optional<QString>(pictureFile));
        }
    }
}

} // namespace
