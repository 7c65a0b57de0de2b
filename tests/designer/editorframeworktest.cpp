/*
 * Checks the shared building blocks of the designer's editors: the editor registry, the date-time
 * field check and its text round trip, the up-down spinner bound to a field, the font, page-link
 * and action groups, and the result-type combo. Two small editors defined here host the groups as
 * a real element editor would, and they write to their target only when closed with Accepted.
 * Fixtures derived from SurfaceTest supply the designed window, frame, pages and the Written()
 * output, so a test compares that output before and after OK or Cancel. An editor is activated
 * before it is driven, because its group controls change nothing while it is still Loading. Tests
 * that look at shown messages clear the dialog history first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/datetimedialog.h"
#include "base/widgetcolors.h"
#include "controls/stylebuttons.h"
#include "designer/editors/actiongroup.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/datetimefield.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gotopagegroup.h"
#include "designer/editors/resulttypecombo.h"
#include "designer/editors/updown.h"
#include "designer/editors/vxpropedit.h"
#include "editorhelpers.h"
#include "elements/displayelements.h"
#include "support/testsupport.h"
#include "surfacefixture.h"
#include "xml/xmlvalues.h"

namespace {

// Each name is looked up in lower case, so the registry must find these editors without exact
// capitalization. The created object must still report its class name exactly as written here.
TEST(EditorRegistryTest, TheFormLevelEditorsAreFoundByNameAndTheGridColumnEditorIsNot)
{
    // Registration is repeated here as in OpenEditorWith, so the test does not depend on another
    // test having registered the classes first.
    RegisterEditorClasses();
    const TEditorRegistry &registry = TEditorRegistry::Instance();
    for (const char *name :
         { "TMainFormPropEdit", "TPageOrderPropEdit", "TTabOrderDlg", "TMessagePropEdit", "TPropViewer" }) {
        // A null parent leaves the editor owned only by the unique_ptr, which deletes it at the
        // end of each iteration.
        std::unique_ptr<TVxPropEdit> editor(registry.Create(QString::fromLatin1(name).toLower(), nullptr));
        ASSERT_TRUE(editor) << name;
        EXPECT_STREQ(editor->metaObject()->className(), name);
        EXPECT_TRUE(editor->Loading) << name << ": loading until first activated";
    }
    // The grid column editor must not be reachable through the registry by its class name.
    EXPECT_FALSE(registry.Contains(QStringLiteral("TVxGridColPropEdit")));
}

// A field in a shown window beside another control that can take the focus.
struct FieldWindow
{
    // The window is declared first, so it exists before the two line edits below are created with
    // it as their parent, and it deletes them when it goes.
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

    FieldWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        // Focus changes take effect only in the active window, so the focus checks in the tests
        // depend on this.
        QApplication::setActiveWindow(&window);
        // Focus starts on the other control. A test can then tell whether the field took the
        // focus, and moving the focus back to this control makes the field lose it.
        other->setFocus();
    }
};

TEST(CheckDateTimeFieldTest, AcceptsReadableDatesInTheFieldsOwnFormatAndRefusesTheRest)
{
    // The tests run in the United States locale: short dates are M/d/yy.
    struct Case
    {
        const char *typed;
        bool accepted;
        const char *shown; // the field afterwards
    } const cases[] = {
        { "", true, "" },
        { "   ", true, "   " },
        { "3/7/2026 9:5", true, "3/7/26 09:05" },
        { "  3/7/26 14:30  ", true, "3/7/26 14:30" },
        { "3/7/2026", true, "3/7/26 00:00" },
        { "3/7/2026 9:05 PM", true, "3/7/26 21:05" },
        { "12/30/1899 12:00", false, "12/30/1899 12:00" }, // day 0: no date
        { "1/1/1900", true, "1/1/00 00:00" },
        { "abc", false, "abc" },
        { "2/30/2026", false, "2/30/2026" },
        { "3/7/2026 25:00", false, "3/7/2026 25:00" },
        { "3/7/2026 noon", false, "3/7/2026 noon" },
    };
    // A fresh window per case keeps the focus state of one case out of the next. For example,
    // "3/7/2026 9:5" is accepted and rewritten as "3/7/26 09:05": a two-digit year and a padded
    // time. A date alone gets 00:00, PM becomes 24-hour time, and surrounding spaces are trimmed.
    // Blank text is accepted but left as it was. A refused entry keeps exactly what was typed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        FieldWindow form;
        form.field->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(CheckDateTimeField(form.field), c.accepted);
        EXPECT_EQ(form.field->text(), QString::fromLatin1(c.shown));
        // Because FieldWindow gives the focus to the other control, the field can only have the
        // focus if CheckDateTimeField moved it there on refusal.
        EXPECT_EQ(form.field->hasFocus(), !c.accepted) << "a refused field takes the focus back";
    }
}

TEST(CheckDateTimeFieldTest, TheFieldTextReadsBackAsTheValueWritten)
{
    // The time has zero seconds and milliseconds, so the round trip is exact even though the field
    // text shows only hours and minutes.
    TDateTime value = 0;
    ASSERT_TRUE(TryEncodeDateTime(2031, 11, 2, 7, 45, 0, 0, value));
    TDateTime read = 0;
    ASSERT_TRUE(TryFieldTextToDateTime(DateTimeToFieldText(value), read));
    EXPECT_DOUBLE_EQ(read, value);
}

TEST(UpDownTest, TheBoundFieldIsReadWithinTheRangeWhenLeft)
{
    struct Case
    {
        const char *typed;
        int position;
    } const cases[] = { { "100", 72 }, { "abc", 8 }, { "", 8 }, { "5", 8 }, { "12", 12 }, { " 30 ", 30 } };
    // The range is 8 to 72. "100" is clamped to 72, while "abc", "" and "5" all end at 8. " 30 "
    // is read as 30. In every case the field is rewritten to the clamped number.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        FieldWindow form;
        TUpDown updown(8, 72, &form.window);
        updown.SetAssociate(form.field);
        // The text is set while the field has the focus and is then left, so the value is read by
        // the focus change and not by setText alone.
        form.field->setFocus();
        form.field->setText(QString::fromLatin1(c.typed));
        form.other->setFocus();
        EXPECT_EQ(updown.Position(), c.position);
        EXPECT_EQ(form.field->text(), QString::number(c.position));
    }
}

TEST(UpDownTest, ArrowsStepFromWhatWasTypedAndStopAtTheEnds)
{
    FieldWindow form;
    TUpDown updown(8, 72, &form.window);
    updown.SetAssociate(form.field);
    int clicks = 0;
    updown.OnClick = [&clicks](QObject *) { ++clicks; };
    // "71" is typed without leaving the field, so the up arrow must read the typed text before it
    // steps. One click reaches 72, a second click stays at the end, and down shows 71 again.
    form.field->setText(QStringLiteral("71"));
    updown.UpButton()->click();
    EXPECT_EQ(updown.Position(), 72);
    updown.UpButton()->click();
    EXPECT_EQ(updown.Position(), 72);
    updown.DownButton()->click();
    EXPECT_EQ(form.field->text(), QStringLiteral("71"));
    // OnClick runs for each of the three clicks, including the one that could not move past 72.
    EXPECT_EQ(clicks, 3);
}

// An element editor as the element editors are built: a caption sample that
// previews the font and the page link, written to the caption on OK.
class CaptionSampleEditor : public TVxPropEdit
{
public:
    // The three groups sit above the buttons made by NewEditorButtons. Fonts and Goto are given
    // this editor both as their owner editor and as their parent.
    explicit CaptionSampleEditor(QWidget *parent)
        : TVxPropEdit(parent),
          Sample(new TCaptionBox(this)),
          Fonts(new TFontGroup(this, this)),
          Goto(new TGotoPageGroup(this, true, this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(Sample);
        layout->addWidget(Fonts);
        layout->addWidget(Goto);
        layout->addWidget(NewEditorButtons(this));
    }

    TCaptionBox *Sample;
    TFontGroup *Fonts;
    TGotoPageGroup *Goto;

    // The target must be a TVxCaption whose component owner is a TVxFrame; both casts are used
    // without a check. The sample takes the caption's font and colour first, because the font
    // group loads from the sample and not from the caption.
    void SetTarget(QObject *target) override
    {
        m_target = qobject_cast<TVxCaption *>(target);
        Sample->setFont(m_target->font());
        SetFontColor(Sample, FontColor(m_target, clBlack));
        Fonts->Load(Sample);
        // The page group lists the owning frame's pages and marks the caption's current page
        // index, or none for -1.
        Goto->Load(*qobject_cast<TVxFrame *>(ComponentOwner(m_target)), m_target->PageIndex());
    }

protected:
    // The caption is written only for Accepted, so Cancel after any number of previews leaves it
    // as it was. The result is passed on unchanged.
    int Commit(int result) override
    {
        if (result == Accepted) {
            m_target->setFont(Sample->font());
            SetFontColor(m_target, FontColor(Sample));
            m_target->SetPageIndex(Goto->PageIndex());
        }
        return result;
    }

private:
    TVxCaption *m_target = nullptr;
};

class EditorGroupsTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        // The caption is placed at 16,16 with size 120 by 40 on the designed surface. Its owner is
        // the fixture's frame, which SetTarget relies on.
        caption = qobject_cast<TVxCaption *>(Place(QStringLiteral("TVxCaption"), QRect(16, 16, 120, 40)));
        ASSERT_TRUE(caption);
        editor = std::make_unique<CaptionSampleEditor>(window);
        editor->SetTarget(caption);
        // Activation ends Loading; without it the size and style controls would not change the
        // sample.
        Activate(*editor);
    }
    void TearDown() override
    {
        // The editor has the fixture window as its parent, so it is deleted here, before the base
        // TearDown destroys that window and would delete it a second time.
        editor.reset();
        SurfaceTest::TearDown();
    }

    // Types Text into the size field and leaves it.
    void TypeSize(const QString &text)
    {
        // Focus goes into the size field first and then to the page combo, so the size is read
        // when the field is left.
        editor->Fonts->FontSizeEdit->setFocus();
        editor->Fonts->FontSizeEdit->setText(text);
        editor->Goto->GotoCombo->setFocus();
    }

    TVxCaption *caption = nullptr;
    std::unique_ptr<CaptionSampleEditor> editor;
};

TEST_F(EditorGroupsTest, AFontSizeIsKeptWithinEightToSeventyTwo)
{
    const struct
    {
        const char *typed;
        int size;
    } cases[] = { { "100", 72 }, { "letters", 8 }, { "7", 8 }, { "20", 20 } };
    // The size is kept between 8 and 72: "100" becomes 72 and "7" becomes 8, and text that is not
    // a number also becomes 8. Both the sample font and the field show the clamped size.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TypeSize(QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->Sample->font().pointSize(), c.size);
        EXPECT_EQ(editor->Fonts->FontSizeEdit->text(), QString::number(c.size));
    }
    // The last case left 20 in the field, so one step up gives 21; the arrow continues from the
    // value the field holds.
    editor->Fonts->FontSizer->UpButton()->click();
    EXPECT_EQ(editor->Sample->font().pointSize(), 21);
}

TEST_F(EditorGroupsTest, CancelAfterChangesWritesNothingAndOkWritesThem)
{
    const QByteArray before = Written();
    // Each edit touches a different part of the output: size 30, the first style button (written
    // as Style "$00000001"), the family, the colour "$000000FF" and the page-link tick.
    const auto change = [this] {
        TypeSize(QStringLiteral("30"));
        editor->Fonts->FontButtons->Button(0)->click();
        editor->Fonts->FontCombo->setCurrentIndex(editor->Fonts->FontCombo->findText(QStringLiteral("DejaVu Serif")));
        editor->Fonts->FontColorEdit->ChooseColor(0x000000FF);
        editor->Goto->GotoCheck->click();
    };
    change();
    ASSERT_EQ(editor->Sample->font().pointSize(), 30) << "the sample previews the changes";
    // Rejected must leave the serialized form byte for byte as it was, even though the sample
    // showed every change.
    editor->done(QDialog::Rejected);
    EXPECT_EQ(Written(), before);

    // done() hid the editor, so it is loaded and activated again before the second pass. The
    // re-load also resets the controls from the unchanged caption.
    editor->SetTarget(caption);
    Activate(*editor);
    change();
    editor->done(QDialog::Accepted);
    const QByteArray after = Written();
    EXPECT_CONTAINS(after, QByteArray("Size=\"30\""));
    EXPECT_CONTAINS(after, QByteArray("Color=\"$000000FF\""));
    EXPECT_CONTAINS(after, QByteArray("Style=\"$00000001\""));
    // Ticking the link selects the first page, so the stored index is 0.
    EXPECT_CONTAINS(after, QByteArray("<PageIndex>0</PageIndex>"));
}

TEST_F(EditorGroupsTest, ControlsFilledWhileLoadingChangeNothing)
{
    // This editor is loaded but never activated, so it is still Loading when its controls are
    // clicked.
    auto loading = std::make_unique<CaptionSampleEditor>(window);
    QFont font = caption->font();
    font.setPointSize(14);
    caption->setFont(font);
    loading->SetTarget(caption);
    ASSERT_TRUE(loading->Loading);
    // Neither the size arrow nor the second style button may reach the sample while Loading: the
    // size stays 14 and the font stays upright.
    loading->Fonts->FontSizer->UpButton()->click();
    loading->Fonts->FontButtons->Button(1)->click();
    EXPECT_EQ(loading->Sample->font().pointSize(), 14);
    EXPECT_FALSE(loading->Sample->font().italic());
}

TEST_F(EditorGroupsTest, AFontThatIsNotInstalledSelectsNothingAndKeepsItsName)
{
    QFont font = caption->font();
    font.setFamily(QStringLiteral("Nowhere Grotesk"));
    caption->setFont(font);
    // The editor is already active from SetUp, so re-loading is enough here.
    editor->SetTarget(caption);
    // A family the combo does not list leaves it with no selection. The name is still kept, and OK
    // writes it out.
    EXPECT_EQ(editor->Fonts->FontCombo->currentIndex(), -1);
    TypeSize(QStringLiteral("11"));
    editor->done(QDialog::Accepted);
    EXPECT_CONTAINS(Written(), QByteArray("Name=\"Nowhere Grotesk\""));
}

TEST_F(EditorGroupsTest, TickingLinkToAPageLinksTheFirstPageAndClearingItUnlinks)
{
    TGotoPageGroup *group = editor->Goto;
    // Two entries, one per page of the fixture frame, with the second entry showing page2's
    // caption.
    ASSERT_EQ(group->GotoCombo->count(), 2);
    EXPECT_EQ(group->GotoCombo->itemText(1), page2->Caption());
    EXPECT_FALSE(group->GotoCheck->isChecked());
    // Ticking selects the first page (index 0), and clearing the tick goes back to no selection
    // and index -1.
    group->GotoCheck->click();
    EXPECT_EQ(group->GotoCombo->currentIndex(), 0);
    EXPECT_EQ(group->PageIndex(), 0);
    group->GotoCheck->click();
    EXPECT_EQ(group->GotoCombo->currentIndex(), -1);
    EXPECT_EQ(group->PageIndex(), -1);

    // With page 1 stored, re-loading ticks the box and selects entry 1. Clearing the tick and
    // pressing OK then writes -1 back to the caption.
    caption->SetPageIndex(1);
    editor->SetTarget(caption);
    EXPECT_TRUE(group->GotoCheck->isChecked());
    EXPECT_EQ(group->GotoCombo->currentIndex(), 1);
    group->GotoCheck->click();
    editor->done(QDialog::Accepted);
    EXPECT_EQ(caption->PageIndex(), -1);
}

// The editor of an action element, reduced to the fields it shares with the
// others through the form's information.
class ActionSampleEditor : public TVxPropEdit
{
public:
    // A single action group and the button row make up this editor.
    explicit ActionSampleEditor(QWidget *parent) : TVxPropEdit(parent), Group(new TActionGroup(this, this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(Group);
        layout->addWidget(NewEditorButtons(this));
    }

    TActionGroup *Group;
    TVxFrame *Frame = nullptr;

    void SetTarget(QObject *target) override
    {
        Frame = qobject_cast<TVxFrame *>(target);
        // The tests expect the post field to show "SimpleMail" when the form information holds no
        // post method, and the result type combo to show "xml".
        Group->Load(Frame->Info, QStringLiteral("SimpleMail"), QStringLiteral("xml"));
    }

protected:
    // Close checks go to the group, so a bad expiry or an empty post method keeps the window open
    // on OK. Cancel still closes it.
    bool CanClose(int result) override { return Group->CanClose(result); }
    int Commit(int result) override
    {
        // Only Accepted copies the group back into the frame's information; any other result
        // writes nothing.
        if (result == Accepted)
            Group->Store(Frame->Info);
        return result;
    }
};

class ActionGroupTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        editor = std::make_unique<ActionSampleEditor>(window);
    }
    void TearDown() override
    {
        editor.reset();
        SurfaceTest::TearDown();
    }
    void Open()
    {
        // Each call re-loads from the current information, so a test can change values between
        // calls on the same editor.
        editor->SetTarget(frame);
        Activate(*editor);
        // Clearing the history here means ShownTexts only reports messages raised after the editor
        // is open.
        TestDialogs().ClearHistory();
    }

    std::unique_ptr<ActionSampleEditor> editor;
};

TEST_F(ActionGroupTest, FillsFromTheFormInformation)
{
    frame->Info.SetValue(QStringLiteral("ExpiresAt"), QStringLiteral("2030-05-06T14:30:00.000Z"));
    frame->Info.SetValue(QStringLiteral("ExpireMessage"), QStringLiteral("Too late"));
    frame->Info.SetValue(QStringLiteral("ValidationFailMessage"), QStringLiteral("Fill it in"));
    frame->Info.SetValue(QStringLiteral("PostToMethod"), QString());
    Open();
    TActionGroup *group = editor->Group;
    // The stored time ends in Z, and the field shows it in its own short format with the time
    // 14:30.
    EXPECT_EQ(group->ExEdit->text(), QStringLiteral("5/6/30 14:30"));
    EXPECT_EQ(group->ExMsgEdit->text(), QStringLiteral("Too late"));
    EXPECT_EQ(group->PostEdit->text(), QStringLiteral("SimpleMail")) << "an empty post method shows the editor's";
    EXPECT_EQ(group->ValidateMsgEdit->text(), QStringLiteral("Fill it in"));
    EXPECT_EQ(group->ResultTypeCombo->currentText(), QStringLiteral("xml"));

    frame->Info.SetValue(QStringLiteral("PostToMethod"), QStringLiteral("Upload"));
    // An expiry that cannot be read leaves the field empty instead of showing the raw text.
    frame->Info.SetValue(QStringLiteral("ExpiresAt"), QStringLiteral("soon"));
    Open();
    EXPECT_EQ(group->PostEdit->text(), QStringLiteral("Upload"));
    EXPECT_EQ(group->ExEdit->text(), QString());
}

TEST_F(ActionGroupTest, TheExpiryFieldOnOk)
{
    const struct
    {
        const char *typed;
        const char *shown; // after the close
        const char *stored;
    } cases[] = {
        { "", "", "" },
        { "  ", "  ", "" },
        { "6/1/2030", "6/1/30 00:00", "2030-06-01" },
        { "6/1/30 7:5", "6/1/30 07:05", "2030-06-01T07:05:00.000Z" },
    };
    // Each case starts from a stored 2029 date. Blank text, whether empty or spaces, stores an
    // empty value but keeps the ExpiresAt line. A date without a time is stored as the date alone
    // ("2030-06-01"), although the field shows 00:00. A date with a time is stored in full with
    // milliseconds and Z. No message may appear in any of these cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        frame->Info.SetValue(QStringLiteral("ExpiresAt"), QStringLiteral("2029-01-01"));
        Open();
        editor->Group->ExEdit->setFocus();
        editor->Group->ExEdit->setText(QString::fromLatin1(c.typed));
        editor->done(QDialog::Accepted);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->Group->ExEdit->text(), QString::fromLatin1(c.shown));
        EXPECT_GE(frame->Info.IndexOfName(QStringLiteral("ExpiresAt")), 0) << "the line stays";
        EXPECT_EQ(frame->Info.ValueOf(QStringLiteral("ExpiresAt")), QString::fromLatin1(c.stored));
        EXPECT_TRUE(ShownTexts().isEmpty()) << ShownTexts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ActionGroupTest, ABadFieldRefusesTheCloseWithItsMessageExceptWithCancel)
{
    const struct
    {
        const char *expiry;
        const char *post;
        const char *message;
        const char *focused;
    } cases[] = {
        { "31/31/2030", "Mail", "31/31/2030 Is not a correct date time", "ExEdit" },
        { "", "   ", "Post to method must be defined", "PostEdit" },
        { "x", "", "x Is not a correct date time", "ExEdit" }, // the expiry is checked first
    };
    // Each case makes OK fail. The message is the typed text followed by " Is not a correct date
    // time", or the post method message. The focus goes to the field at fault, and nothing is
    // written.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        Open();
        const QByteArray before = Written();
        editor->Group->ExEdit->setText(QString::fromLatin1(c.expiry));
        editor->Group->PostEdit->setText(QString::fromLatin1(c.post));
        editor->done(QDialog::Accepted);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(ShownTexts(), QStringList{ QString::fromLatin1(c.message) });
        ASSERT_TRUE(editor->focusWidget());
        EXPECT_EQ(editor->focusWidget()->objectName(), QString::fromLatin1(c.focused));
        EXPECT_EQ(editor->Group->ExEdit->text(), QString::fromLatin1(c.expiry)) << "the entry stays to be corrected";
        EXPECT_EQ(Written(), before);

        TestDialogs().ClearHistory();
        // Cancel after a refused OK must close without any message and without writing, so the
        // history is cleared first to catch any message it might raise.
        editor->done(QDialog::Rejected);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(ShownTexts().isEmpty());
        EXPECT_EQ(Written(), before);
    }
}

TEST_F(ActionGroupTest, LeavingABadExpiryShowsOneErrorAndKeepsTheFocus)
{
    // Both ways of leaving, the second straight into the empty post method,
    // which is not left by the expiry field taking the focus back.
    const std::function<void(TActionGroup *)> leave[] = {
        [](TActionGroup *group) { QTest::keyClick(group->ExEdit, Qt::Key_Tab); },
        [](TActionGroup *group) { group->PostEdit->setFocus(Qt::MouseFocusReason); },
    };
    // Each pass restores an empty post method and re-opens the editor, so both ways of leaving
    // start from the same state.
    for (const auto &leaveField : leave) {
        frame->Info.SetValue(QStringLiteral("PostToMethod"), QString());
        Open();
        TActionGroup *group = editor->Group;
        group->PostEdit->clear(); // would complain if it were left
        group->ExEdit->setFocus();
        group->ExEdit->setText(QStringLiteral("13/13/13"));
        leaveField(group);
        EXPECT_EQ(ShownTexts(), QStringList{ QStringLiteral("13/13/13 Is not a correct date time") });
        EXPECT_TRUE(group->ExEdit->hasFocus());

        // With the focus on the field, OK shows the error once.
        TestDialogs().ClearHistory();
        editor->done(QDialog::Accepted);
        // OK with the focus still on the bad field shows the error exactly once, not once for the
        // focus loss and once more for the close check.
        EXPECT_EQ(ShownTexts(), QStringList{ QStringLiteral("13/13/13 Is not a correct date time") });
        EXPECT_TRUE(editor->isVisible());
        // Cancel closes the editor so that the next pass can open it again.
        editor->done(QDialog::Rejected);
    }
}

TEST_F(ActionGroupTest, ThePostMethodTakesLettersAndDigitsOnly)
{
    Open();
    QLineEdit *post = editor->Group->PostEdit;
    post->clear();
    post->setFocus();
    // The hyphen, underscore and space are dropped as they are typed, leaving only letters and
    // digits.
    QTest::keyClicks(post, QStringLiteral("Mail-to_2 x"));
    EXPECT_EQ(post->text(), QStringLiteral("Mailto2x"));
}

TEST_F(ActionGroupTest, TheEllipsisPicksADateAtTheTypedTimeIntoTheField)
{
    Open();
    editor->Group->ExEdit->setText(QStringLiteral("6/1/30 7:05"));
    QString title;
    // The zero timer fires inside the event loop of the dialog that the button opens. The lambda
    // finds the visible TDateTimeDialog, checks that it starts at the typed 07:05, sets 18:30 and
    // accepts. The date part of the field is kept, which gives "6/1/30 18:30".
    QTimer::singleShot(0, [&title] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TDateTimeDialog *>(top); dialog && dialog->isVisible()) {
                title = dialog->windowTitle();
                EXPECT_EQ(dialog->TimeEdit->text(), QStringLiteral("07:05"));
                dialog->TimeEdit->setText(QStringLiteral("18:30"));
                dialog->accept();
            }
    });
    editor->Group->ExButton->click();
    EXPECT_EQ(title, QStringLiteral("Pick an expire date"));
    EXPECT_EQ(editor->Group->ExEdit->text(), QStringLiteral("6/1/30 18:30"));
}

TEST(ResultTypeComboTest, ListsTheFourKindsAndKeepsAnUnknownOne)
{
    TResultTypeCombo combo;
    // Four kinds are listed, "vxf" first and "txt" last, and "vxr" sits at index 1.
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("vxf"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("txt"));
    combo.SetResultType(QStringLiteral("vxr"));
    EXPECT_EQ(combo.currentIndex(), 1);
    // An unknown kind leaves no entry selected, but ResultType still returns it, so it survives a
    // load and store.
    combo.SetResultType(QStringLiteral("pdf"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.ResultType(), QStringLiteral("pdf"));
}

} // namespace
