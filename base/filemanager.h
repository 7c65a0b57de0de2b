#pragma once

#include <QByteArray>
#include <QString>

enum TVirtualDir {
    vdDesktop,
    vdDesktopDir,
    vdFonts,
    vdInternet,
    vdNethood,
    vdMyDocs,
    vdStartPrograms,
    vdAppHome,
    vdWindows,
    vdWinSystem,
    vdSystemRoot,
    vdRecent,
    vdSendTo,
    vdStartMenu,
    vdStartUpDir,
    vdAppData,
    vdProgramFiles,
    vdCommonAppData,
    vdMyPictures,
    vdCommonProgFiles,
    vdCommonDocuments
};

class TFileManager
{
public:
    // The folder with a trailing separator; any unknown value means vdMyDocs.
    // Throws EVxError when the folder has no path on this system.
    static QString VirtualDirPath(int dir);
    // Whether FileName lies inside the folder, compared as cleaned paths and
    // whole path components. A folder that resolves to the home folder or the
    // root (the desktop does once ~/Desktop is removed) holds every file and
    // so counts as no folder at all; so does one with no path here.
    static bool IsInVirtualDir(const QString &fileName, int dir);
    // AppData + SubPath (backslashes or slashes), created when missing, with a
    // trailing separator.
    static QString AppDataFolder(const QString &subPath);
    // The file system id of the volume holding Path, as 8 upper-case hex digits.
    static QString VolumeSerial(const QString &path);
    static QString VirtualDirVolumeSerial(int dir);
    // %NAME% expanded from the environment; %APPHOME% is the program's folder.
    static QString ExpandVars(const QString &text);
    // Opens FileName with its program (or runs it with Parameters when it is
    // an executable). Reports nothing.
    static void ShellOpen(const QString &fileName, const QString &parameters = QString());
    // Written atomically; false for an empty name or any failure.
    static bool SaveStringToFile(const QByteArray &data, const QString &fileName);
    static QString ToSlashes(const QString &path);
};

QString ReplaceChar(const QString &text, QChar from, QChar to);
