#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

#include "base/widgetcolors.h"
#include "controls/jtext.h"
#include "controls/kostringgrid.h"
#include "controls/stylebuttons.h"
#include "core/vxframe.h"
#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/choicepropedit.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/filesizepropedit.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gridpropedit.h"
#include "designer/editors/textfieldpropedit.h"
#include "designer/editors/updown.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"
#include "editorhelpers.h"
#include "elements/vxattach.h"
#include "elements/vxcheckbox.h"
#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxgrid.h"
#include "elements/vxmemo.h"
#include "elements/vxphoto.h"
#include "elements/vxradiobutton.h"
#include "support/testsupport.h"

using Designer::TDesignForm;
using Designer::TMainForm;

namespace {

// The designer's two windows on a new form; editors open the way a
// double-click on an element opens them, undo included.
class InputEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEditorClasses();
        TestDialogs().ClearHistory();
        main = new TMainForm;
        palette = new TDesignForm(main, main);
        palette->Start(QString());
        main->show();
        palette->show();
        QApplication::setActiveWindow(main);
        frame = main->Frame;
    }

    void TearDown() override
    {
        SetEditorRunner(nullptr);
        main->OnCloseQuery = nullptr;
        delete main;
    }

    // A new element placed through its palette button (hint: the class name
    // without "TVx").
    template<class Element>
    Element *Place(const char *hint)
    {
        palette->PlaceButtonClick(QString::fromLatin1(hint));
        TControlHook *hook = palette->PropertyList->Current;
        return hook ? qobject_cast<Element *>(hook->Control()) : nullptr;
    }

    QByteArray Written() const { return StreamedBytes(*frame, ffTemplate); }

    // Opens Element's editor as the palette does; Work drives the shown
    // window of type Editor, which then closes with Result.
    template<class Editor>
    bool Edit(QWidget *element, int result, const std::function<void(Editor &)> &work)
    {
        SetEditorRunner([&](TVxPropEdit &shown) {
            Activate(shown);
            auto *editor = qobject_cast<Editor *>(&shown);
            EXPECT_TRUE(editor);
            if (editor)
                work(*editor);
            if (shown.isVisible())
                shown.done(result);
            return shown.result();
        });
        const QString className = QString::fromLatin1(element->metaObject()->className());
        const bool accepted = palette->OpenEditor(className + QStringLiteral("PropEdit"), element, className);
        SetEditorRunner(nullptr);
        return accepted;
    }

    TMainForm *main = nullptr;
    TDesignForm *palette = nullptr;
    TVxFrame *frame = nullptr;
};

// Answers every editor shown while it lives with Work, then closes it with
// Result; the editor shown before it is answered again afterwards.
class AnswerEditors
{
public:
    AnswerEditors(int result, std::function<void(TVxPropEdit &)> work = {})
        : m_previous(SetEditorRunner([this, result, work](TVxPropEdit &editor) {
              ++shown;
              if (work)
                  work(editor);
              editor.done(result);
              return editor.result();
          }))
    {
    }
    ~AnswerEditors() { SetEditorRunner(m_previous); }

    int shown = 0;

private:
    TEditorRunner m_previous;
};

// The font group and the colour edit changed as a user changes them: one
// point larger, bold, red text; green background when the editor has one.
void ChangeLook(TSamplePropEdit &editor)
{
    editor.FontGroup->FontSizer->UpButton()->click();
    editor.FontGroup->FontButtons->Button(0)->click();
    editor.FontGroup->FontColorEdit->ChooseColor(0x000000FF);
    if (editor.ColorEdit)
        editor.ColorEdit->ChooseColor(0x0000FF00);
}

const QByteArray ChangedFont = "<Font Name=\"MS Sans Serif\" Size=\"9\" Color=\"$000000FF\" Style=\"$00000001\">";

// Every editor on a fresh element of its kind: Cancel after changing every
// edited property writes nothing, OK writes the new values, and one undo
// brings the element's text back.
TEST_F(InputEditorTest, EveryEditorWritesItsPropertiesOnOkOnlyAndUndoes)
{
    struct Case
    {
        const char *hint;
        std::function<void(TVxPropEdit &)> change;
        QList<QByteArray> written;
        QList<QByteArray> missing = {};
    };
    const Case cases[] = {
        { "Edit",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxEditPropEdit &>(e);
              ChangeLook(editor);
              QTest::keyClicks(editor.SampleEdit, QStringLiteral("Your name"));
          },
          { ChangedFont, "<Color>$0000FF00</Color>", "<Text>Your name</Text>" } },
        { "Memo",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxMemoPropEdit &>(e);
              ChangeLook(editor);
              editor.SampleMemo->setFocus();
              QTest::keyClicks(editor.SampleMemo, QStringLiteral("one"));
              QTest::keyClick(editor.SampleMemo, Qt::Key_Return);
              QTest::keyClicks(editor.SampleMemo, QStringLiteral("two"));
          },
          { ChangedFont, "<Color>$0000FF00</Color>", "<Text>one\r\ntwo</Text>" } },
        { "DropDown",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxDropDownPropEdit &>(e);
              ChangeLook(editor);
              editor.LinesEdit->setPlainText(QStringLiteral("Red\nGreen\nBlue\n"));
              editor.SampleCombo->setCurrentIndex(1);
          },
          { ChangedFont, "<Color>$0000FF00</Color>",
            "<Item0>Red</Item0>", "<Item1>Green</Item1>", "<Item2>Blue</Item2>", "<ItemIndex>1</ItemIndex>",
            "<Text>Green</Text>" },
          { "<Item3>" } },
        { "CheckBox",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxCheckBoxPropEdit &>(e);
              ChangeLook(editor);
              editor.TextEdit->setText(QStringLiteral("I agree"));
              QTest::mouseClick(editor.SampleCheck, Qt::LeftButton, {}, QPoint(5, 5));
          },
          { ChangedFont, "<Caption>I agree</Caption>", "<Checked>True</Checked>" } },
        { "RadioButton",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxRadioButtonPropEdit &>(e);
              ChangeLook(editor);
              editor.TextEdit->setText(QStringLiteral("Yes"));
              editor.GroupEdit->selectAll();
              QTest::keyClicks(editor.GroupEdit, QStringLiteral("3"));
              QTest::mouseClick(editor.SampleRadio, Qt::LeftButton, {}, QPoint(5, 5));
          },
          { ChangedFont, "<Caption>Yes</Caption>", "<Group>3</Group>", "<Checked>True</Checked>" } },
        { "Grid",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxGridPropEdit &>(e);
              AnswerEditors column(QDialog::Rejected);
              editor.AddButton->click();
              editor.PreGrid->SetCells(2, 1, QStringLiteral("first"));
              editor.RowLockCheck->click();
          },
          { "<RowLock>True</RowLock>", "<Column2 Title=\"Column 3\" Width=\"120\" Align=\"0\" ReadOnly=\"False\">",
            "<Column2>first</Column2>" } },
        { "Attach",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxAttachPropEdit &>(e);
              QTest::keyClicks(editor.ExtEdit, QStringLiteral("pdf"));
              editor.SizeEdit->selectAll();
              QTest::keyClicks(editor.SizeEdit, QStringLiteral("2500"));
          },
          { "<Extension>pdf</Extension>", "<MaxSize>2500</MaxSize>" } },
        { "Photo",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxPhotoPropEdit &>(e);
              editor.SizeEdit->selectAll();
              QTest::keyClicks(editor.SizeEdit, QStringLiteral("40000"));
          },
          { "<MaxSize>40000</MaxSize>" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hint);
        QWidget *element = Place<QWidget>(c.hint);
        ASSERT_TRUE(element);
        QUndoStack *undo = palette->PropertyList->UndoStack();
        undo->clear();
        const QByteArray before = Written();

        EXPECT_FALSE(Edit<TVxPropEdit>(element, QDialog::Rejected, c.change));
        EXPECT_EQ(Written(), before) << "Cancel wrote";
        EXPECT_EQ(undo->count(), 0);

        EXPECT_TRUE(Edit<TVxPropEdit>(element, QDialog::Accepted, c.change));
        const QByteArray after = Written();
        for (const QByteArray &expected : c.written)
            EXPECT_CONTAINS(after, expected);
        for (const QByteArray &unexpected : c.missing)
            EXPECT_NOT_CONTAINS(after, unexpected);
        ASSERT_EQ(undo->count(), 1) << "one undo step";
        undo->undo();
        EXPECT_EQ(Written(), before) << "undo";
    }
}

} // namespace
