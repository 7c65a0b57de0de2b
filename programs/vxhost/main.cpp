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
        PrintLine(stderr, QStringLiteral("%1 failed: 0x%2").arg(registering ? "DllRegisterServer" : "DllUnregisterServer").arg(quint32(result), 8, 16, QLatin1Char('0')));
        return 1;
    }
    return 0;
}

} // namespace

// Shows the viewer control in a window, the way a page or a host program
// does: --param Name=Value sets its properties by name, each event is printed
// on its own line, and --query Member:Name is answered once the form has
// arrived (one answer a line), after which the program ends (see THostRun).
int main(int argc, char **argv)
{
    // Registration needs no display, as a registration tool run by an installer has none.
    const bool registration = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        const QByteArray option(argument);
        return option.startsWith("--register") || option.startsWith("--unregister");
    });
    std::unique_ptr<QCoreApplication> application =
        registration ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hosts the embeddable Vx form viewer."));
    parser.addHelpOption();
    const QCommandLineOption classOption(QStringLiteral("class"), QStringLiteral("ProgID or CLSID of the control."),
                                         QStringLiteral("name"), QString::fromLatin1(VxFormProgID));
    const QCommandLineOption paramOption(QStringLiteral("param"), QStringLiteral("Sets a property: Name=Value."), QStringLiteral("setting"));
    const QCommandLineOption queryOption(QStringLiteral("query"), QStringLiteral("Asks after the form arrived: Member:Name."), QStringLiteral("query"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("Saves the window as a picture once the form has arrived, then ends."), QStringLiteral("file"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Longest wait for the form when the program ends by itself (default %1).").arg(DefaultTimeoutSeconds),
                                           QStringLiteral("seconds"), QString::number(DefaultTimeoutSeconds));
    const QCommandLineOption registerOption(QStringLiteral("register"), QStringLiteral("Registers the control library."), QStringLiteral("library"));
    const QCommandLineOption unregisterOption(QStringLiteral("unregister"), QStringLiteral("Unregisters the control library."), QStringLiteral("library"));
    parser.addOptions({classOption, paramOption, queryOption, screenshotOption, timeoutOption, registerOption, unregisterOption});
    parser.process(app);

    if (parser.isSet(registerOption))
        return RunRegistration(parser.value(registerOption), true);
    if (parser.isSet(unregisterOption))
        return RunRegistration(parser.value(unregisterOption), false);
    bool numeric = false;
    const int timeoutSeconds = parser.value(timeoutOption).toInt(&numeric);
    if (!numeric || timeoutSeconds < 0 || timeoutSeconds > MaxTimeoutSeconds) {
        PrintLine(stderr, QStringLiteral("Not a number of seconds from 0 to %1: ").arg(MaxTimeoutSeconds) + parser.value(timeoutOption));
        return 2;
    }

    const TClassRegistry registry;
    const QString className = parser.value(classOption);
    const std::optional<GUID> clsid = registry.FindClass(className);
    const QString libraryFile = clsid ? registry.ServerLibrary(*clsid) : QString();
    if (libraryFile.isEmpty()) {
        PrintLine(stderr, QStringLiteral("Class not registered: ") + className);
        return 2;
    }
    TServerLibrary server;
    QString error;
    if (!server.Load(libraryFile, error)) {
        PrintLine(stderr, error);
        return 2;
    }

    THostWindow window(server);
    if (!window.CreateControl(*clsid, error)) {
        PrintLine(stderr, error);
        return 2;
    }
    THostRun run(window, parser.values(queryOption), parser.value(screenshotOption), timeoutSeconds);
    for (const QString &setting : parser.values(paramOption)) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0)
            run.Fail(QStringLiteral("Not Name=Value: ") + setting);
        else if (!window.SetProperty(setting.left(equals), setting.mid(equals + 1), error))
            run.Fail(error);
    }
    window.show();
    const int status = app.exec();
    return status ? status : run.Status();
}
