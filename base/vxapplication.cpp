/*
 * Wraps Qt's event dispatch so that a std::exception thrown in any handler goes to a replaceable
 * handler or an error box instead of unwinding through Qt. It also maps Windows font names to
 * installed families when the application starts. The handler lives in one function-local static
 * that all the static members share.
 */
#include "base/vxapplication.h"

#include <QFont>

#include <utility>

#include "base/dialogs.h"
#include "base/vxerror.h"

namespace {

TVxApplication::TExceptionHandler &ExceptionHandler()
{
    static TVxApplication::TExceptionHandler handler;
    return handler;
}

} // namespace

TVxApplication::TVxApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    InstallFontSubstitutions();
}

bool TVxApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    }
    // Reached only after an exception was handled; the event is reported as not handled.
    return false;
}

void TVxApplication::HandleException(const std::exception &error)
{
    // The handler is copied before the call, so a handler that replaces itself does not destroy
    // the function it is running.
    if (const TExceptionHandler handler = ExceptionHandler())
        handler(error);
    else
        ShowException(error);
}

TVxApplication::TExceptionHandler TVxApplication::SetExceptionHandler(TExceptionHandler handler)
{
    return std::exchange(ExceptionHandler(), std::move(handler));
}

void TVxApplication::ShowException(const std::exception &error)
{
    Dialogs().MessageDlg(ExceptionMessage(error), TMsgDlgType::Error, mbOK);
}

QString TVxApplication::ExceptionMessage(const std::exception &error)
{
    // An EVxError supplies its QString message directly; any other exception is shown from what(),
    // read as UTF-8.
    const auto *vxError = dynamic_cast<const EVxError *>(&error);
    return vxError ? vxError->Message() : QString::fromUtf8(error.what());
}

void InstallFontSubstitutions()
{
    // Each common Windows sans face tries Liberation Sans first, then DejaVu Sans.
    const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    for (const char *name : { "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma", "Verdana", "Segoe UI",
                              "MS Shell Dlg", "MS Shell Dlg 2" })
        QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), { QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
}
