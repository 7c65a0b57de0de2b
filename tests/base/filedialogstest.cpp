/*
 * Drives TFileWorkDialog's save, open, close and new workflow against scripted message boxes and
 * file dialogs from TestDialogs. RecordingOwner plugs callbacks into the dialog and logs each
 * Before and Command event, and ShownBoxes turns the dialog history into readable entries. The
 * parameterized workflow suite queues answers, runs one action, and compares its result, the event
 * log, the boxes shown and the final FileName. Further tests cover the save question's wording,
 * failures thrown from a command, the request handed to the file dialog, and backup copies of an
 * overwritten file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <vector>

#include "base/filedialogs.h"
#include "base/vxerror.h"
#include "support/testsupport.h"

namespace {

const char *StateName(TFileDialogState state)
{
    static const char *const names[] = { "New", "Open", "Edit", "Save", "SaveAs", "Close", "CancelOpen", "CancelSave" };
    // Indexed directly by the state, so the names must follow the enumeration's order.
    return names[state];
}

// A document owner that records every event in order. Saving clears its
// modified flag, as a real owner's save does.
struct RecordingOwner
{
    TFileWorkDialog dialog;
    bool modified = false;
    QStringList events;
    std::function<void(TFileDialogState)> onCommand;

    RecordingOwner()
    {
        // The dialog asks for the modified flag through an out parameter and receives the owner's
        // current value.
        dialog.OnCheckChange = [this](TFileWorkDialog *, bool &value) { value = modified; };
        dialog.BeforeDialog = [this](TFileWorkDialog *, TFileDialogState cmd) {
            events << QStringLiteral("Before:") + StateName(cmd);
        };
        dialog.OnCommand = [this](TFileWorkDialog *, TFileDialogState cmd) {
            events << QStringLiteral("Command:") + StateName(cmd);
            // onCommand runs before the flag is cleared, so a throwing onCommand leaves the
            // document modified.
            if (onCommand)
                onCommand(cmd);
            if (cmd == flsSave || cmd == flsSaveAs)
                modified = false;
        };
    }
};

// File dialogs appear as "[open]" or "[save]", message boxes by their text, in the order shown.
QStringList ShownBoxes()
{
    QStringList shown;
    for (const auto &box : TestDialogs().History()) {
        if (box.kind == ScriptedDialogProvider::Shown::File)
            shown << (box.file.kind == TFileDialogRequest::Open ? QStringLiteral("[open]") : QStringLiteral("[save]"));
        else
            shown << box.text;
    }
    return shown;
}

// One scripted run: answers feed message boxes and fileAnswers feed file dialogs in turn, with
// std::nullopt cancelling a file dialog; result, events, shown and fileNameAfter are what the run
// must produce.
struct WorkflowCase
{
    const char *name;
    bool modified;
    QString fileName;
    std::vector<TModalResult> answers;
    std::vector<std::optional<QString>> fileAnswers;
    std::function<bool(TFileWorkDialog &)> action;
    bool result;
    QStringList events;
    QStringList shown;
    QString fileNameAfter;
};

bool Save(TFileWorkDialog &d)
{
    return d.Save();
}
bool SaveAs(TFileWorkDialog &d)
{
    return d.SaveAs();
}
bool CloseQuery(TFileWorkDialog &d)
{
    return d.CloseQuery();
}
// Open and New are run for their effect, so these wrappers report true and the case's result
// column is true.
bool OpenNamed(TFileWorkDialog &d)
{
    d.Open(QStringLiteral("/forms/b.vxf"));
    return true;
}
bool OpenDialog(TFileWorkDialog &d)
{
    d.Open();
    return true;
}
bool New(TFileWorkDialog &d)
{
    d.New();
    return true;
}

class FileWorkDialogOrder : public testing::TestWithParam<WorkflowCase>
{
};

TEST_P(FileWorkDialogOrder, RaisesEventsInOrder)
{
    const WorkflowCase &c = GetParam();
    RecordingOwner owner;
    owner.modified = c.modified;
    // InitialDir is set so the file dialogs do not fall back to the startup folder.
    owner.dialog.FileName = c.fileName;
    owner.dialog.InitialDir = QStringLiteral("/forms");
    // Cleared before the answers are queued, so ShownBoxes sees only this run.
    TestDialogs().ClearHistory();
    for (TModalResult answer : c.answers)
        TestDialogs().QueueAnswer(answer);
    for (const auto &answer : c.fileAnswers)
        TestDialogs().QueueFileAnswer(answer);

    EXPECT_EQ(c.action(owner.dialog), c.result);
    EXPECT_EQ(owner.events, c.events);
    EXPECT_EQ(ShownBoxes(), c.shown);
    EXPECT_EQ(owner.dialog.FileName, c.fileNameAfter);
}

const QString A = QStringLiteral("/forms/a.vxf");
const QString Chosen = QStringLiteral("/forms/chosen.vxf");

// A modified, named document is saved straight away; an unnamed one detours through SaveAs and its
// file dialog, and a cancelled save dialog ends in CancelSave and false. Closing, opening or
// starting over with a modified document first asks "Save ... first?": Cancel stops with no
// events, No goes on without saving, and Yes saves before the next step. OpenModifiedCancel still
// expects true only because OpenDialog reports true.
INSTANTIATE_TEST_SUITE_P(
    Workflow, FileWorkDialogOrder,
    testing::Values(
        WorkflowCase{ "SaveUnmodifiedDoesNothing", false, A, {}, {}, Save, true, {}, {}, A },
        WorkflowCase{ "SaveNamed", true, A, {}, {}, Save, true, { "Before:Save", "Command:Save" }, {}, A },
        WorkflowCase{ "SaveNewGoesThroughSaveAs",
                      true,
                      "",
                      {},
                      { Chosen },
                      Save,
                      true,
                      { "Before:Save", "Before:SaveAs", "Command:SaveAs" },
                      { "[save]" },
                      Chosen },
        WorkflowCase{ "SaveNewCancelled",
                      true,
                      "",
                      {},
                      { std::nullopt },
                      Save,
                      false,
                      { "Before:Save", "Before:SaveAs", "Command:CancelSave" },
                      { "[save]" },
                      "" },
        WorkflowCase{ "SaveAsIgnoresModified",
                      false,
                      A,
                      {},
                      { Chosen },
                      SaveAs,
                      true,
                      { "Before:SaveAs", "Command:SaveAs" },
                      { "[save]" },
                      Chosen },
        WorkflowCase{ "SaveAsCancelledKeepsName",
                      true,
                      A,
                      {},
                      { std::nullopt },
                      SaveAs,
                      false,
                      { "Before:SaveAs", "Command:CancelSave" },
                      { "[save]" },
                      A },
        WorkflowCase{ "CloseUnmodified", false, A, {}, {}, CloseQuery, true, { "Command:Close" }, {}, A },
        WorkflowCase{
            "CloseCancel", true, A, { mrCancel }, {}, CloseQuery, false, {}, { "Save /forms/a.vxf first?" }, A },
        WorkflowCase{ "CloseNo", true, A, { mrNo }, {}, CloseQuery, true, {}, { "Save /forms/a.vxf first?" }, A },
        WorkflowCase{ "CloseYes",
                      true,
                      A,
                      { mrYes },
                      {},
                      CloseQuery,
                      true,
                      { "Before:Save", "Command:Save", "Command:Close" },
                      { "Save /forms/a.vxf first?" },
                      A },
        WorkflowCase{ "CloseYesNewSaveCancelled",
                      true,
                      "",
                      { mrYes },
                      { std::nullopt },
                      CloseQuery,
                      false,
                      { "Before:Save", "Before:SaveAs", "Command:CancelSave" },
                      { "Save  first?", "[save]" },
                      "" },
        WorkflowCase{ "OpenNamedShowsNoDialog",
                      false,
                      A,
                      {},
                      {},
                      OpenNamed,
                      true,
                      { "Before:Open", "Command:Open" },
                      {},
                      "/forms/b.vxf" },
        WorkflowCase{ "OpenCancelled",
                      false,
                      A,
                      {},
                      { std::nullopt },
                      OpenDialog,
                      true,
                      { "Before:Open", "Command:CancelOpen" },
                      { "[open]" },
                      A },
        WorkflowCase{ "OpenModifiedSavesFirst",
                      true,
                      A,
                      { mrYes },
                      { Chosen },
                      OpenDialog,
                      true,
                      { "Before:Save", "Command:Save", "Before:Open", "Command:Open" },
                      { "Save /forms/a.vxf first?", "[open]" },
                      Chosen },
        WorkflowCase{
            "OpenModifiedCancel", true, A, { mrCancel }, {}, OpenDialog, true, {}, { "Save /forms/a.vxf first?" }, A },
        WorkflowCase{ "NewModifiedNo",
                      true,
                      A,
                      { mrNo },
                      {},
                      New,
                      true,
                      { "Before:New", "Command:New" },
                      { "Save /forms/a.vxf first?" },
                      "" }),
    [](const testing::TestParamInfo<WorkflowCase> &info) { return std::string(info.param.name); });

// A document kept away from its file (a form that must not be saved over)
// is still named in the question; a file name always wins.
TEST(FileWorkDialog, SaveQuestionNamesAnUnnamedDocumentByItsTitle)
{
    // A document without a file name is named by DocumentTitle in the question; once it has a file
    // name, the path is used.
    const struct
    {
        QString fileName;
        QString question;
    } cases[] = { { "", "Save Report first?" }, { A, "Save /forms/a.vxf first?" } };
    for (const auto &c : cases) {
        RecordingOwner owner;
        owner.modified = true;
        owner.dialog.FileName = c.fileName;
        owner.dialog.DocumentTitle = QStringLiteral("Report");
        TestDialogs().ClearHistory();
        TestDialogs().QueueAnswer(mrCancel);
        EXPECT_FALSE(owner.dialog.CloseQuery());
        EXPECT_EQ(ShownBoxes(), QStringList{ c.question });
    }
}

TEST(FileWorkDialog, FailedCommandKeepsThePreviousFileName)
{
    RecordingOwner owner;
    owner.dialog.FileName = A;
    // Every command fails except CancelSave.
    owner.onCommand = [](TFileDialogState cmd) {
        if (cmd != flsCancelSave)
            throw EVxError(QStringLiteral("Cannot open file"));
    };
    // Open with a name throws from the command, and FileName stays at the previous A.
    EXPECT_THROW(owner.dialog.Open(QStringLiteral("/forms/missing.vxf")), EVxError);
    EXPECT_EQ(owner.dialog.FileName, A);

    owner.modified = true;
    TestDialogs().QueueFileAnswer(Chosen);
    // The save dialog picks Chosen and the command throws, yet neither FileName nor the modified
    // flag change, because RecordingOwner clears the flag only after onCommand returns.
    EXPECT_THROW(owner.dialog.SaveAs(), EVxError);
    EXPECT_EQ(owner.dialog.FileName, A);
    EXPECT_TRUE(owner.modified);
}

TEST(FileWorkDialog, DialogRequestCarriesFolderNameAndFilter)
{
    TFileWorkDialog dialog;
    // Pipe-separated pairs of description and patterns; the request below carries them as "Vx
    // Forms (*.vxf);;Any form (*.vxf *.vxt)", with the semicolons between patterns turned into
    // spaces.
    dialog.Filter = QStringLiteral("Vx Forms|*.vxf|Any form|*.vxf;*.vxt");
    dialog.DefaultExt = QStringLiteral("vxf");
    dialog.FileName = QStringLiteral("Order 1.vxf");
    TestDialogs().ClearHistory();

    // No initial folder: the startup folder, which is then kept.
    EXPECT_FALSE(dialog.ExecuteSave());
    // An empty InitialDir is filled from StartupDir's folder, here the documents folder, and stays
    // set afterwards.
    EXPECT_EQ(dialog.InitialDir, TFileManager::VirtualDirPath(vdMyDocs));
    dialog.InitialDir = QStringLiteral("/elsewhere");
    // StartupDir changes after InitialDir is set, so the open request still uses /elsewhere.
    dialog.StartupDir = vdDesktop;
    EXPECT_FALSE(dialog.ExecuteOpen());

    const auto &history = TestDialogs().History();
    ASSERT_EQ(history.size(), 2);
    // No file answer is queued for either call, and the test expects both to report false; a save
    // request carries the whole current name and the default suffix, and asks before overwriting.
    const TFileDialogRequest &save = history[0].file;
    EXPECT_EQ(save.kind, TFileDialogRequest::Save);
    EXPECT_EQ(save.initialDir, TFileManager::VirtualDirPath(vdMyDocs));
    EXPECT_EQ(save.fileName, "Order 1.vxf");
    EXPECT_EQ(save.filter, "Vx Forms (*.vxf);;Any form (*.vxf *.vxt)");
    EXPECT_EQ(save.defaultSuffix, "vxf");
    EXPECT_TRUE(save.promptOverwrite);
    EXPECT_EQ(history[1].file.kind, TFileDialogRequest::Open);
    EXPECT_EQ(history[1].file.initialDir, "/elsewhere");
    // A cancelled dialog leaves the name alone.
    EXPECT_EQ(dialog.FileName, "Order 1.vxf");
}

// One backup setting applied to one file; file, oldCopies and copy are all relative to the
// temporary folder.
struct BackupCase
{
    const char *name;
    TFileBackupMethod method;
    QString file; // inside the temporary folder
    QStringList oldCopies; // present before the save, with stale content
    QString copy; // the copy expected after the save; empty for none
};

class FileWorkDialogBackup : public testing::TestWithParam<BackupCase>
{
};

// The copy holds the bytes of the file before it was saved over, and no
// other file appears.
TEST_P(FileWorkDialogBackup, CopiesTheOldFileBeforeSaving)
{
    const BackupCase &c = GetParam();
    QTemporaryDir dir;
    // v1.2 gives a folder whose name has a dot, for a file name that itself has none.
    QDir(dir.path()).mkpath(QStringLiteral("v1.2"));
    const QString file = dir.filePath(c.file);
    WriteFileBytes(file, "old");
    for (const QString &stale : c.oldCopies)
        WriteFileBytes(dir.filePath(stale), "stale");

    // Each case runs both through Save with the name already set and through SaveAs choosing the
    // same file, since both overwrite an existing file.
    for (bool throughSaveAs : { false, true }) {
        SCOPED_TRACE(throughSaveAs ? "SaveAs" : "Save");
        // Restored on each pass, because the previous pass left "new" in it.
        WriteFileBytes(file, "old");
        RecordingOwner owner;
        owner.modified = true;
        owner.dialog.BackUp = c.method;
        // Stands in for the owner's save and writes to whatever FileName the dialog holds when the
        // command runs, so the backup must exist by then.
        owner.onCommand = [&](TFileDialogState) { WriteFileBytes(owner.dialog.FileName, "new"); };
        if (throughSaveAs) {
            // Replaced by the file chosen in the save dialog; the expected listing below holds no
            // file under this name.
            owner.dialog.FileName = QStringLiteral("ignored.vxf");
            TestDialogs().QueueFileAnswer(file);
            ASSERT_TRUE(owner.dialog.SaveAs());
        } else {
            owner.dialog.FileName = file;
            ASSERT_TRUE(owner.dialog.Save());
        }
        EXPECT_EQ(ReadFileBytes(file), "new");
        // A copy that replaces an older one adds no new name to the listing, hence the contains
        // check.
        QStringList expected = QStringList{ c.file } + c.oldCopies;
        if (!c.copy.isEmpty()) {
            EXPECT_EQ(ReadFileBytes(dir.filePath(c.copy)), "old");
            if (!expected.contains(c.copy))
                expected << c.copy;
        }
        QStringList present;
        // Both the temporary folder and v1.2 are scanned, and the subfolder name is kept as a
        // prefix.
        for (const QString &sub : { QString(), QStringLiteral("v1.2/") })
            for (const QString &name : QDir(dir.filePath(sub)).entryList(QDir::Files))
                present << sub + name;
        expected.sort();
        present.sort();
        EXPECT_EQ(present, expected);
    }
}

// Tilde puts "~" before the extension after the last dot, so form.vxt becomes form.~vxt and
// order.1.vxf becomes order.1.~vxf; with no dot in the file name, even with one in its folder, no
// copy is made. Bak appends ".bak" to the full name, and an older copy is replaced with the
// current bytes.
INSTANTIATE_TEST_SUITE_P(
    Backups, FileWorkDialogBackup,
    testing::Values(BackupCase{ "None", fbmNone, "form.vxt", {}, "" },
                    BackupCase{ "Tilde", fbmTilde, "form.vxt", {}, "form.~vxt" },
                    BackupCase{ "TildeLastDot", fbmTilde, "order.1.vxf", {}, "order.1.~vxf" },
                    BackupCase{ "TildeReplacesOlderCopy", fbmTilde, "form.vxt", { "form.~vxt" }, "form.~vxt" },
                    BackupCase{ "TildeWithoutDot", fbmTilde, "form", {}, "" },
                    BackupCase{ "TildeDotOnlyInFolder", fbmTilde, "v1.2/form", {}, "" },
                    BackupCase{ "Bak", fbmBak, "form.vxt", {}, "form.vxt.bak" },
                    BackupCase{ "BakReplacesOlderCopy", fbmBak, "form.vxt", { "form.vxt.bak" }, "form.vxt.bak" }),
    [](const testing::TestParamInfo<BackupCase> &info) { return std::string(info.param.name); });

// No file exists yet at the chosen path, so even fbmBak leaves only fresh.vxf.
TEST(FileWorkDialog, SaveAsToANewFileMakesNoBackup)
{
    QTemporaryDir dir;
    RecordingOwner owner;
    owner.modified = true;
    owner.dialog.BackUp = fbmBak;
    TestDialogs().QueueFileAnswer(dir.filePath(QStringLiteral("fresh.vxf")));
    owner.onCommand = [&](TFileDialogState) { WriteFileBytes(owner.dialog.FileName, "new"); };
    ASSERT_TRUE(owner.dialog.SaveAs());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{ "fresh.vxf" });
}

} // namespace
