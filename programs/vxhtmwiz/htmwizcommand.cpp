#include "htmwizcommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include "base/dialogs.h"
#include "base/vxerror.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "htmlpage.h"
#include "xml/xmldocument.h"

namespace HtmlWizard {

namespace {

// The frame's message boxes are answered without blocking; the wizard only
// needs to know whether the form was read whole.
class QuietDialogs
{
public:
    QuietDialogs()
    {
        auto provider = std::make_unique<ScriptedDialogProvider>();
        m_provider = provider.get();
        m_previous = SetDialogProvider(std::move(provider));
    }
    ~QuietDialogs() { SetDialogProvider(std::move(m_previous)); }

    bool CannotReadShown() const { return m_provider->WasShown(QString::fromLatin1(TFormInfo::CannotReadMessage)); }

private:
    ScriptedDialogProvider *m_provider;
    std::unique_ptr<DialogProvider> m_previous;
};

void RunDeferredCalls()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

bool IsForm(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("vxf") || ext == QLatin1String("~vxf") || ext == QLatin1String("vxt");
}

QString DefaultOutput(const QString &form)
{
    const QFileInfo info(form);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".html"));
}

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EVxError(QStringLiteral("Cannot write \"%1\". %2").arg(fileName, file.errorString()));
}

} // namespace

QString Usage()
{
    return QStringLiteral("Usage: vxhtmwiz FORM.vxf [OUT.html]\n"
                          "  Writes the form (or template, .vxt) as one web page that can be filled in\n"
                          "  any browser and saves the reply as the suite's XML reply. The page goes\n"
                          "  beside the form under its name with \".html\" unless OUT is given.\n");
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty() || arguments.size() > 2) {
        err << Usage();
        return Failed;
    }
    const QString form = arguments[0];
    if (!IsForm(form)) {
        err << "Not a form or template (.vxf, .~vxf or .vxt): " << form << Qt::endl;
        return Failed;
    }
    const QString output = arguments.size() == 2 ? arguments[1] : DefaultOutput(form);
    if (QFileInfo(output).canonicalFilePath() == QFileInfo(form).canonicalFilePath()) {
        err << "The page would replace the form itself: " << output << Qt::endl;
        return Failed;
    }

    QuietDialogs dialogs;
    TVxFrame frame;
    bool newId = false;
    frame.OnReadXml = [&newId](TVxFrame *, TXmlDocument &document) {
        newId = document.Root().Find("Information").Find("ID").Text().trimmed().isEmpty();
    };
    try {
        frame.LoadFromFile(form);
        RunDeferredCalls();
        // A page of what was only partly read would pass for the whole form.
        if (dialogs.CannotReadShown()) {
            err << TFormInfo::CannotReadMessage << Qt::endl;
            return Failed;
        }
        WriteFile(output, THtmlPageWriter(frame, newId).Page());
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return Failed;
    }
    out << QFileInfo(output).absoluteFilePath() << Qt::endl;
    return Success;
}

} // namespace HtmlWizard
