/*
 * Routes every modal dialog, messages and file, folder and print dialogs, through one replaceable
 * provider. Dialogs returns the current provider, creating the Qt one when there is none;
 * SetDialogProvider swaps it and hands back the one it replaced. Each public DialogProvider method
 * holds a TFocusKeeper around the matching Do method, so the window and widget that were active
 * get the focus back when the dialog closes. QtDialogProvider shows real Qt dialogs;
 * ScriptedDialogProvider records each request in a history and answers from queued answers
 * instead.
 */
#include "base/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

std::unique_ptr<DialogProvider> &CurrentProvider()
{
    // Lives as long as the program; empty until Dialogs or SetDialogProvider fills it.
    static std::unique_ptr<DialogProvider> provider;
    return provider;
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Warning:
        return QMessageBox::Warning;
    case TMsgDlgType::Error:
        return QMessageBox::Critical;
    case TMsgDlgType::Information:
        return QMessageBox::Information;
    case TMsgDlgType::Confirmation:
        return QMessageBox::Question;
    // A custom message shows no icon and, by TitleOf, the application's display name as its title.
    case TMsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString TitleOf(TMsgDlgType type)
{
    return type == TMsgDlgType::Custom ? QApplication::applicationDisplayName() : MessageTypeName(type);
}

TModalResult FirstButton(TMsgDlgButtons buttons)
{
    // Checked in the order Yes, OK, No, Cancel: mbNo | mbCancel gives mrNo, and no buttons at all
    // give mrOk.
    if (buttons & mbYes)
        return mrYes;
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbCancel)
        return mrCancel;
    return mrOk;
}

} // namespace

// Taken when the keeper is made, before the dialog opens and changes the active window and focus.
TFocusKeeper::TFocusKeeper() : m_window(QApplication::activeWindow()), m_focused(QApplication::focusWidget()) { }

TFocusKeeper::~TFocusKeeper()
{
    // Nothing is restored when no window was active or it is no longer shown.
    if (!m_window || !m_window->isVisible())
        return;
    // In a window that is not active this only marks the widget; the window
    // hands it the focus once it is activated.
    if (m_focused && m_focused->isVisible() && m_focused->isEnabled())
        m_focused->setFocus(Qt::ActiveWindowFocusReason);
    m_window->activateWindow();
}

TModalResult DialogProvider::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const TFocusKeeper keeper;
    // The keeper is destroyed after DoMessageDlg returns, so the focus goes back only once the
    // dialog has closed.
    return DoMessageDlg(text, type, buttons);
}

void DialogProvider::ShowMessage(const QString &text)
{
    const TFocusKeeper keeper;
    DoShowMessage(text);
}

std::optional<QString> DialogProvider::FileDialog(const TFileDialogRequest &request)
{
    const TFocusKeeper keeper;
    return DoFileDialog(request);
}

std::optional<QString> DialogProvider::FolderDialog(const QString &title, const QString &initialDir)
{
    const TFocusKeeper keeper;
    return DoFolderDialog(title, initialDir);
}

std::optional<TPrintJob> DialogProvider::PrintDialog(const TPrintDialogRequest &request)
{
    const TFocusKeeper keeper;
    return DoPrintDialog(request);
}

QString MessageTypeName(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Warning:
        return QStringLiteral("Warning");
    case TMsgDlgType::Error:
        return QStringLiteral("Error");
    case TMsgDlgType::Information:
        return QStringLiteral("Information");
    case TMsgDlgType::Confirmation:
        return QStringLiteral("Confirm");
    case TMsgDlgType::Custom:
        break;
    }
    return QStringLiteral("Message");
}

DialogProvider &Dialogs()
{
    auto &provider = CurrentProvider();
    // Setting a null provider therefore makes the next call create a new Qt provider.
    if (!provider)
        provider = std::make_unique<QtDialogProvider>();
    return *provider;
}

std::unique_ptr<DialogProvider> SetDialogProvider(std::unique_ptr<DialogProvider> provider)
{
    // The caller gets the previous provider and may put it back; it is null when none had been
    // made yet.
    auto previous = std::move(CurrentProvider());
    CurrentProvider() = std::move(provider);
    return previous;
}

TModalResult QtDialogProvider::DoMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox box(IconOf(type), TitleOf(type), text, QMessageBox::NoButton, QApplication::activeWindow());
    const struct
    {
        TMsgDlgBtn flag;
        QMessageBox::StandardButton button;
        TModalResult result;
    } map[] = { { mbYes, QMessageBox::Yes, mrYes },
                { mbNo, QMessageBox::No, mrNo },
                { mbOK, QMessageBox::Ok, mrOk },
                { mbCancel, QMessageBox::Cancel, mrCancel } };
    // Buttons are added in the table's order, whatever order the flags come in; with no flags a
    // single OK is offered.
    for (const auto &entry : map)
        if (buttons & entry.flag)
            box.addButton(entry.button);
    if (!buttons)
        box.addButton(QMessageBox::Ok);
    const int answer = box.exec();
    for (const auto &entry : map)
        if (answer == entry.button)
            return entry.result;
    // An answer that matches no table entry counts as mrCancel when Cancel was offered and as
    // mrNone otherwise.
    return (buttons & mbCancel) ? mrCancel : mrNone;
}

void QtDialogProvider::DoShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::optional<QString> QtDialogProvider::DoFileDialog(const TFileDialogRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir, request.filter);
    dialog.setAcceptMode(request.kind == TFileDialogRequest::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a file that does not exist yet; opening accepts only an existing one.
    dialog.setFileMode(request.kind == TFileDialogRequest::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.promptOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancelling, or accepting with nothing selected, gives no value; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogProvider::DoFolderDialog(const QString &title, const QString &initialDir)
{
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialDir);
    // The static dialog returns an empty string on cancel, which becomes no value.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<TPrintJob> QtDialogProvider::DoPrintDialog(const TPrintDialogRequest &request)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer stays owned by the unique pointer and is freed on return when the dialog is
    // cancelled.
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    // A form prints whole or as the page shown; a range of pages is not offered.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (request.allowSelection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    TPrintJob job;
    // The print range is read before the printer is moved into the job.
    job.selection = printer->printRange() == QPrinter::Selection;
    job.device = std::move(printer);
    return job;
}

TPrintJob::TPrintJob() = default;
TPrintJob::TPrintJob(TPrintJob &&) noexcept = default;
TPrintJob &TPrintJob::operator=(TPrintJob &&) noexcept = default;
TPrintJob::~TPrintJob() = default;

void ScriptedDialogProvider::Record(Shown shown)
{
    m_history.append(std::move(shown));
    // The callback gets the entry as stored in the history, after it has been appended.
    if (OnShown)
        OnShown(m_history.last());
}

std::optional<QString> ScriptedDialogProvider::DoFileDialog(const TFileDialogRequest &request)
{
    Record({ Shown::File, TMsgDlgType::Custom, request.title, request });
    // File and folder dialogs take their answers from the same queue, first in first out; an empty
    // queue answers as a cancel.
    return m_fileAnswers.isEmpty() ? std::nullopt : m_fileAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogProvider::DoFolderDialog(const QString &title, const QString &initialDir)
{
    TFileDialogRequest request;
    request.title = title;
    request.initialDir = initialDir;
    Record({ Shown::Folder, TMsgDlgType::Custom, title, request });
    return m_fileAnswers.isEmpty() ? std::nullopt : m_fileAnswers.takeFirst();
}

std::optional<TPrintJob> ScriptedDialogProvider::DoPrintDialog(const TPrintDialogRequest &)
{
    Record({ Shown::Print, TMsgDlgType::Custom, QStringLiteral("Print"), {} });
    if (m_printAnswers.isEmpty())
        return std::nullopt;
    const PrintAnswer answer = m_printAnswers.takeFirst();
    // Each queued answer is used up once, even when it declines.
    if (!answer.accept)
        return std::nullopt;
    // A PDF writer needs no print system: scripted runs print without one.
    TPrintJob job;
    if (answer.outputFile.isEmpty()) {
        // Without an output file the PDF goes to an in-memory buffer, opened for writing before
        // the writer is given it.
        job.sink = std::make_unique<QBuffer>();
        job.sink->open(QIODevice::WriteOnly);
        job.device = std::make_unique<QPdfWriter>(job.sink.get());
    } else {
        job.device = std::make_unique<QPdfWriter>(answer.outputFile);
    }
    job.selection = answer.selection;
    return job;
}

bool ScriptedDialogProvider::WasShown(const QString &text) const
{
    // Matches the recorded text exactly, which for file and folder dialogs is the title and for
    // print dialogs is "Print".
    for (const auto &shown : m_history)
        if (shown.text == text)
            return true;
    return false;
}

TModalResult ScriptedDialogProvider::DoMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    Record({ Shown::Message, type, text });
    // A queued answer is returned whatever buttons were offered; without one the first button in
    // FirstButton's order is chosen.
    return m_answers.isEmpty() ? FirstButton(buttons) : m_answers.takeFirst();
}

void ScriptedDialogProvider::DoShowMessage(const QString &text)
{
    // Only recorded: a plain message needs no answer.
    Record({ Shown::Plain, TMsgDlgType::Custom, text });
}
