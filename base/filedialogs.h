#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "base/dialogs.h"
#include "base/filemanager.h"

enum TOpenOption {
    ofOverwritePrompt = 0x1,
    ofHideReadOnly = 0x2,
    ofEnableSizing = 0x4,
};
using TOpenOptions = int;

// The open and save dialog of the suite with a startup folder that is used
// whenever no initial folder was given. The dialog itself is shown through
// Dialogs(), so tests answer it from their script.
class TCommonFileDialog : public QObject
{
    Q_OBJECT
public:
    explicit TCommonFileDialog(QObject *owner = nullptr);

    TVirtualDir StartupDir = vdMyDocs;
    // Only the overwrite prompt changes Qt's dialog; its dialogs never show a
    // read-only box and can always be resized.
    TOpenOptions Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
    QString InitialDir;
    QString FileName;
    // What the save question calls a document that has no file name (yet or
    // any more), such as its title; empty by default.
    QString DocumentTitle;
    QString Title;
    // "Description|*.ext;*.ext2|..." pairs.
    QString Filter;
    // Without a leading dot, e.g. "vxf".
    QString DefaultExt;

    // Callers must say whether they open or save.
    bool Execute() { return false; }
    // True when a file was chosen; it is then in FileName.
    bool ExecuteOpen();
    bool ExecuteSave();
    // "Save <FileName> first?" with Yes, No and Cancel; DocumentTitle stands
    // in for an empty FileName.
    TModalResult ConfirmSave() const;
    // Copies of FileName made before it is saved over; a copy that cannot be
    // made (no file yet, no access) is silently skipped.
    void BackupBak() const;
    void BackupTilde() const;

    // The filter in Qt's "Description (*.ext *.ext2);;..." form.
    static QString QtFilter(const QString &filter);

private:
    bool Run(TFileDialogRequest::Kind kind);
};

// The dialog under the name the attachment, photo and embedded viewers use.
class TFileDialog : public TCommonFileDialog
{
    Q_OBJECT
public:
    using TCommonFileDialog::TCommonFileDialog;
};

enum TFileBackupMethod { fbmNone, fbmTilde, fbmBak };

enum TFileDialogState { flsNew, flsOpen, flsEdit, flsSave, flsSaveAs, flsClose, flsCancelOpen, flsCancelSave };

class TFileWorkDialog;
using TFileDialogCommand = std::function<void(TFileWorkDialog *sender, TFileDialogState cmd)>;
using TFileDialogChange = std::function<void(TFileWorkDialog *sender, bool &modified)>;

// The document workflow of a program: New, Open, Save, Save As and the
// question before closing. The owner loads and saves in OnCommand; the dialog
// decides when, asks to save a modified document first and makes backups.
class TFileWorkDialog : public TCommonFileDialog
{
    Q_OBJECT
public:
    using TCommonFileDialog::TCommonFileDialog;

    TFileBackupMethod BackUp = fbmNone;
    TFileDialogCommand OnCommand;
    TFileDialogChange OnCheckChange;
    TFileDialogCommand BeforeDialog;

    bool IsModified();
    void New();
    void Open();
    void Open(const QString &fileName);
    bool Save();
    bool SaveAs();
    // Whether the owner's window may close.
    bool CloseQuery();

private:
    // False when the user cancelled or the save failed.
    bool SaveQuestion();
    void MakeBackup() const;
    void Raise(const TFileDialogCommand &event, TFileDialogState cmd);
    // The owner's command; when it throws, FileName goes back to the name it
    // had before the command chose a new one, so that a failed open or save
    // never leaves a later Save pointing at the wrong file.
    void Command(TFileDialogState cmd, const QString &previousFileName);
};
