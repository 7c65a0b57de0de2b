#include "base/vxapplication.h"

#include <QFont>

#include "base/dialogs.h"
#include "base/vxerror.h"

TVxApplication::TVxApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    InstallFontSubstitutions();
}

bool TVxApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return false;
}

void TVxApplication::ShowException(const std::exception &error)
{
    const auto *vxError = dynamic_cast<const EVxError *>(&error);
    const QString text = vxError ? vxError->Message() : QString::fromUtf8(error.what());
    Dialogs().MessageDlg(text, TMsgDlgType::Error, mbOK);
}

void InstallFontSubstitutions()
{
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
