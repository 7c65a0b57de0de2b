#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextStream;
class DialogProvider;
class ScriptedDialogProvider;

// What the programs without a window (the tool and the wizards) share to read
// a form with no user there to answer it.

// While it lives, the frame's message boxes are answered at once instead of
// waiting for a user; with Echo given, their texts go there as they come.
class TUnattendedDialogs
{
public:
    explicit TUnattendedDialogs(QTextStream *echo = nullptr);
    ~TUnattendedDialogs();
    TUnattendedDialogs(const TUnattendedDialogs &) = delete;
    TUnattendedDialogs &operator=(const TUnattendedDialogs &) = delete;

    // Whether the frame said it could not read the form whole.
    bool CannotReadShown() const;

private:
    ScriptedDialogProvider *m_provider;
    std::unique_ptr<DialogProvider> m_previous;
};

// Lets the frame's end-of-load message run, as it runs after the event that
// loaded the form.
void RunDeferredCalls();

// A form or a template by its name (.vxf, .~vxf, .vxt): the frame reads
// nothing from a file it does not know and leaves an empty form behind, which
// must not pass for the file's content.
bool IsFormFileName(const QString &fileName);

// The whole of such a program: an application without a window and with every
// element class, running Command on the arguments, with standard output and
// error as its streams; Command's result is the exit code.
using TCommandLine = std::function<int(const QStringList &arguments, QTextStream &out, QTextStream &err)>;
int RunCommandLine(int argc, char **argv, const TCommandLine &command);
