#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QWidget;

enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };
// "Warning", "Error", "Information", "Confirm" or "Message": a box's title, a log's word.
QString MessageTypeName(TMsgDlgType type);

enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using TMsgDlgButtons = int;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// What an open or save dialog is asked for.
struct TFileDialogRequest
{
    enum Kind { Open, Save } kind = Open;
    QString title;
    QString initialDir;
    QString fileName; // proposed name (may hold a folder)
    QString filter; // Qt's "Forms (*.vxf);;All files (*)" form
    QString defaultSuffix; // added to a typed name without an extension
    bool promptOverwrite = true;
};

// What a print dialog is asked for; the answer configures the printer.
struct TPrintDialogRequest
{
    bool allowSelection = false; // offer printing just the selection
};

// What the user chose to print on: a printer set up by the dialog, or a PDF
// writer (scripted answers), and whether to print the selection only.
struct TPrintJob
{
    std::unique_ptr<QIODevice> sink; // where a PDF writer without a file writes; outlives the device
    std::unique_ptr<QPagedPaintDevice> device;
    bool selection = false;

    TPrintJob();
    TPrintJob(TPrintJob &&) noexcept;
    TPrintJob &operator=(TPrintJob &&) noexcept;
    ~TPrintJob();
};

// Gives the focus back, when it goes out of scope, to the widget that had it
// when it was made, and activates that widget's window again. A modal window
// takes the focus; once it is closed the window system does not always hand
// it back (there may be no window manager, or another program took the
// activation meanwhile), and the user's typing would go nowhere.
class TFocusKeeper
{
public:
    TFocusKeeper();
    ~TFocusKeeper();
    TFocusKeeper(const TFocusKeeper &) = delete;
    TFocusKeeper &operator=(const TFocusKeeper &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focused;
};

// Every message box, file, folder, print and modal window of the suite goes
// through this interface, so that tests answer them in order and nothing blocks
// a headless run. Whoever answers, the focus goes back afterwards to where it
// was (TFocusKeeper).
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
    // A plain message box: the text and one OK button, no icon.
    void ShowMessage(const QString &text);
    // The chosen file, or nothing when the user cancelled.
    std::optional<QString> FileDialog(const TFileDialogRequest &request);
    // The chosen folder, or nothing when the user cancelled.
    std::optional<QString> FolderDialog(const QString &title, const QString &initialDir);
    // The device the user chose to print on, or nothing when cancelled. Only
    // the whole document or, when allowed, the selection can be chosen.
    std::optional<TPrintJob> PrintDialog(const TPrintDialogRequest &request);

protected:
    // What a provider shows and answers, each behind its public call above.
    virtual TModalResult DoMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    virtual void DoShowMessage(const QString &text) = 0;
    virtual std::optional<QString> DoFileDialog(const TFileDialogRequest &request) = 0;
    virtual std::optional<QString> DoFolderDialog(const QString &title, const QString &initialDir) = 0;
    virtual std::optional<TPrintJob> DoPrintDialog(const TPrintDialogRequest &request) = 0;
};

DialogProvider &Dialogs();
// Installs Provider and returns the previous one; nullptr restores the Qt dialogs.
std::unique_ptr<DialogProvider> SetDialogProvider(std::unique_ptr<DialogProvider> provider);

class QtDialogProvider : public DialogProvider
{
protected:
    TModalResult DoMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void DoShowMessage(const QString &text) override;
    std::optional<QString> DoFileDialog(const TFileDialogRequest &request) override;
    std::optional<QString> DoFolderDialog(const QString &title, const QString &initialDir) override;
    std::optional<TPrintJob> DoPrintDialog(const TPrintDialogRequest &request) override;
};

// Answers from a queue and records what was shown. Used by the command-line
// tool (which must never block) and by the tests.
class ScriptedDialogProvider : public DialogProvider
{
public:
    struct Shown
    {
        enum Kind { Message, Plain, File, Folder, Print } kind;
        TMsgDlgType type;
        QString text; // the message, or the dialog's title
        TFileDialogRequest file = {};
    };
    // How a print dialog is answered: whether to print, the PDF file to
    // print into (none: the PDF is discarded) and the range.
    struct PrintAnswer
    {
        bool accept = true;
        QString outputFile;
        bool selection = false;
    };

    // Without a queued answer a message box takes its first button: OK, Yes.
    void QueueAnswer(TModalResult answer) { m_answers.append(answer); }
    // Without a queued answer a file or folder dialog is cancelled.
    void QueueFileAnswer(std::optional<QString> answer) { m_fileAnswers.append(answer); }
    // Without a queued answer a print dialog is cancelled.
    void QueuePrintAnswer(PrintAnswer answer) { m_printAnswers.append(answer); }
    const QList<Shown> &History() const { return m_history; }
    bool WasShown(const QString &text) const;
    void ClearHistory() { m_history.clear(); }
    // Called for every box shown, after it is recorded.
    std::function<void(const Shown &)> OnShown;

protected:
    TModalResult DoMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void DoShowMessage(const QString &text) override;
    std::optional<QString> DoFileDialog(const TFileDialogRequest &request) override;
    std::optional<QString> DoFolderDialog(const QString &title, const QString &initialDir) override;
    std::optional<TPrintJob> DoPrintDialog(const TPrintDialogRequest &request) override;

private:
    void Record(Shown shown);

    QList<TModalResult> m_answers;
    QList<std::optional<QString>> m_fileAnswers;
    QList<PrintAnswer> m_printAnswers;
    QList<Shown> m_history;
};
