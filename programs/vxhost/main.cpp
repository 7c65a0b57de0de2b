#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <memory>

#include "activex/classregistry.h"
#include "hostrun.h"
#include "hostwindow.h"

namespace {

// Long enough for the download's own limits on a connection that stalls.
constexpr int DefaultTimeoutSeconds = 120;
// What a timer can count in milliseconds.
constexpr int MaxTimeoutSeconds = 2'000'000;

// What a system's registration tool does: load the library and call its own entry point.
int RunRegistration(const QString &library, bool registering)
{
    TServerLibrary server;
    QString error;
    if (!server.Load(library, error)) {
        PrintLine(stderr, error);
        return 2;
    }
    const HRESULT result = registering ? server.RegisterServer() : server.UnregisterServer();
    if (FAILED(result)) {
        PrintLine(stderr,
                  QStringLiteral("%1 failed: 0x%2")
                      .arg(registering ? "DllRegisterServer" : "DllUnregisterServer")
                      .arg(quint32(result), 8, 16, QLatin1Char('0')));
        return 1;
    }
    return 0;
}

// Whether the command line registers or unregisters a library.
bool IsRegistration(int argc, char **argv)
{
    return std::any_of(argv + 1, argv + argc, [](const char *argument) {
        const QByteArray option(argument);
        return option.startsWith("--register") || option.startsWith("--unregister");
    });
}

// The program's options, read from its command line.
class THostCommandLine
{
public:
    THostCommandLine()
        : classOption(QStringLiteral("class"), QStringLiteral("ProgID or CLSID of the control."),
                      QStringLiteral("name"), QString::fromLatin1(VxFormProgID)),
          paramOption(QStringLiteral("param"), QStringLiteral("Sets a property: Name=Value."),
                      QStringLiteral("setting")),
          queryOption(QStringLiteral("query"), QStringLiteral("Asks after the form arrived: Member:Name."),
                      QStringLiteral("query")),
          screenshotOption(QStringLiteral("screenshot"),
                           QStringLiteral("Saves the window as a picture once the form has arrived, then ends."),
                           QStringLiteral("file")),
          timeoutOption(QStringLiteral("timeout"),
                        QStringLiteral("Longest wait for the form when the program ends by itself (default %1).")
                            .arg(DefaultTimeoutSeconds),
                        QStringLiteral("seconds"), QString::number(DefaultTimeoutSeconds)),
          registerOption(QStringLiteral("register"), QStringLiteral("Registers the control library."),
                         QStringLiteral("library")),
          unregisterOption(QStringLiteral("unregister"), QStringLiteral("Unregisters the control library."),
                           QStringLiteral("library"))
    {
        parser.setApplicationDescription(QStringLiteral("Hosts the embeddable Vx form viewer."));
        parser.addHelpOption();
        parser.addOptions({ classOption, paramOption, queryOption, screenshotOption, timeoutOption, registerOption,
                            unregisterOption });
    }

    QCommandLineParser parser;
    const QCommandLineOption classOption;
    const QCommandLineOption paramOption;
    const QCommandLineOption queryOption;
    const QCommandLineOption screenshotOption;
    const QCommandLineOption timeoutOption;
    const QCommandLineOption registerOption;
    const QCommandLineOption unregisterOption;
};

// The --timeout value in seconds; false, having said why, when it is not one.
bool ReadTimeout(const QString &value, int &seconds)
{
    bool numeric = false;
    seconds = value.toInt(&numeric);
    if (!numeric || seconds < 0 || seconds > MaxTimeoutSeconds) {
        PrintLine(stderr, QStringLiteral("Not a number of seconds from 0 to %1: ").arg(MaxTimeoutSeconds) + value);
        return false;
    }
    return true;
}

// Finds the control class ClassName in the registry and loads its library;
// false, having said why, when either fails.
bool LoadRegisteredServer(const QString &className, GUID &clsid, TServerLibrary &server)
{
    const TClassRegistry registry;
    const std::optional<GUID> found = registry.FindClass(className);
    const QString libraryFile = found ? registry.ServerLibrary(*found) : QString();
    if (libraryFile.isEmpty()) {
        PrintLine(stderr, QStringLiteral("Class not registered: ") + className);
        return false;
    }
    QString error;
    if (!server.Load(libraryFile, error)) {
        PrintLine(stderr, error);
        return false;
    }
    clsid = *found;
    return true;
}

// Sets the control's properties from Name=Value settings; each one that fails
// fails the run.
void ApplySettings(THostWindow &window, THostRun &run, const QStringList &settings)
{
    QString error;
    for (const QString &setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0)
            run.Fail(QStringLiteral("Not Name=Value: ") + setting);
        else if (!window.SetProperty(setting.left(equals), setting.mid(equals + 1), error))
            run.Fail(error);
    }
}

} // namespace

// Shows the viewer control in a window, the way a page or a host program
// does: --param Name=Value sets its properties by name, each event is printed
// on its own line, and --query Member:Name is answered once the form has
// arrived (one answer a line), after which the program ends (see THostRun).
int main(int argc, char **argv)
{
    // Registration needs no display, as a registration tool run by an installer has none.
    std::unique_ptr<QCoreApplication> application = IsRegistration(argc, argv)
        ? std::make_unique<QCoreApplication>(argc, argv)
        : std::make_unique<QApplication>(argc, argv);
    QCoreApplication &app = *application;
    THostCommandLine commandLine;
    const QCommandLineParser &parser = commandLine.parser;
    commandLine.parser.process(app);

    if (parser.isSet(commandLine.registerOption))
        return RunRegistration(parser.value(commandLine.registerOption), true);
    if (parser.isSet(commandLine.unregisterOption))
        return RunRegistration(parser.value(commandLine.unregisterOption), false);
    int timeoutSeconds = 0;
    if (!ReadTimeout(parser.value(commandLine.timeoutOption), timeoutSeconds))
        return 2;

    GUID clsid{};
    TServerLibrary server;
    if (!LoadRegisteredServer(parser.value(commandLine.classOption), clsid, server))
        return 2;
    THostWindow window(server);
    QString error;
    if (!window.CreateControl(clsid, error)) {
        PrintLine(stderr, error);
        return 2;
    }
    THostRun run(window, parser.values(commandLine.queryOption), parser.value(commandLine.screenshotOption),
                 timeoutSeconds);
    ApplySettings(window, run, parser.values(commandLine.paramOption));
    window.show();
    const int status = app.exec();
    return status ? status : run.Status();
}
