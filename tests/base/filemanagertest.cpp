/*
 * Tests TFileManager's static helpers on an XDG desktop: special folder paths taken from the XDG
 * variables the tests run with, whether a file lies inside such a folder, application data
 * folders, volume serials, %NAME% expansion, whole-file string saves, and ShellOpen starting a
 * program with its arguments. The IsInVirtualDir test removes the user-dirs.dirs file and the home
 * link it creates before it ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "base/filemanager.h"
#include "base/vxerror.h"
#include "support/testsupport.h"

namespace {

QString Env(const char *name)
{
    return qEnvironmentVariable(name);
}

TEST(FileManager, VirtualDirsAreFoldersWithTrailingSlash)
{
    // Walks each id from vdDesktop to vdCommonDocuments and expects an absolute path ending in
    // exactly one slash.
    for (int dir = vdDesktop; dir <= vdCommonDocuments; ++dir) {
        const QString path = TFileManager::VirtualDirPath(dir);
        SCOPED_TRACE(dir);
        EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
        EXPECT_TRUE(path.endsWith('/'));
        EXPECT_FALSE(path.endsWith("//"));
    }
    // The per-user folders follow the XDG variables the test runs with.
    const QString data = Env("XDG_DATA_HOME");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdAppData), data + "/");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdRecent), data + "/RecentDocuments/");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdStartUpDir), Env("XDG_CONFIG_HOME") + "/autostart/");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdInternet), Env("XDG_CACHE_HOME") + "/");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdSystemRoot), "/");
    EXPECT_EQ(TFileManager::VirtualDirPath(vdAppHome), QCoreApplication::applicationDirPath() + "/");
    // Ids below or above that range fall back to the documents folder.
    EXPECT_EQ(TFileManager::VirtualDirPath(-1), TFileManager::VirtualDirPath(vdMyDocs));
    EXPECT_EQ(TFileManager::VirtualDirPath(vdCommonDocuments + 1), TFileManager::VirtualDirPath(vdMyDocs));
}

struct InFolderCase
{
    const char *name;
    QByteArray desktop; // as xdg-user-dirs writes it; empty for the default
    QString file; // "~" stands for the home folder
    bool inside;
};

// A file is in a special folder only below it, whole path component by
// component; a folder that takes in the home folder or everything counts as
// none.
TEST(FileManager, IsInVirtualDir)
{
    const QString home = QDir::homePath();
    // Link used by the case that points the desktop at a link to home.
    QFile::link(home, home + "/HomeLink");
    QDir().mkpath(Env("XDG_CONFIG_HOME"));
    const QString userDirs = Env("XDG_CONFIG_HOME") + "/user-dirs.dirs";
    // "/srv~/Desktop/a.vxf" becomes /srv followed by the whole home path, so it contains the
    // desktop path without starting with it and counts as outside.
    const InFolderCase cases[] = {
        { "directly inside", "", "~/Desktop/a.vxf", true },
        { "in a subfolder", "", "~/Desktop/forms/a.vxf", true },
        { "through redundant separators and dots", "", "~/Desktop//forms/./a.vxf", true },
        { "the folder itself", "", "~/Desktop", false },
        { "a sibling with a longer name", "", "~/Desktop2/a.vxf", false },
        { "a path that only ends like the folder", "", "/srv~/Desktop/a.vxf", false },
        { "out again through ..", "", "~/Desktop/../Downloads/a.vxf", false },
        { "relative", "", "Desktop/a.vxf", false },
        { "configured with a trailing slash", "\"$HOME/Desk/\"", "~/Desk/a.vxf", true },
        { "the home folder", "\"$HOME/\"", "~/Downloads/a.vxf", false },
        { "the home folder without slash", "\"$HOME\"", "~/a.vxf", false },
        { "a link to the home folder", "\"$HOME/HomeLink\"", "~/HomeLink/a.vxf", false },
        { "the root", "\"/\"", "/srv/a.vxf", false },
    };
    for (const InFolderCase &c : cases) {
        // No configuration means the default Desktop under home; otherwise the desktop line is
        // written in the form xdg-user-dirs uses, with $HOME left unexpanded.
        if (c.desktop.isEmpty())
            QFile::remove(userDirs);
        else
            WriteFileBytes(userDirs, "XDG_DESKTOP_DIR=" + c.desktop + "\n");
        QString file = c.file;
        file.replace("~", home);
        EXPECT_EQ(TFileManager::IsInVirtualDir(file, vdDesktop), c.inside) << c.name;
    }
    QFile::remove(userDirs);
    QFile::remove(home + "/HomeLink");
    // A file in Documents lies in vdMyDocs but not in vdDesktop.
    EXPECT_FALSE(TFileManager::IsInVirtualDir(home + "/Documents/a.vxf", vdDesktop)) << "another special folder";
    EXPECT_TRUE(TFileManager::IsInVirtualDir(home + "/Documents/a.vxf", vdMyDocs));
}

TEST(FileManager, AppDataFolderIsCreatedWithParents)
{
    // Backslashes become slashes, missing parents are created, and one trailing slash is returned
    // whether or not the argument had one.
    const QString folder = TFileManager::AppDataFolder("Halvern\\vxform\\Forms\\");
    EXPECT_EQ(folder, Env("XDG_DATA_HOME") + "/Halvern/vxform/Forms/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(TFileManager::AppDataFolder("Halvern/vxform"), Env("XDG_DATA_HOME") + "/Halvern/vxform/");
}

TEST(FileManager, VolumeSerialOfAMissingPathIsThatOfItsFolder)
{
    QTemporaryDir dir;
    const QString serial = TFileManager::VolumeSerial(dir.path());
    // Eight upper-case hexadecimal digits.
    EXPECT_EQ(serial.size(), 8);
    EXPECT_EQ(serial, serial.toUpper());
    bool ok = false;
    serial.toUInt(&ok, 16);
    EXPECT_TRUE(ok);
    // A path not yet created gets the serial of the temporary folder above it.
    EXPECT_EQ(TFileManager::VolumeSerial(dir.path() + "/not/yet/there.xml"), serial);
    EXPECT_EQ(TFileManager::VirtualDirVolumeSerial(vdAppData), TFileManager::VolumeSerial(Env("XDG_DATA_HOME")));
}

TEST(FileManager, ExpandVars)
{
    qputenv("VX_TEST_FORMS", "/srv/forms");
    qunsetenv("VX_TEST_UNSET");
    const QString app = QCoreApplication::applicationDirPath();
    const QList<std::pair<QString, QString>> cases = {
        { "%APPHOME%\\forms", app + "\\forms" },
        { "%apphome%", app },
        { "%VX_TEST_FORMS%/a.xml", "/srv/forms/a.xml" },
        { "x%VX_TEST_UNSET%y", "xy" },
        { "a%%b", "ab" },
        { "50%", "50" },
        { "%HOME", Env("HOME") },
        { "%VX_TEST_FORMS%%VX_TEST_FORMS%", "/srv/forms/srv/forms" },
        { "http://x/a%20b", "http://x/a" },
        { "no variables", "no variables" },
        { "%", "" },
        { "", "" },
    };
    for (const auto &[text, expected] : cases) {
        const QString result = TFileManager::ExpandVars(text);
        EXPECT_EQ(result, expected) << text.toStdString();
        EXPECT_NOT_CONTAINS(result, '%') << text.toStdString();
    }
}

TEST(FileManager, SaveStringToFileReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("out.txt");
    EXPECT_TRUE(TFileManager::SaveStringToFile("a much longer first content", file));
    EXPECT_TRUE(TFileManager::SaveStringToFile("short", file));
    EXPECT_EQ(ReadFileBytes(file), "short");
    // Hidden files are listed too, so no leftover temporary file may remain next to out.txt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "out.txt" }));

    // An empty name, a missing folder and an existing folder at the path all fail.
    EXPECT_FALSE(TFileManager::SaveStringToFile("x", QString()));
    EXPECT_FALSE(TFileManager::SaveStringToFile("x", dir.filePath("missing/out.txt")));
    // A folder in the way is not replaced.
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(TFileManager::SaveStringToFile("x", dir.filePath("folder")));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
}

TEST(FileManager, ToSlashesAndReplaceChar)
{
    EXPECT_EQ(TFileManager::ToSlashes("C:\\forms\\\\a.xml"), "C:/forms//a.xml");
    EXPECT_EQ(ReplaceChar("a.b.c", '.', '_'), "a_b_c");
}

// Waits, while the event loop runs, until the file appears.
bool WaitForFile(const QString &fileName)
{
    QDeadlineTimer deadline(10000);
    QTimer tick;
    // The ticking timer wakes WaitForMoreEvents every 10 ms to recheck the file, and the deadline
    // caps the wait at 10 seconds.
    tick.start(10);
    while (!QFileInfo::exists(fileName) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return QFileInfo::exists(fileName);
}

TEST(FileManager, ShellOpenRunsAnExecutableWithItsArgumentsUnshelled)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("record.sh");
    const QString done = dir.filePath("args.txt");
    // Writes under another name and renames, so the file is complete once seen.
    WriteFileBytes(script,
                   QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                           "mv '%1.tmp' '%1'\n")
                       .arg(done)
                       .toUtf8());
    // Only the owner may read, write and run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("VX_TEST_ARG", "from env");

    // Shell command substitution text: had the arguments gone through a shell, the pwned file
    // would exist.
    const QString injection = QString("$(touch${IFS}%1)").arg(dir.filePath("pwned"));
    // Blanks around the program are trimmed, quoted arguments stay whole, and %VX_TEST_ARG% is
    // expanded.
    TFileManager::ShellOpen("  " + script + " ", QString(" \"%VX_TEST_ARG%\" \"two words\" %1 plain ").arg(injection));
    ASSERT_TRUE(WaitForFile(done));
    // The script prints each argument on its own line, so the substitution text must arrive
    // unchanged as the third.
    EXPECT_EQ(QString::fromUtf8(ReadFileBytes(done)), "from env\ntwo words\n" + injection + "\nplain\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
}

} // namespace
