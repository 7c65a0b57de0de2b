/*
 * Command-line entry of the code wizard. It checks the arguments and the form's extension, and it
 * will not overwrite a file it did not write itself. It then loads the form, gathers its fields
 * and writes the generated Python program atomically, marked executable. Each failure maps to one
 * exit status, and on success only the path written goes to out.
 */
#include "codewizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/vxerror.h"
#include "core/vxframe.h"
#include "formfields.h"
#include "pythonprogram.h"
#include "replyform.h"

namespace CodeWizard {

namespace {

enum ExitStatus { Written = 0, UsageError = 1, LoadSaveError = 2, CannotRead = 3 };

const char *const Usage = "Usage: vxcodewiz FORM [OUT.py]\n"
                          "  Writes a Python 3 program that turns the replies of FORM (.vxf or .vxt)\n"
                          "  into CSV rows as \"vxtool export --csv\" does. OUT.py defaults to the\n"
                          "  form's name with the extension .py; a file there that vxcodewiz did not\n"
                          "  write is left alone.\n";

// Same folder and name as the form, with only the last suffix replaced: "a/b.form.vxf" gives
// "a/b.form.py".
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
    // An existing file that cannot be read is kept, because its origin cannot be checked.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first line is skipped, so the marker counts only at the start of the second line. An
    // empty or one-line file is therefore never replaced.
    file.readLine();
    return file.readLine().startsWith(MadeByMarker);
}

void WriteProgram(const QString &fileName, const QString &program)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // earlier program in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(program.toUtf8()) < 0 || !file.commit())
        throw EVxError(QStringLiteral("Cannot write \"%1\". %2").arg(fileName, file.errorString()));
    // Execute bits are added to whatever permissions the new file has, so the program can be run
    // directly.
    QFile::setPermissions(
        fileName, QFile::permissions(fileName) | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

} // namespace

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // A first argument starting with a dash, such as --help, is answered with the usage text.
    if (arguments.isEmpty() || arguments.size() > 2 || arguments[0].startsWith(QLatin1Char('-'))) {
        err << Usage;
        return UsageError;
    }
    const QString form = arguments[0];
    const QString suffix = QFileInfo(form).suffix().toLower();
    // The lowered suffix is compared, so "Form.VXF" is accepted too.
    if (suffix != QLatin1String("vxf") && suffix != QLatin1String("~vxf") && suffix != QLatin1String("vxt")) {
        err << "Not a form or template (.vxf, .~vxf or .vxt): " << form << Qt::endl;
        return UsageError;
    }
    const QString output = arguments.size() == 2 ? arguments[1] : DefaultOutput(form);
    // Checked before loading, so a refused output costs no form load.
    if (!MayReplace(output)) {
        err << "Not replaced: " << output << " was not written by vxcodewiz." << Qt::endl;
        return UsageError;
    }

    TVxFrame frame;
    try {
        // The program is for the form as distributed: the ID its file holds.
        const QString fileId = LoadDistributedForm(frame, form, err);
        const TFormFields fields = TFormFields::FromFrame(frame, fileId);
        WriteProgram(output, PythonProgram(fields, QFileInfo(output).fileName()));
    } catch (const EPartlyRead &) {
        return CannotRead;
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    // Only the output path goes to out, so a caller can read it from there.
    out << output << Qt::endl;
    return Written;
}

} // namespace CodeWizard
