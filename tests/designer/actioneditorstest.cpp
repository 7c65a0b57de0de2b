/*
 * Tests the property editors of the action and validation elements, each opened on a design
 * surface against a placed element. Each test places elements, opens an editor through the
 * fixture's Open helper or OpenEditorWith, drives its controls as a user would, and then closes it
 * with done(). The test then compares the form's written bytes and the element's properties with
 * what the editor should have stored. Dialogs the editor raises go through TestDialogs, whose
 * history is cleared before each editor's work so ShownTexts reports only that editor's messages.
 * The last test uses a full main form to check that one OK is one undo step.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/actiongroup.h"
#include "designer/editors/actionpropedit.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/resulttypecombo.h"
#include "designer/editors/updown.h"
#include "designer/editors/validatepropedit.h"
#include "designer/surface/propertyedit.h"
#include "editorhelpers.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

class ActionEditorTest : public SurfaceTest
{
protected:
    // Opens the editor class named by className on target and hands it to work as Editor,
    // returning the result OpenEditorWith reports, which the tests compare with QDialog::Accepted
    // or Rejected. A wrong editor type fails the assertion, and that ends only the lambda, so work
    // is not called. The dialog history is cleared first so messages shown while the editor opened
    // are not counted against work.
    template<class Editor>
    int Open(const QString &className, QObject *target, const std::function<void(Editor &)> &work)
    {
        return OpenEditorWith(className, target, window, [&work](TVxPropEdit &editor) {
            auto *typed = qobject_cast<Editor *>(&editor);
            ASSERT_TRUE(typed);
            TestDialogs().ClearHistory();
            work(*typed);
        });
    }
};

// Types Text into Edit as the user does: the field has the focus, and keeps
// it until the window closes.
void Type(QLineEdit *edit, const QString &text)
{
    // The field takes the focus before any keys, so the editor reacts to the typing as it would to
    // a user in that field.
    edit->setFocus();
    // Clearing first makes the typed text replace the old value instead of adding to it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The trimmed lines of After that Before does not have, each as often as it
// is missing: the nodes an OK changed.
QStringList NewLines(const QByteArray &before, const QByteArray &after)
{
    // Every line of the old text, kept with repeats so each occurrence can be matched once.
    QStringList old;
    for (const QByteArray &line : before.split('\n'))
        old << QString::fromUtf8(line.trimmed());
    QStringList added;
    for (const QByteArray &line : after.split('\n')) {
        const QString text = QString::fromUtf8(line.trimmed());
        // removeOne drops only the first match. If before has two "<A/>" lines and after has
        // three, one "<A/>" is added. Lines keep the order they have in after.
        if (!old.removeOne(text))
            added << text;
    }
    return added;
}

// Fills every field of an action editor with a new value.
void FillActionGroup(TVxActionPropEdit &editor)
{
    // Each value here has a matching expected node in ActionGroupLines. The result type at index 3
    // is written as txt, and the date typed as 6/1/30 7:05 is written as 2030-06-01T07:05:00.000Z.
    Type(editor.TextEdit, QStringLiteral("Deliver"));
    Type(editor.MessageEdit, QStringLiteral("Done"));
    editor.ActionGroup->ResultTypeCombo->setCurrentIndex(3);
    Type(editor.ActionGroup->ExMsgEdit, QStringLiteral("Too late"));
    Type(editor.ActionGroup->PostEdit, QStringLiteral("PostIt"));
    Type(editor.ActionGroup->ValidateMsgEdit, QStringLiteral("Fill in"));
    Type(editor.ActionGroup->ExEdit, QStringLiteral("6/1/30 7:05"));
}

// The nodes that FillActionGroup causes any action editor to add, in no particular order, because
// the test sorts both lists before it compares them.
const QStringList ActionGroupLines = {
    QStringLiteral("<Caption>Deliver</Caption>"),
    QStringLiteral("<ResultType>txt</ResultType>"),
    QStringLiteral("<ResultMessage>Done</ResultMessage>"),
    QStringLiteral("<PostToMethod>PostIt</PostToMethod>"),
    QStringLiteral("<ExpiresAt>2030-06-01T07:05:00.000Z</ExpiresAt>"),
    QStringLiteral("<ExpireMessage>Too late</ExpireMessage>"),
    QStringLiteral("<ValidationFailMessage>Fill in</ValidationFailMessage>"),
};

// One editor of the family: the element it edits, how every edited
// property is changed through the editor's controls, and the nodes and
// properties that OK then writes.
struct EditorCase
{
    // Class name of the element to place. Appending PropEdit gives the editor's class name.
    const char *element;
    // Drives the editor's controls. It is called once for the cancelled run and once for the
    // accepted run.
    std::function<void(TVxPropEdit &)> change;
    // The trimmed lines that OK adds to the written form, compared after both sides are sorted.
    QStringList written;
    // Properties read back from the element after OK, each with the value it must then hold.
    std::vector<std::pair<const char *, QVariant>> properties;
};

// Wraps a change written for one editor type so it fits the base-type change field of EditorCase.
// On a type mismatch the assertion names the class that actually opened.
template<class Editor>
std::function<void(TVxPropEdit &)> Changing(std::function<void(Editor &)> change)
{
    return [change](TVxPropEdit &editor) {
        auto *typed = qobject_cast<Editor *>(&editor);
        ASSERT_TRUE(typed) << editor.metaObject()->className();
        change(*typed);
    };
}

void ChooseControl(TVxValidatePropEdit &editor, const QString &name)
{
    // findText gives -1 when no item has that text, and the assertion then stops before the combo
    // could be set to no choice.
    const int index = editor.MyControlCombo->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    editor.MyControlCombo->setCurrentIndex(index);
}

TEST_F(ActionEditorTest, OkWritesExactlyTheEditedPropertiesAndCancelNothing)
{
    // These three give the validation editors VxMemo1, VxEdit1 and VxCheckBox1 to choose from.
    Place(QStringLiteral("TVxMemo"), QRect(10, 10, 100, 40));
    Place(QStringLiteral("TVxEdit"), QRect(10, 60, 100, 21));
    Place(QStringLiteral("TVxCheckBox"), QRect(10, 90, 100, 21));
    const EditorCase cases[] = {
        { "TVxSaveFile",
          Changing<TVxSaveFilePropEdit>([](TVxSaveFilePropEdit &editor) {
              FillActionGroup(editor);
              editor.UseDialogCheck->click();
              TestDialogs().QueueFileAnswer(QStringLiteral("/srv/results"));
              editor.PathButton->click();
          }),
          ActionGroupLines
              + QStringList{ QStringLiteral("<UseDialog>False</UseDialog>"),
                             QStringLiteral("<ResultPath>/srv/results</ResultPath>") },
          { { "Caption", QStringLiteral("Deliver") },
            { "ResultType", QStringLiteral("txt") },
            { "UseDialog", false },
            { "ResultPath", QStringLiteral("/srv/results") },
            { "ResultMessage", QStringLiteral("Done") } } },
        { "TVxSendMail",
          Changing<TVxSendMailPropEdit>([](TVxSendMailPropEdit &editor) {
              FillActionGroup(editor);
              Type(editor.NameEdit, QStringLiteral("Office"));
              Type(editor.MailEdit, QStringLiteral("office@example.org"));
              Type(editor.SubjectEdit, QStringLiteral("Form"));
              editor.BodyMemo->setFocus();
              QTest::keyClicks(editor.BodyMemo, QStringLiteral("Hello"));
              QTest::keyClick(editor.BodyMemo, Qt::Key_Return);
              QTest::keyClicks(editor.BodyMemo, QStringLiteral("there"));
          }),
          ActionGroupLines
              + QStringList{ QStringLiteral("<RecepientName>Office</RecepientName>"),
                             QStringLiteral("<RecepientMail>office@example.org</RecepientMail>"),
                             QStringLiteral("<Subject>Form</Subject>"), QStringLiteral("<Body>Hello"),
                             QStringLiteral("there</Body>") },
          { { "RecepientName", QStringLiteral("Office") },
            { "RecepientMail", QStringLiteral("office@example.org") },
            { "Subject", QStringLiteral("Form") },
            { "Body", QStringLiteral("Hello\r\nthere") } } },
        { "TVxSendFtp",
          Changing<TVxSendFtpPropEdit>([](TVxSendFtpPropEdit &editor) {
              FillActionGroup(editor);
              Type(editor.HostEdit, QStringLiteral("127.0.0.1"));
              Type(editor.PortEdit, QStringLiteral("2121"));
              Type(editor.PathEdit, QStringLiteral("/in/"));
              Type(editor.UserEdit, QStringLiteral("ada"));
              Type(editor.PasswordEdit, QStringLiteral("s3cret"));
          }),
          ActionGroupLines
              + QStringList{ QStringLiteral("<Host>127.0.0.1</Host>"), QStringLiteral("<Port>2121</Port>"),
                             QStringLiteral("<Path>/in/</Path>"), QStringLiteral("<UserName>ada</UserName>"),
                             QStringLiteral("<Password>s3cret</Password>") },
          { { "Host", QStringLiteral("127.0.0.1") },
            { "Port", 2121 },
            { "Path", QStringLiteral("/in/") },
            { "UserName", QStringLiteral("ada") },
            { "Password", QStringLiteral("s3cret") } } },
        { "TVxTextValidate",
          Changing<TVxTextValidatePropEdit>([](TVxTextValidatePropEdit &editor) {
              ChooseControl(editor, QStringLiteral("VxMemo1"));
              editor.RequiredCheck->click();
              Type(editor.MinEdit, QStringLiteral("3"));
              editor.MaxUpd->UpButton()->click();
          }),
          { QStringLiteral("<MyControl>VxMemo1</MyControl>"), QStringLiteral("<Required>True</Required>"),
            QStringLiteral("<MinLength>3</MinLength>"), QStringLiteral("<MaxLength>51</MaxLength>") },
          { { "MyControl", QStringLiteral("VxMemo1") },
            { "Required", true },
            { "MinLength", 3 },
            { "MaxLength", 51 } } },
        { "TVxNumberValidate",
          Changing<TVxNumberValidatePropEdit>([](TVxNumberValidatePropEdit &editor) {
              ChooseControl(editor, QStringLiteral("VxEdit1"));
              editor.DecimalsCheck->click();
              editor.NegativeCheck->click();
              editor.RequiredCheck->click();
          }),
          { QStringLiteral("<MyControl>VxEdit1</MyControl>"), QStringLiteral("<Required>True</Required>"),
            QStringLiteral("<AllowDecimals>True</AllowDecimals>"),
            QStringLiteral("<AllowNegative>True</AllowNegative>") },
          { { "MyControl", QStringLiteral("VxEdit1") },
            { "AllowDecimals", true },
            { "AllowNegative", true },
            { "Required", true } } },
        { "TVxDateValidate",
          Changing<TVxDateValidatePropEdit>([](TVxDateValidatePropEdit &editor) {
              ChooseControl(editor, QStringLiteral("VxEdit1"));
              editor.WeeksRadio->click();
              editor.TodayCheck->click();
              editor.RequiredCheck->click();
          }),
          { QStringLiteral("<MyControl>VxEdit1</MyControl>"), QStringLiteral("<Required>True</Required>"),
            QStringLiteral("<WeekNumbers>True</WeekNumbers>"), QStringLiteral("<ShowToday>True</ShowToday>") },
          { { "MyControl", QStringLiteral("VxEdit1") },
            { "WeekNumbers", true },
            { "ShowToday", true },
            { "Required", true } } },
        { "TVxCheckValidate",
          Changing<TVxCheckValidatePropEdit>([](TVxCheckValidatePropEdit &editor) {
              ChooseControl(editor, QStringLiteral("VxCheckBox1"));
              editor.RequiredCheck->click();
          }),
          { QStringLiteral("<MyControl>VxCheckBox1</MyControl>"), QStringLiteral("<Required>True</Required>") },
          { { "MyControl", QStringLiteral("VxCheckBox1") }, { "Required", true } } },
    };
    // Targets start below the three controls and are placed 30 apart, so no two elements overlap.
    int top = 130;
    for (const EditorCase &c : cases) {
        SCOPED_TRACE(c.element);
        const QString element = QString::fromLatin1(c.element);
        // Each case places a new element of its class, so the cases do not share a target.
        QWidget *target = Place(element, QRect(10, top, 80, 25));
        top += 30;
        ASSERT_TRUE(target);
        const QString editorName = element + QStringLiteral("PropEdit");
        // The form's own fields start empty for each editor.
        for (const char *name : { "ExpiresAt", "ExpireMessage", "PostToMethod", "ValidationFailMessage" })
            frame->Info.SetValue(QString::fromLatin1(name), QString());
        // Taken after the reset, so the form nodes that FillActionGroup fills are new lines for
        // every action editor, not just the first.
        const QByteArray before = Written();

        // The same changes, then cancel. Nothing may reach the written form.
        EXPECT_EQ(Open<TVxPropEdit>(editorName, target,
                                    [&c](TVxPropEdit &editor) {
                                        c.change(editor);
                                        editor.done(QDialog::Rejected);
                                    }),
                  QDialog::Rejected);
        EXPECT_EQ(Written(), before) << "Cancel writes nothing";

        // The accepted dialog must close. If it does not, the message lists the texts it showed.
        EXPECT_EQ(Open<TVxPropEdit>(editorName, target,
                                    [this, &c](TVxPropEdit &editor) {
                                        c.change(editor);
                                        editor.done(QDialog::Accepted);
                                        EXPECT_FALSE(editor.isVisible()) << ShownTexts().join(u'|').toStdString();
                                    }),
                  QDialog::Accepted);
        // Only the lines OK added count, so nodes the form already had are ignored.
        QStringList written = NewLines(before, Written());
        QStringList expected = c.written;
        written.sort();
        expected.sort();
        EXPECT_EQ(written, expected);
        // Port is compared as the number 2121, while MaxLength 51 comes from one click up on the
        // default maximum of 50.
        for (const auto &[name, value] : c.properties)
            EXPECT_EQ(target->property(name), value) << name;
    }
}

TEST_F(ActionEditorTest, TheFtpPortTakesDigitsOnlyAndStoresAnEmptyOneAs21)
{
    // The port is set to 2121 so each run can check that the editor shows the stored value before
    // typing.
    auto *ftp = Place(QStringLiteral("TVxSendFtp"), QRect(10, 10, 80, 25));
    ftp->setProperty("Port", 2121);
    const struct
    {
        const char *typed;
        int stored;
    } cases[] = {
        { "", 21 },         { "x", 21 }, { "8-0a8 0", 8080 }, { "700000", 7000 }, // no port is higher than 65535
        { "65535", 65535 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // OK follows the typing with no other change, so the stored port depends only on what was
        // typed.
        Open<TVxSendFtpPropEdit>(QStringLiteral("TVxSendFtpPropEdit"), ftp, [&c](TVxSendFtpPropEdit &editor) {
            EXPECT_EQ(editor.PortEdit->text(), QStringLiteral("2121"));
            Type(editor.PortEdit, QString::fromLatin1(c.typed));
            editor.done(QDialog::Accepted);
        });
        EXPECT_EQ(ftp->property("Port").toInt(), c.stored);
        // Restored after each case so the next run opens on 2121 again.
        ftp->setProperty("Port", 2121);
    }
}

TEST_F(ActionEditorTest, TheFtpPasswordIsMasked)
{
    auto *ftp = Place(QStringLiteral("TVxSendFtp"), QRect(10, 10, 80, 25));
    ftp->setProperty("Password", QStringLiteral("s3cret"));
    Open<TVxSendFtpPropEdit>(QStringLiteral("TVxSendFtpPropEdit"), ftp, [](TVxSendFtpPropEdit &editor) {
        // The field keeps the real password in text() but must not display it.
        EXPECT_EQ(editor.PasswordEdit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(editor.PasswordEdit->text(), QStringLiteral("s3cret"));
        EXPECT_NE(editor.PasswordEdit->displayText(), QStringLiteral("s3cret"));
    });
}

TEST_F(ActionEditorTest, EachActionEditorRefusesOkWithoutAPostMethodOrWithABadDate)
{
    const struct
    {
        const char *element;
        // The post method the editor proposes when the form has none.
        const char *defaultPost;
    } editors[] = { { "TVxSaveFile", "SimpleFile" }, { "TVxSendMail", "SimpleMail" }, { "TVxSendFtp", "SimpleFtp" } };
    int top = 10;
    for (const auto &e : editors) {
        SCOPED_TRACE(e.element);
        QWidget *target = Place(QString::fromLatin1(e.element), QRect(10, top, 80, 25));
        top += 30;
        const QByteArray before = Written();
        // A form without a post method (writing the form gives it one).
        frame->Info.SetValue(QStringLiteral("PostToMethod"), QString());
        Open<TVxActionPropEdit>(QString::fromLatin1(e.element) + QStringLiteral("PropEdit"), target,
                                [this, &e, &before](TVxActionPropEdit &editor) {
                                    // The field opens holding the default for this kind of action.
                                    EXPECT_EQ(editor.ActionGroup->PostEdit->text(), QString::fromLatin1(e.defaultPost));
                                    Type(editor.TextEdit, QStringLiteral("Changed"));
                                    // An empty post method must stop OK, with exactly this one
                                    // message.
                                    editor.ActionGroup->PostEdit->clear();
                                    editor.done(QDialog::Accepted);
                                    EXPECT_TRUE(editor.isVisible());
                                    EXPECT_EQ(ShownTexts(), QStringList{ "Post to method must be defined" });

                                    // Cleared so the next check sees only the date message.
                                    TestDialogs().ClearHistory();
                                    Type(editor.ActionGroup->PostEdit, QStringLiteral("Post"));
                                    // setText puts the bad date in without typing, and it must
                                    // stop OK with its own message while the form stays as it was.
                                    editor.ActionGroup->ExEdit->setText(QStringLiteral("13/13/13"));
                                    editor.done(QDialog::Accepted);
                                    EXPECT_TRUE(editor.isVisible());
                                    EXPECT_EQ(ShownTexts(), QStringList{ "13/13/13 Is not a correct date time" });
                                    EXPECT_EQ(Written(), before);
                                    // Rejected at the end so the dialog closes. The written form
                                    // must still match before, which also shows the default post
                                    // method was never written.
                                    editor.done(QDialog::Rejected);
                                });
        EXPECT_EQ(Written(), before);
    }
}

TEST_F(ActionEditorTest, TheFolderBrowserStartsAtTheFieldAndACancelKeepsIt)
{
    auto *save = Place(QStringLiteral("TVxSaveFile"), QRect(10, 10, 80, 25));
    save->setProperty("ResultPath", QStringLiteral("/srv/old"));
    Open<TVxSaveFilePropEdit>(QStringLiteral("TVxSaveFilePropEdit"), save, [](TVxSaveFilePropEdit &editor) {
        // No file answer is queued, so the scripted folder dialog ends as if cancelled.
        editor.PathButton->click(); // cancelled: no answer queued
        ASSERT_EQ(TestDialogs().History().size(), 1);
        const auto &shown = TestDialogs().History()[0];
        // One dialog was shown. It is a folder chooser with this title and starts in the stored
        // ResultPath.
        EXPECT_EQ(shown.kind, ScriptedDialogProvider::Shown::Folder);
        EXPECT_EQ(shown.text, QStringLiteral("Select a place to save results"));
        EXPECT_EQ(shown.file.initialDir, QStringLiteral("/srv/old"));
        // A cancelled choice leaves the path field as it was.
        EXPECT_EQ(editor.PathEdit->text(), QStringLiteral("/srv/old"));
    });
}

TEST_F(ActionEditorTest, AnUntouchedMailBodyIsWrittenBackAsItWas)
{
    auto *mail = Place(QStringLiteral("TVxSendMail"), QRect(10, 10, 80, 25));
    // Mixed line endings: a bare newline and a carriage return with newline.
    const QString body = QStringLiteral("one\ntwo\r\nthree");
    mail->setProperty("Body", body);
    Open<TVxSendMailPropEdit>(QStringLiteral("TVxSendMailPropEdit"), mail, [](TVxSendMailPropEdit &editor) {
        // The memo shows both endings as plain newlines.
        EXPECT_EQ(editor.BodyMemo->toPlainText(), QStringLiteral("one\ntwo\nthree"));
        editor.done(QDialog::Accepted);
    });
    // OK without touching the memo writes back the original string, mixed endings included.
    EXPECT_EQ(mail->property("Body").toString(), body);
}

// The validation editors list the elements of their kind that lie directly
// on the page the designer shows, in the page's order.
TEST_F(ActionEditorTest, ValidatorsListTheirKindOnTheShownPageOnly)
{
    // On page1: VxEdit1, VxCheckBox1, VxDropDown1, VxMemo1, then VxEdit2, which lower() moves to
    // the front of the page's order.
    Place(QStringLiteral("TVxEdit"), QRect(10, 10, 80, 21));
    Place(QStringLiteral("TVxCheckBox"), QRect(10, 40, 80, 21));
    Place(QStringLiteral("TVxDropDown"), QRect(10, 70, 80, 21));
    Place(QStringLiteral("TVxMemo"), QRect(10, 100, 80, 40));
    Place(QStringLiteral("TVxEdit"), QRect(10, 150, 80, 21))->lower(); // first in the page's order
    // VxEdit3 on the other page must not be listed while page1 is shown.
    Place(QStringLiteral("TVxEdit"), QRect(10, 10, 80, 21), page2);
    QWidget *text = Place(QStringLiteral("TVxTextValidate"), QRect(200, 10, 21, 21));
    QWidget *check = Place(QStringLiteral("TVxCheckValidate"), QRect(200, 40, 21, 21));
    // The text, number and date editors list the edits and the memo but not the check box or
    // drop-down. The check editor lists only the check box.
    const QStringList onPage1 = { "VxEdit2", "VxEdit1", "VxMemo1" };

    const struct
    {
        QWidget *validation;
        const char *editor;
        QStringList listed;
    } cases[] = {
        { text, "TVxTextValidatePropEdit", onPage1 },
        { text, "TVxNumberValidatePropEdit", onPage1 },
        { text, "TVxDateValidatePropEdit", onPage1 },
        { check, "TVxCheckValidatePropEdit", { "VxCheckBox1" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.editor);
        // The editor reads only what every validation element has.
        OpenEditorWith(QString::fromLatin1(c.editor), c.validation, window, [&c](TVxPropEdit &editor) {
            // The number and date editors are opened on the text validation element, so the test
            // relies only on the shared base type.
            auto &validate = static_cast<TVxValidatePropEdit &>(editor);
            QStringList listed;
            for (int i = 0; i < validate.MyControlCombo->count(); ++i)
                listed << validate.MyControlCombo->itemText(i);
            EXPECT_EQ(listed, c.listed);
        });
    }

    // Bound to an element of the other page: no choice, and OK stores none.
    text->setProperty("MyControl", QStringLiteral("VxEdit3"));
    Open<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"), text, [](TVxTextValidatePropEdit &editor) {
        // The stored name is not on the shown page, so nothing is chosen.
        EXPECT_EQ(editor.MyControlCombo->currentIndex(), -1);
        editor.done(QDialog::Accepted);
    });
    EXPECT_EQ(text->property("MyControl").toString(), QString());

    // A name that differs in case only is the same element.
    text->setProperty("MyControl", QStringLiteral("vxmemo1"));
    Open<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"), text, [](TVxTextValidatePropEdit &editor) {
        // The stored lower-case name selects the listed VxMemo1.
        EXPECT_EQ(editor.MyControlCombo->currentText(), QStringLiteral("VxMemo1"));
    });

    // With page2 shown, only its one edit is listed.
    frame->SetActivePage(page2);
    Open<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"), text, [](TVxTextValidatePropEdit &editor) {
        ASSERT_EQ(editor.MyControlCombo->count(), 1);
        EXPECT_EQ(editor.MyControlCombo->itemText(0), QStringLiteral("VxEdit3"));
    });
}

TEST_F(ActionEditorTest, TheTextLengthsStayWithinZeroTo2000)
{
    QWidget *text = Place(QStringLiteral("TVxTextValidate"), QRect(200, 10, 21, 21));
    Open<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"), text, [](TVxTextValidatePropEdit &editor) {
        // Defaults of a new text validation: minimum 0, maximum 50.
        EXPECT_EQ(editor.MinEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(editor.MaxEdit->text(), QStringLiteral("50"));
        Type(editor.MinEdit, QStringLiteral("abc"));
        Type(editor.MaxEdit, QStringLiteral("5000"));
        editor.done(QDialog::Accepted);
    });
    // "abc" is stored as 0, and 5000 is cut down to 2000.
    EXPECT_EQ(text->property("MinLength").toInt(), 0);
    EXPECT_EQ(text->property("MaxLength").toInt(), 2000);

    // A minimum above the maximum would refuse every entry.
    const QByteArray before = Written();
    Open<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"), text,
                                  [this, &before](TVxTextValidatePropEdit &editor) {
                                      Type(editor.MinEdit, QStringLiteral("20"));
                                      Type(editor.MaxEdit, QStringLiteral("10"));
                                      editor.done(QDialog::Accepted);
                                      EXPECT_TRUE(editor.isVisible());
                                      EXPECT_EQ(ShownTexts(),
                                                QStringList{ "The minimum length must not be greater than "
                                                             "the maximum length" });
                                      EXPECT_EQ(Written(), before);
                                      // The refused maximum stays as typed, so the user can
                                      // correct it.
                                      EXPECT_EQ(editor.MaxEdit->text(), QStringLiteral("10"));
                                      Type(editor.MaxEdit, QStringLiteral("20"));
                                      // Equal lengths are accepted: 20 and 20 are stored.
                                      editor.done(QDialog::Accepted);
                                      EXPECT_FALSE(editor.isVisible());
                                  });
    EXPECT_EQ(text->property("MinLength").toInt(), 20);
    EXPECT_EQ(text->property("MaxLength").toInt(), 20);
}

// The sample form's elements of the family, each opened on the page that
// holds it: every control fits the window, and a validation shows the element
// it checks. VX_SCREENSHOT_DIR keeps a picture of each window to look at.
TEST_F(ActionEditorTest, EachEditorOpensOnTheSampleFormAndFitsItsControls)
{
    // The sample file is read from the source tree in the plain format.
    LoadInto(*frame, ReadFileBytes(QDir(SourceDir()).filePath(QStringLiteral("samples/sample.vxt"))), ffPlain);
    const QString pictures = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    for (const char *name : { "VxSaveFile1", "VxSendMail1", "VxSendFtp1", "VxTextValidate1", "VxNumberValidate1",
                              "VxDateValidate1", "VxCheckValidate1" }) {
        SCOPED_TRACE(name);
        auto *element = frame->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(element);
        // The element's parent is its page. Showing that page first lets a validation editor list
        // the element it checks.
        frame->SetActivePage(qobject_cast<TWinPage *>(element->parentWidget()));
        const QString className = QString::fromLatin1(element->metaObject()->className());
        OpenEditorWith(className + QStringLiteral("PropEdit"), element, window, [&](TVxPropEdit &editor) {
            // Only direct children shown in the window are checked. Each must lie wholly inside
            // the editor's rectangle.
            for (QWidget *child : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(&editor)) {
                    EXPECT_TRUE(editor.rect().contains(child->geometry()))
                        << child->objectName().toStdString() << " outside the window";
                }
            }
            if (auto *validate = qobject_cast<TVxValidatePropEdit *>(&editor)) {
                // The combo shows the element named by the stored MyControl.
                EXPECT_EQ(validate->MyControlCombo->currentText(), element->property("MyControl").toString());
            }
            // A picture is saved only when VX_SCREENSHOT_DIR is set, one per editor class.
            if (!pictures.isEmpty())
                editor.grab().save(QDir(pictures).filePath(className + QStringLiteral("PropEdit.png")));
        });
    }
}

// The action editors also write the form's information: an OK is one undo
// step that takes the form back to the byte, whether it changed the element,
// the information or both.
TEST(ActionEditorUndoTest, AnOkIsOneStepUndoneToTheByteWithTheFormInformation)
{
    // A full main form with its palette, not the surface fixture, so the undo stack of the
    // property list is in use.
    RegisterEditorClasses();
    Designer::TMainForm main;
    Designer::TDesignForm palette(&main, &main);
    palette.Start(QString());
    main.show();
    TPropertyEdit *list = palette.PropertyList;
    // Placing through the palette makes the new element the property list's current one.
    palette.PlaceButtonClick(QStringLiteral("SendFtp"));
    ASSERT_TRUE(list->Current);
    QWidget *ftp = list->Current->Control();
    // An element field only, a form information field only (the expire message), and then one of
    // each.
    const std::function<void(TVxSendFtpPropEdit &)> changes[] = {
        [](TVxSendFtpPropEdit &editor) { Type(editor.HostEdit, QStringLiteral("example.org")); },
        [](TVxSendFtpPropEdit &editor) { Type(editor.ActionGroup->ExMsgEdit, QStringLiteral("Closed")); },
        [](TVxSendFtpPropEdit &editor) {
            Type(editor.UserEdit, QStringLiteral("ada"));
            Type(editor.ActionGroup->PostEdit, QStringLiteral("Upload"));
        },
    };
    for (const auto &change : changes) {
        // The trace shows the index of the change being run.
        SCOPED_TRACE(&change - changes);
        // Cleared so the count afterwards covers this OK alone.
        list->UndoStack()->clear();
        const QByteArray before = StreamedBytes(*main.Frame, ffTemplate);
        // SetEditorRunner returns the runner it replaces, which is put back after the edit so
        // later code runs editors as before.
        const TEditorRunner previous = SetEditorRunner([&change](TVxPropEdit &editor) {
            Activate(editor);
            change(static_cast<TVxSendFtpPropEdit &>(editor));
            editor.done(QDialog::Accepted);
            return editor.result();
        });
        palette.EditControl(ftp);
        SetEditorRunner(previous);
        const QByteArray after = StreamedBytes(*main.Frame, ffTemplate);
        // The change must alter the form, or undoing it would prove nothing.
        ASSERT_NE(after, before);
        // One OK, whatever it changed, gives exactly one undo step.
        ASSERT_EQ(list->UndoStack()->count(), 1);
        list->UndoStack()->undo();
        EXPECT_EQ(StreamedBytes(*main.Frame, ffTemplate), before);
        list->UndoStack()->redo();
        EXPECT_EQ(StreamedBytes(*main.Frame, ffTemplate), after);
        // Looked up again by name, so the next round works on the element now on the form instead
        // of a pointer kept from before undo and redo.
        ftp = main.Frame->findChild<QWidget *>(QStringLiteral("VxSendFtp1"));
        ASSERT_TRUE(ftp);
    }
}

} // namespace
