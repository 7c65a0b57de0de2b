/*
 * Gives the windowless programs what they need to read a form. TUnattendedDialogs installs a
 * scripted dialog provider for its own lifetime and puts the earlier provider back when it is
 * destroyed. RunDeferredCalls lets queued calls run once. RunCommandLine builds an offscreen
 * application with every element class before handing the arguments to the command.
 */
#include "core/unattended.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include "base/dialogs.h"
#include "base/vxapplication.h"
#include "core/forminfo.h"
#include "elements/elementclasses.h"

TUnattendedDialogs::TUnattendedDialogs(QTextStream *echo)
{
    auto provider = std::make_unique<ScriptedDialogProvider>();
    // The raw pointer is taken before the move, because provider is empty after it.
    m_provider = provider.get();
    if (echo)
        m_provider->OnShown = [echo](const ScriptedDialogProvider::Shown &shown) { *echo << shown.text << Qt::endl; };
    m_previous = SetDialogProvider(std::move(provider));
}

TUnattendedDialogs::~TUnattendedDialogs()
{
    SetDialogProvider(std::move(m_previous));
}

bool TUnattendedDialogs::CannotReadShown() const
{
    return m_provider->WasShown(QString::fromLatin1(TFormInfo::CannotReadMessage));
}

void RunDeferredCalls()
{
    QEventLoop loop;
    // A zero-delay timer queued behind the pending events quits the loop, so exec runs what is
    // already queued and then returns.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

bool IsFormFileName(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("vxf") || ext == QLatin1String("~vxf") || ext == QLatin1String("vxt");
}

int RunCommandLine(int argc, char **argv, const TCommandLine &command)
{
    // A platform the caller has set is left alone; otherwise the program runs offscreen and needs
    // no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program's own name.
    const int status = command(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
