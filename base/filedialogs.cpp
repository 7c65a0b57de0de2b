#include "base/filedialogs.h"

#include <QFile>
#include <QStringList>

namespace {

// Copies over an older copy; QFile::copy never replaces.
void ReplaceCopy(const QString &from, const QString &to)
{
    if (!QFile::exists(from))
        return;
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

TCommonFileDialog::TCommonFileDialog(QObject *owner) : QObject(owner) { }

bool TCommonFileDialog::ExecuteOpen()
{
    return Run(TFileDialogRequest::Open);
}

bool TCommonFileDialog::ExecuteSave()
{
    return Run(TFileDialogRequest::Save);
}

bool TCommonFileDialog::Run(TFileDialogRequest::Kind kind)
{
    if (InitialDir.isEmpty())
        InitialDir = TFileManager::VirtualDirPath(StartupDir);
    TFileDialogRequest request;
    request.kind = kind;
    request.title = Title;
    request.initialDir = InitialDir;
    request.fileName = FileName;
    request.filter = QtFilter(Filter);
    request.defaultSuffix = DefaultExt;
    request.promptOverwrite = (Options & ofOverwritePrompt) != 0;
    const std::optional<QString> chosen = Dialogs().FileDialog(request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

QString TCommonFileDialog::QtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of an entry.
        entries.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return entries.join(QStringLiteral(";;"));
}

TModalResult TCommonFileDialog::ConfirmSave() const
{
    const QString name = FileName.isEmpty() ? DocumentTitle : FileName;
    return Dialogs().MessageDlg(QStringLiteral("Save ") + name + QStringLiteral(" first?"), TMsgDlgType::Confirmation,
                                mbYes | mbNo | mbCancel);
}

void TCommonFileDialog::BackupBak() const
{
    if (!FileName.isEmpty())
        ReplaceCopy(FileName, FileName + QStringLiteral(".bak"));
}

void TCommonFileDialog::BackupTilde() const
{
    // Only a dot of the file's own name makes an extension; one in a folder
    // name would send the copy into a folder that does not exist.
    const qsizetype nameStart = FileName.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    if (FileName.isEmpty() || dot < nameStart)
        return;
    QString copy = FileName;
    copy.insert(dot + 1, QLatin1Char('~'));
    ReplaceCopy(FileName, copy);
}

// ---------------------------------------------------------------- workflow

bool TFileWorkDialog::IsModified()
{
    bool modified = false;
    if (OnCheckChange)
        OnCheckChange(this, modified);
    return modified;
}

void TFileWorkDialog::Raise(const TFileDialogCommand &event, TFileDialogState cmd)
{
    if (event)
        event(this, cmd);
}

void TFileWorkDialog::Command(TFileDialogState cmd, const QString &previousFileName)
{
    try {
        Raise(OnCommand, cmd);
    } catch (...) {
        FileName = previousFileName;
        throw;
    }
}

bool TFileWorkDialog::SaveQuestion()
{
    if (!IsModified())
        return true;
    switch (ConfirmSave()) {
    case mrYes:
        return Save();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TFileWorkDialog::MakeBackup() const
{
    switch (BackUp) {
    case fbmTilde:
        BackupTilde();
        break;
    case fbmBak:
        BackupBak();
        break;
    case fbmNone:
        break;
    }
}

void TFileWorkDialog::New()
{
    if (!SaveQuestion())
        return;
    Raise(BeforeDialog, flsNew);
    const QString previous = FileName;
    FileName.clear();
    Command(flsNew, previous);
}

void TFileWorkDialog::Open()
{
    if (!SaveQuestion())
        return;
    Raise(BeforeDialog, flsOpen);
    const QString previous = FileName;
    Command(ExecuteOpen() ? flsOpen : flsCancelOpen, previous);
}

void TFileWorkDialog::Open(const QString &fileName)
{
    if (!SaveQuestion())
        return;
    Raise(BeforeDialog, flsOpen);
    const QString previous = FileName;
    FileName = fileName;
    Command(flsOpen, previous);
}

bool TFileWorkDialog::Save()
{
    if (!IsModified())
        return true;
    Raise(BeforeDialog, flsSave);
    if (FileName.isEmpty())
        return SaveAs();
    // The old file is still whole here.
    MakeBackup();
    Command(flsSave, FileName);
    return true;
}

bool TFileWorkDialog::SaveAs()
{
    // The owner may propose a name in BeforeDialog; a cancelled or failed
    // Save As keeps the name the document had.
    const QString previous = FileName;
    Raise(BeforeDialog, flsSaveAs);
    if (!ExecuteSave()) {
        FileName = previous;
        Command(flsCancelSave, previous);
        return false;
    }
    MakeBackup();
    Command(flsSaveAs, previous);
    return true;
}

bool TFileWorkDialog::CloseQuery()
{
    bool result = true;
    if (IsModified()) {
        switch (ConfirmSave()) {
        case mrYes:
            result = Save();
            break;
        case mrNo:
            break;
        default:
            result = false;
            break;
        }
    }
    // Asked again: a No leaves the document modified, and then the owner is
    // not told that it closed cleanly, although the window may close.
    if (!IsModified())
        Raise(OnCommand, flsClose);
    return result;
}
