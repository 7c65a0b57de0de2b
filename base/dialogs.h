#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using TMsgDlgButtons = int;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Every message box, file, folder, print and modal window of the suite goes
// through this interface, so that tests answer them in order and nothing blocks
// a headless run.
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;
    virtual TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    // A plain message box: the text and one OK button, no icon.
    virtual void ShowMessage(const QString &text) = 0;
};

DialogProvider &Dialogs();
// Installs Provider and returns the previous one; nullptr restores the Qt dialogs.
std::unique_ptr<DialogProvider> SetDialogProvider(std::unique_ptr<DialogProvider> provider);

class QtDialogProvider : public DialogProvider
{
public:
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void ShowMessage(const QString &text) override;
};

// Answers from a queue and records what was shown. Used by the command-line
// tool (which must never block) and by the tests.
class ScriptedDialogProvider : public DialogProvider
{
public:
    struct Shown
    {
        enum Kind { Message, Plain } kind;
        TMsgDlgType type;
        QString text;
    };

    // Without a queued answer a message box takes its first button: OK, Yes.
    void QueueAnswer(TModalResult answer) { m_answers.append(answer); }
    const QList<Shown> &History() const { return m_history; }
    bool WasShown(const QString &text) const;
    void ClearHistory() { m_history.clear(); }
    // Called for every box shown, after it is recorded.
    std::function<void(const Shown &)> OnShown;

    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void ShowMessage(const QString &text) override;

private:
    QList<TModalResult> m_answers;
    QList<Shown> m_history;
};
