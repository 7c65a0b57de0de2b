/*
 * Maps the TVirtualDir values to folders on this system, through QStandardPaths or fixed paths,
 * and builds the other helpers on that mapping. VirtualDirPath throws when LocationPath yields
 * nothing. IsInVirtualDir calls LocationPath directly, so it answers false in that case instead of
 * throwing. ExpandVars feeds ShellOpen, which either hands the file to the desktop or starts an
 * executable detached. Saving goes through QSaveFile, so a failed write leaves the old file in
 * place.
 */
#include "base/filemanager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <sys/statvfs.h>

#include "base/vxerror.h"

namespace {

QString Location(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// Takes an int rather than the enum, so any value outside it falls through to default, the
// documents folder; writableLocation gives an empty string when Qt cannot determine a location.
QString LocationPath(int dir)
{
    switch (dir) {
    case vdDesktop:
    case vdDesktopDir:
        return Location(QStandardPaths::DesktopLocation);
    case vdFonts:
        return Location(QStandardPaths::FontsLocation);
    case vdInternet:
        return Location(QStandardPaths::GenericCacheLocation);
    case vdNethood:
        return Location(QStandardPaths::GenericDataLocation) + QStringLiteral("/remote-places");
    case vdStartPrograms:
    case vdStartMenu:
        return Location(QStandardPaths::ApplicationsLocation);
    case vdAppHome:
        return QCoreApplication::applicationDirPath();
    case vdWindows:
        return QStringLiteral("/usr/");
    case vdWinSystem:
        return QStringLiteral("/usr/lib/");
    case vdSystemRoot:
        return QStringLiteral("/");
    case vdRecent:
        return Location(QStandardPaths::GenericDataLocation) + QStringLiteral("/RecentDocuments");
    case vdSendTo:
        return Location(QStandardPaths::GenericDataLocation) + QStringLiteral("/nautilus/scripts");
    case vdStartUpDir:
        return Location(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    case vdAppData:
        return Location(QStandardPaths::GenericDataLocation);
    case vdProgramFiles:
        return QStringLiteral("/opt/");
    case vdCommonAppData:
        return QStringLiteral("/usr/local/share/");
    case vdMyPictures:
        return Location(QStandardPaths::PicturesLocation);
    case vdCommonProgFiles:
        return QStringLiteral("/usr/share/");
    // Some systems have no public share location, so an empty answer falls back to ~/Public.
    case vdCommonDocuments: {
        const QString path = Location(QStandardPaths::PublicShareLocation);
        return path.isEmpty() ? QDir::homePath() + QStringLiteral("/Public") : path;
    }
    case vdMyDocs:
    default:
        return Location(QStandardPaths::DocumentsLocation);
    }
}

// Only adds a missing slash: "/usr/" stays as it is, and "/home/u/Documents" becomes
// "/home/u/Documents/".
QString WithTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString VariableValue(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // APPHOME is matched in any case, and its trailing slashes are trimmed except for a lone "/";
    // any other name comes from the environment, and an unset one gives an empty string.
    if (name.compare(QLatin1String("APPHOME"), Qt::CaseInsensitive) == 0) {
        QString dir = QCoreApplication::applicationDirPath();
        while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
        return dir;
    }
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

} // namespace

QString TFileManager::VirtualDirPath(int dir)
{
    const QString path = LocationPath(dir);
    // Callers match this text.
    if (path.isEmpty())
        throw EVxError(QStringLiteral("SHGetPathFromIDList failed : invalid pidl"));
    return WithTrailingSlash(path);
}

bool TFileManager::IsInVirtualDir(const QString &fileName, int dir)
{
    // A folder with no path cleans to an empty string, which is not absolute, so it returns false
    // here.
    const QString folder = QDir::cleanPath(LocationPath(dir));
    if (!QDir::isAbsolutePath(folder) || QDir(folder).isRoot())
        return false;
    const QString home = QDir::homePath();
    if (folder == QDir::cleanPath(home))
        return false;
    // canonicalFilePath is empty for a folder that does not exist, so only a real folder is
    // compared after resolving links to the home folder.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(home).canonicalFilePath())
        return false;
    // cleanPath drops the trailing slash, so one is added back to match whole components:
    // "/home/u/Documents" matches "/home/u/Documents/a.txt" but not "/home/u/Documents2/a.txt".
    return QDir::cleanPath(fileName).startsWith(folder + QLatin1Char('/'));
}

// Leading and trailing separators are stripped, so "\Vx\Forms\" gives "<AppData>/Vx/Forms/"; an
// empty subPath gives AppData itself, and the mkpath result is not checked.
QString TFileManager::AppDataFolder(const QString &subPath)
{
    QString sub = ToSlashes(subPath);
    while (sub.startsWith(QLatin1Char('/')))
        sub.remove(0, 1);
    while (sub.endsWith(QLatin1Char('/')))
        sub.chop(1);
    const QString folder = VirtualDirPath(vdAppData) + sub;
    QDir().mkpath(folder);
    return WithTrailingSlash(folder);
}

QString TFileManager::VolumeSerial(const QString &path)
{
    // A file that is not there yet lives on the volume of its nearest
    // existing folder.
    QString probe = QFileInfo(path.isEmpty() ? QDir::currentPath() : path).absoluteFilePath();
    // Climbs towards the root; at "/" the parent equals the path, which ends the loop.
    while (!QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).absolutePath();
        if (parent == probe)
            break;
        probe = parent;
    }
    struct statvfs info
    {
    };
    if (statvfs(QFile::encodeName(probe).constData(), &info) != 0)
        return QString();
    // Only the low 32 bits of f_fsid are kept, zero-padded: 0x1234ABCD gives "1234ABCD", and a
    // statvfs failure gives an empty string.
    return QString::asprintf("%08X", quint32(info.f_fsid & 0xFFFFFFFFu));
}

QString TFileManager::VirtualDirVolumeSerial(int dir)
{
    return VolumeSerial(VirtualDirPath(dir));
}

// Traced: "a%HOME%b" gives "a" + $HOME + "b"; "x%HOME" expands HOME at the end; "100%" gives
// "100"; "%%" expands an empty name to nothing.
QString TFileManager::ExpandVars(const QString &text)
{
    // A "%" always toggles between text and a variable name, and the end of
    // the text closes an open name: no "%" ever reaches the result.
    QString result;
    QString name;
    bool inside = false;
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QChar c = text.at(i);
        const bool percent = c == QLatin1Char('%');
        if (!percent)
            (inside ? name : result).append(c);
        if (percent || i == last) {
            if (inside) {
                result += VariableValue(name);
                name.clear();
            }
            inside = !inside;
        }
    }
    return result;
}

// With no parameters, the file or URL goes to the desktop; relative names resolve against the
// current folder.
void TFileManager::ShellOpen(const QString &fileName, const QString &parameters)
{
    const QString file = ExpandVars(fileName).trimmed();
    const QString params = ExpandVars(parameters).trimmed();
    const QUrl url = QUrl::fromUserInput(file, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (params.isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    // The file must be an executable file or a name found on PATH; otherwise the parameters are
    // dropped and the file is just opened.
    QString program;
    const QFileInfo info(file);
    if (info.isFile() && info.isExecutable())
        program = info.absoluteFilePath();
    else if (!file.isEmpty())
        program = QStandardPaths::findExecutable(file);
    if (program.isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Arguments go to the program as they are, never through a shell.
    QProcess::startDetached(program, QProcess::splitCommand(params));
}

bool TFileManager::SaveStringToFile(const QByteArray &data, const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, so commit never replaces the target with partial data.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString TFileManager::ToSlashes(const QString &path)
{
    return ReplaceChar(path, QLatin1Char('\\'), QLatin1Char('/'));
}

QString ReplaceChar(const QString &text, QChar from, QChar to)
{
    QString result = text;
    result.replace(from, to);
    return result;
}
