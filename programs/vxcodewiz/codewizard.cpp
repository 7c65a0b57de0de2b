#include "codewizard.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "base/dialogs.h"
#include "base/vxerror.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "formfields.h"
#include "pythonprogram.h"
#include "xml/xmldocument.h"

namespace CodeWizard {

namespace {

enum ExitStatus { Written = 0, UsageError = 1, LoadSaveError = 2, CannotRead = 3 };

const char *const Usage = "Usage: vxcodewiz FORM [OUT.py]\n"
                          "  Writes a Python 3 program that turns the replies of FORM (.vxf or .vxt)\n"
                          "  into CSV rows as \"vxtool export --csv\" does. OUT.py defaults to the\n"
                          "  form's name with the extension .py; a file there that vxcodewiz did not\n"
                          "  write is left alone.\n";

// The frame's message boxes go to standard error; nothing blocks.
class StderrDialogs
{
public:
    explicit StderrDialogs(QTextStream &err)
    {
        auto provider = std::make_unique<ScriptedDialogProvider>();
        m_provider = provider.get();
        m_provider->OnShown = [&err](const ScriptedDialogProvider::Shown &shown) { err << shown.text << Qt::endl; };
        m_previous = SetDialogProvider(std::move(provider));
    }
    ~StderrDialogs() { SetDialogProvider(std::move(m_previous)); }

    bool CannotReadShown() const { return m_provider->WasShown(QString::fromLatin1(TFormInfo::CannotReadMessage)); }

private:
    ScriptedDialogProvider *m_provider;
    std::unique_ptr<DialogProvider> m_previous;
};

// Lets the frame's end-of-load message run, as after the event that loaded it.
void RunDeferredCalls()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

QString DefaultOutput(const QString &form)
{
    const QFileInfo info(form);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".py"));
}

// A file the wizard wrote before may be replaced; anything else is the user's.
bool MayReplace(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.readLine();
    return file.readLine().startsWith(MadeByMarker);
}

void WriteProgram(const QString &fileName, const QString &program)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(program.toUtf8()) < 0 || !file.commit())
        throw EVxError(QStringLiteral("Cannot write \"%1\". %2").arg(fileName, file.errorString()));
    QFile::setPermissions(
        fileName, QFile::permissions(fileName) | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

} // namespace

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty() || arguments.size() > 2 || arguments[0].startsWith(QLatin1Char('-'))) {
        err << Usage;
        return UsageError;
    }
    const QString form = arguments[0];
    const QString suffix = QFileInfo(form).suffix().toLower();
    if (suffix != QLatin1String("vxf") && suffix != QLatin1String("~vxf") && suffix != QLatin1String("vxt")) {
        err << "Not a form or template (.vxf, .~vxf or .vxt): " << form << Qt::endl;
        return UsageError;
    }
    const QString output = arguments.size() == 2 ? arguments[1] : DefaultOutput(form);
    if (!MayReplace(output)) {
        err << "Not replaced: " << output << " was not written by vxcodewiz." << Qt::endl;
        return UsageError;
    }

    StderrDialogs dialogs(err);
    TVxFrame frame;
    QString fileId;
    // Outside the designer the frame gives a form without an ID one of its
    // own; the program is for the form as distributed.
    frame.OnReadXml = [&fileId](TVxFrame *, TXmlDocument &document) {
        fileId = document.Root().Find("Information").Find("ID").Text();
    };
    try {
        frame.LoadFromFile(form);
        RunDeferredCalls();
        if (dialogs.CannotReadShown())
            return CannotRead;
        const TFormFields fields = TFormFields::FromFrame(frame, fileId);
        WriteProgram(output, PythonProgram(fields, QFileInfo(output).fileName()));
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    out << output << Qt::endl;
    return Written;
}

} // namespace CodeWizard
