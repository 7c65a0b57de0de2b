/*
 * Implements the command-line tool. Run hands the arguments to Dispatch, which picks a command by
 * its first word and passes it the rest, and turns any exception that escapes into a message on
 * Err and an exit status. Form commands load the file into a TVxFrame with unattended dialogs
 * writing to Err, run the load's deferred calls, then ask whether the cannot-read message was
 * shown. Info and values given a single file that is not a form read it as a reply document
 * instead, and export is handed to ReplyExport.
 */
#include "toolcommands.h"

#include <functional>
#include <new>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QWidget>

#include "base/vxerror.h"
#include "core/formchecker.h"
#include "core/forminfo.h"
#include "core/formprinter.h"
#include "core/unattended.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "elements/elementclasses.h"
#include "replyexport.h"
#include "replyfile.h"
#include "xml/xmldocument.h"

namespace ToolCommands {

namespace {

// A command line the tool cannot act on.
class EUsage : public EVxError
{
public:
    using EVxError::EVxError;
};

void ExpectForm(const QString &fileName)
{
    // This is called before each command's own try block, so its EUsage reaches Run and ends as
    // UsageError rather than LoadSaveError.
    if (!IsFormFileName(fileName))
        throw EUsage(QStringLiteral("Not a form or template (.vxf, .~vxf or .vxt): %1").arg(fileName));
}

// A reply file as its document: Information and Reply, no layout. False when
// a compressed one does not inflate.
bool ReadReplyFile(const QString &fileName, TXmlDocument &document)
{
    // Only the three reply kinds pass. Any other kind, Unknown included, ends in EUsage and so in
    // exit status 1 through Run.
    const TFileKind kind = KindOf(fileName);
    if (kind != TFileKind::CompressedReply && kind != TFileKind::XmlReply && kind != TFileKind::TextReply)
        throw EUsage(
            QStringLiteral("Not a form or reply file (.vxf, .~vxf, .vxt, .vxr, .xml or .txt): %1").arg(fileName));
    try {
        ReadDeliveredFile(fileName, document);
    } catch (const EDamagedFile &) {
        return false;
    }
    return true;
}

// What an element's Reply node holds, as one text: the edited text (a
// memo's lines one a line), the check mark, the attached file's name or the
// validated value; a grid's rows one a line, cells separated by tabs.
QString ReplyValue(const TXmlNode &node)
{
    // The first of these children that is present wins, in this order. CR LF line breaks become
    // LF, so a memo prints one line per line.
    for (const char *name : { "Text", "Checked", "FileName", "Value" })
        if (const TXmlNode value = node.Find(name))
            return value.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Otherwise the node is read as a grid: rows ["a", "b"] and ["c"] give "a", a tab, "b", a
    // newline, then "c". With no rows the result is empty.
    QStringList rows;
    for (const QStringList &cells : ReplyExport::GridRows(node))
        rows.append(cells.join(QLatin1Char('\t')));
    return rows.join(QLatin1Char('\n'));
}

// The Reply block the frame's elements write now.
void WriteReply(TVxFrame &frame, TXmlDocument &document)
{
    // The frame saves into memory, values only and as plain XML, and the document parses that
    // back. The values are therefore read from the saved Reply block rather than from the elements
    // themselves.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frame.SaveToStream(buffer, ffValues | ffPlain);
    document.Parse(buffer.data());
}

int FlagsForExtension(const QString &fileName)
{
    // The defaults are sums of the flags Usage lists (1 layout, 2 values, 4 information, 8 plain
    // XML, 16 text list): vxt 15 = 1+2+4+8, vxf 7 = 1+2+4, vxr 6 = 2+4, xml 14 = 2+4+8, txt 30 =
    // 2+4+8+16. Any other suffix, ".~vxf" included, gives -1, so Convert then needs explicit
    // flags.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("vxt"))
        return 15;
    if (ext == QLatin1String("vxf"))
        return 7;
    if (ext == QLatin1String("vxr"))
        return 6;
    if (ext == QLatin1String("xml"))
        return 14;
    if (ext == QLatin1String("txt"))
        return 30;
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
    ExpectForm(args[0]);
    TUnattendedDialogs dialogs(&err);
    TVxFrame frame;
    try {
        frame.LoadFromFile(args[0]);
        RunDeferredCalls();
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    }
    // Report runs even when the cannot-read message was shown, so its output covers what was read,
    // and only the status tells that the form was partly read.
    report(frame);
    return dialogs.CannotReadShown() ? CannotRead : Success;
}

// Hands the document of the one reply file named in Args to Report.
int ReportOnReply(const QStringList &args, QTextStream &err, const std::function<void(const TXmlNode &root)> &report)
{
    // Info and Values call this only when Args holds exactly one name. A damaged compressed reply
    // prints the cannot-read message and gives CannotRead, as a partly read form does.
    TXmlDocument document;
    if (!ReadReplyFile(args[0], document)) {
        err << TFormInfo::CannotReadMessage << Qt::endl;
        return CannotRead;
    }
    report(document.Root());
    return Success;
}

int Info(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // One argument that is not a form name is read as a reply, printing one line per child of its
    // Information node. Anything else, wrong argument counts included, goes to ReportOnForm, which
    // prints the usage for those.
    if (args.size() == 1 && !IsFormFileName(args[0]))
        return ReportOnReply(args, err, [&out](const TXmlNode &root) {
            for (const TXmlNode &line : root.Find("Information").Children())
                out << line.Name() << '=' << line.Text() << '\n';
        });
    return ReportOnForm(args, err, [&out](TVxFrame &frame) {
        for (const QString &line : frame.Info.Lines())
            out << line << '\n';
    });
}

int Values(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() == 1 && !IsFormFileName(args[0]))
        return ReportOnReply(args, err, [&out](const TXmlNode &root) {
            for (const TXmlNode &element : root.Find("Reply").Children())
                out << element.Name() << '=' << ReplyValue(element) << '\n';
        });
    // For a form, the values are those the frame would save now, looked up by each link's element
    // name in the order of frame.Links().
    return ReportOnForm(args, err, [&out](TVxFrame &frame) {
        TXmlDocument reply;
        WriteReply(frame, reply);
        const TXmlNode values = reply.Root().Find("Reply");
        for (const TXMLLink *link : frame.Links()) {
            const QString name = link->Element()->objectName();
            out << name << '=' << ReplyValue(values.Find(name)) << '\n';
        }
    });
}

int Convert(QStringList args, QTextStream &err)
{
    // --design is removed wherever it stands, so it may come before, between or after the file
    // names.
    const bool design = args.removeAll(QStringLiteral("--design")) > 0;
    if (args.size() < 2 || args.size() > 3) {
        err << Usage();
        return UsageError;
    }
    // An explicit third argument replaces the default from OUT's extension. "convert a.vxf b.dat
    // 6" works even though ".dat" gives -1, while "convert a.vxf b.dat" fails below.
    int flags = FlagsForExtension(args[1]);
    if (args.size() == 3) {
        bool ok = false;
        flags = args[2].toInt(&ok);
        // Any value from 0 to 31 is accepted, which covers every combination of the five flags.
        if (!ok || flags < 0 || flags > 31) {
            err << "Invalid flags: " << args[2] << Qt::endl;
            return UsageError;
        }
    }
    if (flags < 0) {
        err << "No flags given and no known extension on " << args[1] << Qt::endl;
        return UsageError;
    }
    ExpectForm(args[0]);

    TUnattendedDialogs dialogs(&err);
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
    // --selection may stand anywhere. With it only the first page is printed; without it every
    // page and the information sheet are.
    const bool selection = args.removeAll(QStringLiteral("--selection")) > 0;
    if (args.size() != 2) {
        err << Usage();
        return UsageError;
    }
    ExpectForm(args[0]);
    TUnattendedDialogs dialogs(&err);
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

// The checker's findings, one line each; status 1 when there are any.
int Check(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << Usage();
        return UsageError;
    }
    ExpectForm(args[0]);
    TUnattendedDialogs dialogs(&err);
    TVxFrame frame;
    // As the designer holds the form: no start-up message, no ID drawn.
    frame.SetDesigning(true);
    // The load fills in defaults the file may lack; the check is of the form
    // as it is written.
    QString postToMethod;
    // The frame refuses names that differ only in case: they are looked for
    // before it builds the form.
    QList<TFormFinding> findings;
    frame.OnReadXml = [&postToMethod, &findings](TVxFrame *, TXmlDocument &document) {
        postToMethod = document.Root().Find("Information").Find("PostToMethod").Text();
        findings = CheckElementNames(document);
    };
    try {
        frame.LoadFromFile(args[0]);
        RunDeferredCalls();
        // A partly read form returns CannotRead before any finding is printed, the name findings
        // included.
        if (dialogs.CannotReadShown())
            return CannotRead;
        frame.Info.SetValue(QStringLiteral("PostToMethod"), postToMethod);
        findings += CheckForm(frame);
    } catch (const EVxError &error) {
        // A load that throws after the name check found faults still prints those findings and
        // gives FoundFaults. Only with no findings is the load error reported, as LoadSaveError.
        if (findings.isEmpty()) {
            err << error.Message() << Qt::endl;
            return LoadSaveError;
        }
    }
    for (const TFormFinding &finding : findings) {
        // Example: page "Page1", element "VxEdit1" and reason R print as: Page "Page1", VxEdit1:
        // R. An empty page prints "Form" instead, and an empty element drops the ", VxEdit1" part.
        out << (finding.page.isEmpty() ? QStringLiteral("Form") : QStringLiteral("Page \"%1\"").arg(finding.page));
        if (!finding.element.isEmpty())
            out << ", " << finding.element;
        out << ": " << finding.reason << '\n';
    }
    return findings.isEmpty() ? Success : FoundFaults;
}

} // namespace

QString Usage()
{
    return QStringLiteral("Usage:\n"
                          "  vxtool info FILE\n"
                          "      Print the information of a form or reply file, one Name=Value line each.\n"
                          "  vxtool values FILE\n"
                          "      Print each element's reply value, one Name=Value line each, in stacking\n"
                          "      order; a memo's further lines and a grid's further rows (cells separated\n"
                          "      by tabs) follow on lines of their own. FILE is a form, a template or a\n"
                          "      reply file (.vxr, .xml, .txt), which lists the elements with values.\n"
                          "  vxtool convert [--design] IN OUT [FLAGS]\n"
                          "      Load the form or template IN and save OUT with FLAGS (1 layout, 2 values,\n"
                          "      4 information, 8 plain XML, 16 text list); by default from OUT's\n"
                          "      extension: vxt 15, vxf 7, vxr 6, xml 14, txt 30. --design loads and\n"
                          "      saves as the designer does.\n"
                          "  vxtool print FILE OUT.pdf [--selection]\n"
                          "      Print the form into a PDF as the Print button does: every page and the\n"
                          "      information sheet, or with --selection only the first page.\n"
                          "  vxtool check FILE\n"
                          "      Check a form or template for faults the viewer would trip over, one\n"
                          "      line each with the page, the element and the reason; status 1 when\n"
                          "      there are any.\n"
                          "  vxtool export [--csv | --json] [--bom] [--form FORM] [-o OUT] REPLY...\n"
                          "      One CSV row (or JSON object) per delivered file (.vxf, .vxr, .xml, .txt):\n"
                          "      the file, the form's Title and ID, its LastSaved, LastMailed and\n"
                          "      LastFTPSend stamps, then one column per element with a value, in the\n"
                          "      order the files list them. --form names the form the replies were made\n"
                          "      from: its elements are then the columns in page and tab order, and a\n"
                          "      reply of another form is skipped. --bom starts the UTF-8 text with a\n"
                          "      byte-order mark for spreadsheets. A file that cannot be read is named\n"
                          "      on standard error and skipped (status 1).\n");
}

// Commands are matched exactly and case-sensitively on the first argument, and the rest go to the
// command unchanged. Help goes to Out with status 0; an unknown command goes to Err followed by
// the usage.
static int Dispatch(const QStringList &arguments, QTextStream &out, QTextStream &err)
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
    if (command == QLatin1String("check"))
        return Check(rest, out, err);
    if (command == QLatin1String("export"))
        return ReplyExport::Run(rest, out, err);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << Usage();
        return Success;
    }
    err << "Unknown command: " << command << '\n' << Usage();
    return UsageError;
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Whatever a command meets ends in a message and a status, never an abort.
    try {
        // EUsage is caught before EVxError because it derives from it; in the other order every
        // usage error would end as LoadSaveError. For the same reason bad_alloc is caught before
        // std::exception.
        return Dispatch(arguments, out, err);
    } catch (const EUsage &usage) {
        err << usage.Message() << Qt::endl;
        return UsageError;
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return LoadSaveError;
    } catch (const std::bad_alloc &) {
        err << "Not enough memory for this file." << Qt::endl;
        return LoadSaveError;
    } catch (const std::exception &error) {
        err << "Error: " << error.what() << Qt::endl;
        return LoadSaveError;
    }
}

} // namespace ToolCommands
