/*
 * Drives the viewer's main window through start-up, opening, saving, closing and keeping the
 * focus, with every dialog answered by the scripted provider from the test support. Each test
 * builds a TMainForm from a list of command-line arguments, runs posted calls with
 * FlushDeferredCalls, and then checks the recorded dialog history, the frame's information values,
 * the window geometry and the files on disk. The fixture empties the desktop and documents folders
 * and clears the dialog history before each test, so dialog counts start at zero. Forms meant to
 * lie outside both folders go into a temporary folder that each test gets. Parameterised suites
 * list the cases for arguments, folder rules, proposed names, close answers, open errors and
 * focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "base/componentquery.h"
#include "base/filemanager.h"
#include "controls/smallbutton.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "elements/displayelements.h"
#include "elements/vxedit.h"
#include "support/testsupport.h"
#include "viewer/vxclient.h"
#include "viewer/vxinfo.h"

namespace {

using Shown = ScriptedDialogProvider::Shown;

// Tests append file names straight to these paths (Desktop() + "big.vxt") and compare the result
// with the viewer's file name, so they rely on the returned folder ending in a separator.
QString Desktop()
{
    return TFileManager::VirtualDirPath(vdDesktop);
}
QString Documents()
{
    return TFileManager::VirtualDirPath(vdMyDocs);
}

QString SamplePath()
{
    return SourceDir() + QStringLiteral("/samples/sample.vxf");
}

// A copy of the sample form in Folder, with the given file name.
QString CopySample(const QString &folder, const QString &name = QStringLiteral("sample.vxf"))
{
    // mkpath lets callers name a nested folder that does not exist yet. The old copy is removed
    // because QFile::copy does not overwrite an existing file.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile::remove(path);
    // EXPECT rather than ASSERT: a failed copy is reported, and the path is still returned so the
    // test can go on.
    EXPECT_TRUE(QFile::copy(SamplePath(), path)) << path.toStdString();
    return path;
}

// A template with the given information block, one edit and the given size.
QString WriteTemplate(const QString &path, const QByteArray &information, int width = 300, int height = 200)
{
    // The information bytes are spliced in raw, so callers pass whole elements such as
    // "<Title>Big</Title>". Width and height become the GUI attributes, and the single edit is
    // named VxEdit1, which TypeInto and SavedValue look up.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileBytes(path,
                   "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">"
                   "<Information>"
                       + information
                       + "</Information>"
                         "<GUI Width=\""
                       + QByteArray::number(width) + "\" Height=\"" + QByteArray::number(height)
                       + "\">"
                         "<Pages><Page1 Caption=\"First\" Color=\"$00FFFFFF\">"
                         "<VxEdit1 Class=\"TVxEdit\" Left=\"8\" Top=\"8\" Width=\"100\" Height=\"21\"/>"
                         "</Page1></Pages></GUI></VxForm>\r\n");
    return path;
}

// Looks the name up among the frame's components and casts it to T. A missing name or a wrong
// class records a failure that names the component, and null is returned.
template<typename T>
T *Component(TMainForm &window, const char *name)
{
    auto *component = qobject_cast<T *>(FindComponent(window.Frame(), QString::fromLatin1(name)));
    EXPECT_NE(component, nullptr) << name;
    return component;
}

// The window is shown first so the key clicks reach the edit. selectAll makes the typed text
// replace the edit's current value instead of being added to it.
void TypeInto(TMainForm &window, const char *editName, const QString &text)
{
    window.show();
    TVxEdit *edit = Component<TVxEdit>(window, editName);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Flushing after the click lets whatever the save posted run before the test looks at dialogs and
// files.
void ClickSave(TMainForm &window)
{
    QTest::mouseClick(window.Frame()->VxInternalSaveButton, Qt::LeftButton);
    FlushDeferredCalls();
}

// Only file dialogs, in the order they were shown; messages are left out.
QList<Shown> FileDialogsShown()
{
    QList<Shown> result;
    for (const Shown &shown : TestDialogs().History())
        if (shown.kind == Shown::File)
            result << shown;
    return result;
}

// Both the Message and the Plain kind count, so tests compare texts without depending on which of
// the two the viewer used.
QStringList MessagesShown()
{
    QStringList result;
    for (const Shown &shown : TestDialogs().History())
        if (shown.kind == Shown::Message || shown.kind == Shown::Plain)
            result << shown.text;
    return result;
}

// The value a saved form file holds for an element. The viewer always
// writes compressed forms, also under a template's name.
QString SavedValue(const QString &fileName, const QString &element)
{
    // Files from WriteTemplate start with '<' and load as plain XML. Anything else is loaded with
    // flags 0, which is how the viewer's own saves are read back.
    const QByteArray bytes = ReadFileBytes(fileName);
    TVxFrame frame;
    LoadInto(frame, bytes, bytes.startsWith('<') ? ffPlain : 0);
    return frame.ControlValue(element);
}

class ViewerTest : public testing::Test
{
protected:
    // The history is cleared first so dialogs from an earlier test do not count. Deleting and
    // recreating both folders gives every test empty desktop and documents folders for the folder
    // rule and for saved files.
    void SetUp() override
    {
        TestDialogs().ClearHistory();
        QDir(Desktop()).removeRecursively();
        QDir(Documents()).removeRecursively();
        QDir().mkpath(Desktop());
        QDir().mkpath(Documents());
    }
    void TearDown() override
    {
        // Lets anything the test's window left posted run before the next test starts. The display
        // name is reset so that a change in one test cannot show up in later window titles.
        FlushDeferredCalls();
        QGuiApplication::setApplicationDisplayName(QString());
    }

    // A temporary folder outside both the desktop and documents, removed when the fixture is
    // destroyed.
    QTemporaryDir elsewhere;
};

struct StartCase
{
    const char *name;
    QStringList args;
    // Matched with startsWith, so a case only gives the start of the error text.
    QString error; // the start of the error box shown first; empty for none
};

class ViewerStart : public ViewerTest, public testing::WithParamInterface<StartCase>
{
};

TEST_P(ViewerStart, ShowsTheWelcomeFormThenTheOpenDialog)
{
    const StartCase &c = GetParam();
    TMainForm window(c.args);

    // Read before any flush: an error box for a bad argument is shown while the window is being
    // built, but the open dialog is only posted.
    QStringList messages = MessagesShown();
    EXPECT_EQ(messages.size(), c.error.isEmpty() ? 0 : 1);
    if (!c.error.isEmpty() && !messages.isEmpty()) {
        EXPECT_TRUE(messages.first().startsWith(c.error)) << messages.first().toStdString();
    }
    // In every case, including a missing file and two arguments, the window holds the welcome
    // form.
    EXPECT_EQ(window.Frame()->Info.ValueOf("Title"), "Welcome");
    EXPECT_FALSE(window.Frame()->LoadFailed());
    EXPECT_EQ(window.windowTitle(), "Vx Form");
    EXPECT_EQ(window.size(), window.Frame()->size());
    // The maximum size is one pixel wider and taller than the window, as in the fitting tests
    // below.
    EXPECT_EQ(window.maximumSize(), window.size() + QSize(1, 1));
    EXPECT_TRUE(FileDialogsShown().isEmpty()) << "the open dialog waits until the window is on screen";

    FlushDeferredCalls();
    QList<Shown> dialogs = FileDialogsShown();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].file.kind, TFileDialogRequest::Open);
    EXPECT_EQ(dialogs[0].file.initialDir, Documents());
    EXPECT_EQ(dialogs[0].file.filter, "Vx Forms (*.vxf)");
    EXPECT_EQ(dialogs[0].file.defaultSuffix, "vxf");

    // Cancelled: the welcome form stays, and its open-form image offers the
    // dialog again.
    EXPECT_EQ(window.Frame()->Info.ValueOf("Title"), "Welcome");
    // No answer was queued for the first open dialog, which the test treats as a cancel: no file
    // name is set and the welcome form stays.
    EXPECT_EQ(window.FileWorkDialog->FileName, "");
    // The queued answer is the sample on the desktop, so this click loads it. The title then joins
    // the form's title and the caption of its first page, and the window follows the new form's
    // size.
    TestDialogs().QueueFileAnswer(CopySample(Desktop()));
    QTest::mouseClick(Component<TVxFileOpenImage>(window, "VxFileOpenImage1"), Qt::LeftButton);
    FlushDeferredCalls();
    EXPECT_EQ(FileDialogsShown().size(), 2);
    EXPECT_EQ(window.windowTitle(), "Vx Form - Membership application : About you");
    EXPECT_EQ(window.size(), window.Frame()->size());
}

// With two arguments neither file is opened and no error box is shown: the start is the same as
// with no arguments.
INSTANTIATE_TEST_SUITE_P(Arguments, ViewerStart,
                         testing::Values(StartCase{ "None", {}, "" },
                                         StartCase{ "Two", { "first.vxf", "second.vxf" }, "" },
                                         StartCase{ "OneMissing", { "/nonexistent/form.vxf" }, "Cannot open file" }),
                         [](const testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

// On screen, the dialog must not cover a window that has not drawn its form yet.
TEST_F(ViewerTest, OpenDialogOfAShownWindowComesAfterTheFormIsDrawn)
{
    // The frame's paint events are watched by a local event filter, and the first file dialog
    // samples the flag. Because paintedWhenAsked is set only once, a later dialog cannot change
    // the result.
    TMainForm window({});
    bool framePainted = false;
    std::optional<bool> paintedWhenAsked;
    struct PaintSpy : QObject
    {
        bool *painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } spy;
    spy.painted = &framePainted;
    window.Frame()->installEventFilter(&spy);
    TestDialogs().OnShown = [&](const Shown &shown) {
        if (shown.kind == Shown::File && !paintedWhenAsked)
            paintedWhenAsked = framePainted;
    };
    window.show();
    // Waiting for the window to be exposed before flushing gives the posted open dialog a chance
    // to run after the first paint, which is what the test checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FlushDeferredCalls();
    // The hook captures locals of this test, so it is removed before they go out of scope.
    TestDialogs().OnShown = nullptr;
    ASSERT_EQ(FileDialogsShown().size(), 1);
    // Compared as an optional: an empty value means no file dialog reached the hook at all.
    EXPECT_EQ(paintedWhenAsked, std::optional<bool>(true));
}

TEST_F(ViewerTest, WelcomeFormClosesWithoutAQuestion)
{
    TMainForm window({});
    // The first flush lets the posted open dialog come and be cancelled; the history is cleared
    // afterwards so that only the close is checked.
    FlushDeferredCalls();
    window.show();
    // Even when marked modified, the welcome form is closed without a save question.
    window.Frame()->SetModified(true);
    TestDialogs().ClearHistory();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(TestDialogs().History().isEmpty());
}

TEST_F(ViewerTest, OneArgumentOpensThatFileFittedToTheWorkArea)
{
    const QString path = CopySample(Desktop());
    // Taken before the window exists, to show that setting the window title leaves the application
    // display name alone.
    const QString displayName = QGuiApplication::applicationDisplayName();
    TMainForm window({ path });
    FlushDeferredCalls();

    EXPECT_TRUE(TestDialogs().History().isEmpty());
    EXPECT_EQ(window.FileWorkDialog->FileName, path);
    EXPECT_EQ(window.windowTitle(), "Vx Form - Membership application : About you");
    // Qt appends the display name to every window's and dialog's title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);
    const QRect work = window.screen()->availableGeometry();
    const QSize form = window.Frame()->size();
    // Centred in the work area with integer halves: a 1920 by 1040 work area and a 400 by 300 form
    // give left 960 - 200 = 760 and top 520 - 150 = 370, at the form's own size.
    EXPECT_EQ(
        window.geometry(),
        QRect(work.width() / 2 - form.width() / 2, work.height() / 2 - form.height() / 2, form.width(), form.height()));
    EXPECT_EQ(window.maximumSize(), form + QSize(1, 1));

    // The caption follows the page.
    window.Frame()->SetActivePageIndex(1);
    EXPECT_EQ(window.windowTitle(), "Vx Form - Membership application : Membership");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);
}

TEST_F(ViewerTest, FormLargerThanTheWorkAreaIsPlacedAtTheOriginAndClipped)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The template is 300 pixels wider and 200 pixels taller than the work area of the primary
    // screen.
    const QString path =
        WriteTemplate(Desktop() + "big.vxt", "<Title>Big</Title>", work.width() + 300, work.height() + 200);
    TMainForm window({ path });
    // Placed at the origin with the work area's size, so the window never grows past the screen.
    EXPECT_EQ(window.geometry(), QRect(0, 0, work.width(), work.height()));
    EXPECT_EQ(window.maximumSize(), work.size() + QSize(1, 1));
    // The policy is set while the window is built, but the bars only become visible once the shown
    // window lays out the larger form, hence the show and the flush.
    EXPECT_EQ(window.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    window.show();
    FlushDeferredCalls();
    EXPECT_TRUE(window.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window.verticalScrollBar()->isVisible());
}

TEST_F(ViewerTest, InformationButtonShowsTheFormsInformationModally)
{
    TMainForm window({ CopySample(Desktop()) });
    window.show();
    FlushDeferredCalls();
    QString shownTitle;
    bool modal = false;
    // Runs inside the information window's own event loop.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *info = dialog->findChild<TVxInfoFrame *>();
        ASSERT_NE(info, nullptr);
        shownTitle = info->TitleDisplay->text();
        // Counts as modal only if the frame says so and the dialog is parented to this window.
        modal = info->IsModal() && dialog->parentWidget() == &window;
        QTest::mouseClick(info->CloseButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.Frame()->VxInternalInfoButton, Qt::LeftButton);
    EXPECT_EQ(shownTitle, "Membership application");
    EXPECT_TRUE(modal);
    // After the click returns, no modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct FolderCase
{
    const char *name;
    // Built from the per-test temporary folder, so cases outside the user folders can use a fresh
    // place.
    std::function<QString(const QString &elsewhere)> folder;
    bool savedInPlace;
    // Defaults to empty, which leaves the user's special folders as they were.
    QByteArray userDirs = {}; // the user's special folders, as xdg-user-dirs writes them
};

// The user's special folders for as long as it lives.
class UserDirsFile
{
public:
    // The file goes under XDG_CONFIG_HOME. With empty lines nothing is written, and the destructor
    // removes the file in every case, so folders set by one case do not reach the next.
    explicit UserDirsFile(const QByteArray &lines) : m_path(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs")
    {
        QDir().mkpath(QFileInfo(m_path).path());
        if (!lines.isEmpty())
            WriteFileBytes(m_path, lines);
    }
    ~UserDirsFile() { QFile::remove(m_path); }

private:
    QString m_path;
};

class ViewerFolderRule : public ViewerTest, public testing::WithParamInterface<FolderCase>
{
};

// Forms from the desktop or documents are saved in place with "Saved!";
// forms from anywhere else go through Save As into documents, silently.
TEST_P(ViewerFolderRule, DecidesWhereSaveWrites)
{
    const FolderCase &c = GetParam();
    const UserDirsFile userDirs(c.userDirs);
    const QString path = CopySample(c.folder(elsewhere.path()));
    // Kept so that the Save As branch can prove the opened file was left untouched.
    const QByteArray original = ReadFileBytes(path);
    TMainForm window({ path });
    FlushDeferredCalls();
    // A form from outside the desktop and documents gets no file name at all, which is why its
    // Save goes through Save As.
    EXPECT_EQ(window.FileWorkDialog->FileName, c.savedInPlace ? path : QString());

    // Nothing changed: Save does nothing at all.
    ClickSave(window);
    EXPECT_TRUE(TestDialogs().History().isEmpty());

    TypeInto(window, "VxEdit1", "Grace Hopper");
    const QString saveAs = Documents() + "chosen.vxf";
    // An answer is queued only where a Save As dialog is expected.
    if (!c.savedInPlace)
        TestDialogs().QueueFileAnswer(saveAs);
    ClickSave(window);

    const QList<Shown> dialogs = FileDialogsShown();
    if (c.savedInPlace) {
        EXPECT_TRUE(dialogs.isEmpty());
        EXPECT_EQ(MessagesShown(), QStringList{ "Saved!" });
        EXPECT_EQ(SavedValue(path, "VxEdit1"), "Grace Hopper");
    } else {
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].file.kind, TFileDialogRequest::Save);
        EXPECT_EQ(dialogs[0].file.initialDir, Documents());
        // The proposed name is the form's title with the vxf suffix; the naming rules are listed
        // in ViewerSaveAsName.
        EXPECT_EQ(dialogs[0].file.fileName, "Membership application.vxf");
        EXPECT_TRUE(MessagesShown().isEmpty());
        EXPECT_EQ(ReadFileBytes(path), original);
        EXPECT_EQ(SavedValue(saveAs, "VxEdit1"), "Grace Hopper");
        EXPECT_EQ(window.FileWorkDialog->FileName, saveAs);
    }
    // In both branches the form counts as unmodified after the save.
    EXPECT_FALSE(window.Frame()->IsModified());
}

// Each case is named after the folder the sample is copied into and whether Save writes there in
// place.
INSTANTIATE_TEST_SUITE_P(
    Folders, ViewerFolderRule,
    testing::Values(
        FolderCase{ "Desktop", [](const QString &) { return Desktop(); }, true },
        FolderCase{ "Documents", [](const QString &) { return Documents(); }, true },
        FolderCase{ "InsideDocuments", [](const QString &) { return Documents() + "forms/2024"; }, true },
        FolderCase{ "Elsewhere", [](const QString &elsewhere) { return elsewhere; }, false },
        FolderCase{ "SiblingWithALongerName", [](const QString &) { return Documents().chopped(1) + "2"; }, false },
        FolderCase{ "PathThatOnlyEndsInTheDesktop", [](const QString &elsewhere) { return elsewhere + Desktop(); },
                    false },
        FolderCase{ "LeavingDocumentsThroughDotDot", [](const QString &) { return Documents() + "../Downloads"; },
                    false },
        FolderCase{ "DesktopIsTheHomeFolder", [](const QString &) { return QDir::homePath() + "/Downloads"; }, false,
                    "XDG_DESKTOP_DIR=\"$HOME/\"\n" },
        FolderCase{ "DesktopElsewhereStillCounts", [](const QString &elsewhere) { return elsewhere + "/desk/forms"; },
                    true, "XDG_DESKTOP_DIR=\"" + QDir::tempPath().toUtf8() + "\"\n" }),
    [](const testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

TEST_F(ViewerTest, RelativeArgumentCountsFromTheCurrentFolder)
{
    CopySample(Desktop());
    const QString previous = QDir::currentPath();
    // The current folder is restored right after construction. The expected name still resolves
    // against the desktop, which shows that the argument was made absolute while the window was
    // being built.
    QDir::setCurrent(Desktop());
    TMainForm window({ "sample.vxf" });
    QDir::setCurrent(previous);
    EXPECT_EQ(window.FileWorkDialog->FileName, Desktop() + "sample.vxf");
}

struct NameCase
{
    const char *name;
    QByteArray information;
    QString fileName;
    QString proposed;
};

class ViewerSaveAsName : public ViewerTest, public testing::WithParamInterface<NameCase>
{
};

TEST_P(ViewerSaveAsName, ProposesTheTitleAsAForm)
{
    const NameCase &c = GetParam();
    // The template is put outside the user folders, so Save has no file name and must ask for one.
    TMainForm window({ WriteTemplate(QDir(elsewhere.path()).filePath(c.fileName), c.information) });
    window.Frame()->SetModified(true);
    TestDialogs().ClearHistory();
    // Calling Save directly with no answer queued: the dialog counts as cancelled and Save returns
    // false.
    EXPECT_FALSE(window.FileWorkDialog->Save());
    const QList<Shown> dialogs = FileDialogsShown();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].file.fileName, c.proposed);
    // Cancelled: no name is left behind for a later Save to write to.
    EXPECT_EQ(window.FileWorkDialog->FileName, "");
    EXPECT_TRUE(window.Frame()->IsModified());
}

// The title comes first, then the Name value, then the file's base name, each with the vxf suffix.
INSTANTIATE_TEST_SUITE_P(
    Names, ViewerSaveAsName,
    testing::Values(NameCase{ "LastDotStartsTheExtension", "<Title>Order 1.5</Title>", "order.vxt", "Order 1.vxf" },
                    NameCase{ "Title", "<Title>Report</Title><Name>report</Name>", "r.vxt", "Report.vxf" },
                    NameCase{ "NameWithoutTitle", "<Name>invoice</Name>", "i.vxt", "invoice.vxf" },
                    NameCase{ "FileNameWithoutTitleOrName", "", "plain.vxt", "plain.vxf" }),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

struct CloseCase
{
    const char *name;
    QByteArray allowSave;
    bool modified;
    // Empty when the case expects no question; then nothing is queued.
    std::optional<TModalResult> answer; // the answer to the question, when asked
    bool closes;
    bool saved;
    // Such a form has no file name, so the question names the form by its title instead of a path.
    bool openedElsewhere = false; // then the form has no file name to save to
};

class ViewerClose : public ViewerTest, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(ViewerClose, AsksOnlyWhenTheFormAllowsSaving)
{
    const CloseCase &c = GetParam();
    // elsewhere.path() has no trailing separator, while Desktop() does, so one is added to match.
    const QString folder = c.openedElsewhere ? elsewhere.path() + "/" : Desktop();
    const QString path =
        WriteTemplate(folder + "close.vxt", "<Title>Close</Title><AllowSave>" + c.allowSave + "</AllowSave>");
    TMainForm window({ path });
    FlushDeferredCalls();
    // Only typing makes the form modified here; an unmodified case closes without being asked.
    if (c.modified)
        TypeInto(window, "VxEdit1", "typed");
    window.show();
    TestDialogs().ClearHistory();
    if (c.answer)
        TestDialogs().QueueAnswer(*c.answer);

    EXPECT_EQ(window.close(), c.closes);
    QStringList expected;
    if (c.answer)
        expected << "Save " + (c.openedElsewhere ? QStringLiteral("Close") : path) + " first?";
    if (c.saved)
        expected << "Saved!";
    EXPECT_EQ(MessagesShown(), expected);
    // Reads the template file itself. Only a Yes answer writes the typed value there; in every
    // other case the edit stays empty.
    EXPECT_EQ(SavedValue(path, "VxEdit1"), c.saved ? "typed" : "");
}

// AllowSave "1" counts as true like "True". "False" and a value that is not a boolean such as
// "Maybe" both let the form close without a question.
INSTANTIATE_TEST_SUITE_P(Answers, ViewerClose,
                         testing::Values(CloseCase{ "Cancel", "True", true, mrCancel, false, false },
                                         CloseCase{ "No", "True", true, mrNo, true, false },
                                         CloseCase{ "Yes", "True", true, mrYes, true, true },
                                         CloseCase{ "Unmodified", "True", false, std::nullopt, true, false },
                                         CloseCase{ "NumberCountsAsBoolean", "1", true, mrCancel, false, false },
                                         CloseCase{ "SavingNotAllowed", "False", true, std::nullopt, true, false },
                                         CloseCase{ "NotABoolean", "Maybe", true, std::nullopt, true, false },
                                         CloseCase{ "OpenedElsewhereIsNamedByItsTitle", "True", true, mrNo, true, false,
                                                    true }),
                         [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

TEST_F(ViewerTest, FailedSaveKeepsTheFormModifiedAndThePreviousFile)
{
    // The longest name a folder takes leaves no room for the name of the
    // file a save is written to before it replaces the old one.
    const QString path = CopySample(Desktop(), QString(251, QLatin1Char('f')) + ".vxf");
    const QByteArray original = ReadFileBytes(path);
    TMainForm window({ path });
    window.show();
    FlushDeferredCalls();
    // Taken after showing and flushing, to show that the failed save neither reloads nor moves the
    // window.
    const QRect geometry = window.geometry();
    TypeInto(window, "VxEdit1", "Grace Hopper");

    ClickSave(window);
    // Exactly one dialog, an error box: no "Saved!" follows a failed save.
    ASSERT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(TestDialogs().History()[0].type, TMsgDlgType::Error);
    EXPECT_TRUE(TestDialogs().History()[0].text.startsWith("Cannot ")) << TestDialogs().History()[0].text.toStdString();
    EXPECT_TRUE(window.Frame()->IsModified());
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_EQ(window.FileWorkDialog->FileName, path);
    // The typed value stays in the edit after the failure.
    EXPECT_EQ(Component<TVxEdit>(window, "VxEdit1")->text(), "Grace Hopper");

    // The window stays open when the close question's save fails too.
    TestDialogs().QueueAnswer(mrYes);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.Frame()->IsModified());
}

struct OpenErrorCase
{
    const char *name;
    // With empty bytes nothing is written, so the chosen file does not exist.
    QByteArray bytes; // written to the chosen file; empty for a missing file
    // Matched with startsWith.
    QString message; // the start of the message shown
    bool formKept;
};

class ViewerOpenError : public ViewerTest, public testing::WithParamInterface<OpenErrorCase>
{
};

TEST_P(ViewerOpenError, ReportsTheError)
{
    const OpenErrorCase &c = GetParam();
    const QString path = CopySample(Desktop());
    TMainForm window({ path });
    FlushDeferredCalls();
    const QRect geometry = window.geometry();
    const QString chosen = Desktop() + "other.vxf";
    if (!c.bytes.isEmpty())
        WriteFileBytes(chosen, c.bytes);
    TestDialogs().QueueFileAnswer(chosen);

    // As the open-form image asks, so the error reaches the application's
    // error box through the event loop.
    window.Frame()->PostOpenFormClick();
    FlushDeferredCalls();

    const QStringList messages = MessagesShown();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
    // A missing file leaves the previous form, its geometry and its file name in place. For the
    // damaged file only the message is checked.
    if (c.formKept) {
        EXPECT_EQ(window.Frame()->Info.ValueOf("Title"), "Membership application");
        EXPECT_EQ(window.geometry(), geometry);
        EXPECT_EQ(window.FileWorkDialog->FileName, path);
    }
}

// The damaged case expects a message that begins with the form reader's own CannotReadMessage.
INSTANTIATE_TEST_SUITE_P(
    Errors, ViewerOpenError,
    testing::Values(OpenErrorCase{ "Missing", "", "Cannot open file", true },
                    OpenErrorCase{ "Damaged", "not a form at all", TFormInfo::CannotReadMessage, false }),
    [](const testing::TestParamInfo<OpenErrorCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- focus

// What a modal window does to the focus: it takes it while open and, once
// closed, leaves no window active, as on a desktop without a window manager.
void TakeFocusLikeAModalWindow()
{
    // Parented to the active window, like the viewer's dialogs. The processEvents calls after
    // showing and after hiding let the activation changes arrive, and the focus ends in the line
    // edit, so the viewer itself must bring it back to the form's edit.
    QDialog dialog(QApplication::activeWindow());
    auto *field = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    field->setFocus();
    dialog.hide();
    QCoreApplication::processEvents();
}

struct FocusCase
{
    const char *name;
    // Built from the per-test temporary folder, so the Save As case can open the sample from
    // outside the user folders.
    std::function<QString(const QString &elsewhere)> folder;
    // The action that shows a dialog or clicks a control; it runs while every shown dialog steals
    // the focus.
    std::function<void(TMainForm &)> act;
};

class ViewerFocus : public ViewerTest, public testing::WithParamInterface<FocusCase>
{
};

// The user goes on typing where he was after clicking something that takes
// no input and after a dialog of the viewer is closed.
TEST_P(ViewerFocus, TypingGoesOnWhereItWas)
{
    const FocusCase &c = GetParam();
    TMainForm window({ CopySample(c.folder(elsewhere.path())) });
    FlushDeferredCalls();
    TypeInto(window, "VxEdit1", "Ada");
    // Activating the window and flushing lets the edit hold the focus before the action; the
    // assert fails the test early otherwise.
    window.activateWindow();
    FlushDeferredCalls();
    TVxEdit *edit = Component<TVxEdit>(window, "VxEdit1");
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // Each dialog the provider shows during the action takes the focus the way a real modal window
    // would.
    TestDialogs().OnShown = [](const Shown &) { TakeFocusLikeAModalWindow(); };
    c.act(window);
    TestDialogs().OnShown = nullptr;
    FlushDeferredCalls();

    ASSERT_EQ(QApplication::focusWidget(), edit);
    // Keys are sent to whatever widget has the focus rather than to the edit, so the result shows
    // where typing really goes. No selectAll here, so the new text is added after the earlier
    // text.
    QTest::keyClicks(QApplication::focusWidget(), " Lovelace");
    EXPECT_EQ(edit->text(), "Ada Lovelace");
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ViewerFocus,
    testing::Values(FocusCase{ "ClickOnALabel", [](const QString &) { return Desktop(); },
                               [](TMainForm &window) {
                                   // A label takes no input, so clicking it must not move the
                                   // focus away from the edit.
                                   QTest::mouseClick(Component<QWidget>(window, "VxLabel1"), Qt::LeftButton);
                               } },
                    FocusCase{ "SaveAs", [](const QString &elsewhere) { return elsewhere; },
                               [](TMainForm &window) {
                                   // The form lies outside the user folders, so Save opens the
                                   // Save As dialog, answered with a name in documents.
                                   TestDialogs().QueueFileAnswer(Documents() + "chosen.vxf");
                                   ClickSave(window);
                                   ASSERT_EQ(FileDialogsShown().size(), 1);
                               } },
                    FocusCase{ "SavedMessage", [](const QString &) { return Desktop(); },
                               [](TMainForm &window) {
                                   // The form lies on the desktop, so Save writes in place and
                                   // shows the "Saved!" message.
                                   ClickSave(window);
                                   ASSERT_EQ(MessagesShown(), QStringList{ "Saved!" });
                               } },
                    FocusCase{ "Information", [](const QString &) { return Desktop(); },
                               [](TMainForm &window) {
                                   // A window of its own, closed from inside its loop.
                                   QTimer::singleShot(0, &window, [] {
                                       // Runs inside the information window's exec loop, where it
                                       // is the active modal widget.
                                       auto *info = QApplication::activeModalWidget()->findChild<TVxInfoFrame *>();
                                       QTest::mouseClick(info->CloseButton, Qt::LeftButton);
                                   });
                                   QTest::mouseClick(window.Frame()->VxInternalInfoButton, Qt::LeftButton);
                               } }),
    [](const testing::TestParamInfo<FocusCase> &info) { return std::string(info.param.name); });

} // namespace
