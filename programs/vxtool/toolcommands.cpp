#include "toolcommands.h"

#include <functional>

#include <QEventLoop>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>

#include "base/dialogs.h"
#include "base/vxerror.h"
#include "core/forminfo.h"
#include "core/formprinter.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "elements/elementclasses.h"

namespace ToolCommands {

namespace {

// Message boxes of the frame go to standard error; the tool never blocks.
class ToolDialogs
{
public:
    explicit ToolDialogs(QTextStream &err)
    {
        auto provider = std::make_unique<ScriptedDialogProvider>();
        m_provider = provider.get();
        m_provider->OnShown = [&err](const ScriptedDialogProvider::Shown &shown) { err << shown.text << Qt::endl; };
        m_previous = SetDialogProvider(std::move(provider));
    }
    ~ToolDialogs() { SetDialogProvider(std::move(m_previous)); }

    bool CannotReadShown() const { return m_provider->WasShown(QString::fromLatin1(TFormInfo::CannotReadMessage)); }

private:
    ScriptedDialogProvider *m_provider;
    std::unique_ptr<DialogProvider> m_previous;
};

// Lets the frame's end-of-load message run, as it would after the event that loaded the form.
void RunDeferredCalls()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

int FlagsForExtension(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("vxt")) return 15;
    if (ext == QLatin1String("vxf")) return 7;
    if (ext == QLatin1String("vxr")) return 6;
    if (ext == QLatin1String("xml")) return 14;
    if (ext == QLatin1String("txt")) return 30;
    return -1;
}

// Loads the one file named in Args as the viewer does and hands the frame to
// Report; the status tells how the load went.
int ReportOnForm(const QStringList &args, QTextStream &err, const std::function<void(TVxFrame &)> &report)
{
    if (args.size() != 1) {
        err << Usage();
        return UsageError;
    }
    ToolDialogs dialogs(err);
    TVxFrame frame;
    try {
        frame.LoadFromFile(args[0]);
        RunDeferredCalls();
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    report(frame);
    return dialogs.CannotReadShown() ? CannotRead : Success;
}

int Info(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return ReportOnForm(args, err, [&out](TVxFrame &frame) {
        for (const QString &line : frame.Info.Lines())
            out << line << '\n';
    });
}

int Values(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return ReportOnForm(args, err, [&out](TVxFrame &frame) {
        for (const TXMLLink *link : frame.Links()) {
            const QString name = link->Element()->objectName();
            out << name << '=' << frame.ControlValue(name) << '\n';
        }
    });
}

int Convert(QStringList args, QTextStream &err)
{
    const bool design = args.removeAll(QStringLiteral("--design")) > 0;
    if (args.size() < 2 || args.size() > 3) {
        err << Usage();
        return UsageError;
    }
    int flags = FlagsForExtension(args[1]);
    if (args.size() == 3) {
        bool ok = false;
        flags = args[2].toInt(&ok);
        if (!ok || flags < 0 || flags > 31) {
            err << "Invalid flags: " << args[2] << Qt::endl;
            return UsageError;
        }
    }
    if (flags < 0) {
        err << "No flags given and no known extension on " << args[1] << Qt::endl;
        return UsageError;
    }

    ToolDialogs dialogs(err);
    TVxFrame frame;
    frame.SetDesigning(design);
    try {
        frame.LoadFromFile(args[0]);
        RunDeferredCalls();
        // Converting what was only partly read would silently drop the rest.
        if (dialogs.CannotReadShown())
            return CannotRead;
        frame.SaveToFile(args[1], flags);
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    return Success;
}

int Print(QStringList args, QTextStream &err)
{
    const bool selection = args.removeAll(QStringLiteral("--selection")) > 0;
    if (args.size() != 2) {
        err << Usage();
        return UsageError;
    }
    ToolDialogs dialogs(err);
    TVxFrame frame;
    try {
        frame.LoadFromFile(args[0]);
        RunDeferredCalls();
        // A printout of what was only partly read would pass for the whole form.
        if (dialogs.CannotReadShown())
            return CannotRead;
        QPdfWriter writer(args[1]);
        TFormPrinter(frame).Print(writer, selection);
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    return Success;
}

} // namespace

QString Usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  vxtool info FILE\n"
        "      Print the form's information, one Name=Value line each.\n"
        "  vxtool values FILE\n"
        "      Print each element's value, one Name=Value line each, in stacking order.\n"
        "  vxtool convert [--design] IN OUT [FLAGS]\n"
        "      Load IN and save OUT with FLAGS (1 layout, 2 values, 4 information,\n"
        "      8 plain XML, 16 text list); by default from OUT's extension:\n"
        "      vxt 15, vxf 7, vxr 6, xml 14, txt 30. --design loads and saves as the\n"
        "      designer does.\n"
        "  vxtool print FILE OUT.pdf [--selection]\n"
        "      Print the form into a PDF as the Print button does: every page and the\n"
        "      information sheet, or with --selection only the first page.\n");
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty()) {
        err << Usage();
        return UsageError;
    }
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("info"))
        return Info(rest, out, err);
    if (command == QLatin1String("values"))
        return Values(rest, out, err);
    if (command == QLatin1String("convert"))
        return Convert(rest, err);
    if (command == QLatin1String("print"))
        return Print(rest, err);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << Usage();
        return Success;
    }
    err << "Unknown command: " << command << '\n' << Usage();
    return UsageError;
}

} // namespace ToolCommands
