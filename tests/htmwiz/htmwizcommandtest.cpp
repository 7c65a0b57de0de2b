/*
 * Tests the HTML wizard end to end by running HtmlWizard::Run on template files written into
 * temporary directories, then reading back the page it writes. RunWizard captures the status and
 * both text streams. OnePageTemplate and the inline Lines calls supply the form XML. Each test
 * then inspects the page with regular expressions: the exit status and messages for refused input,
 * the embedded JSON model for validation targets, the SVG hatch patterns compared with the hatch
 * lines found in the pixels of the viewer's own widget, and the help button's picture and text
 * colour.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include "controls/controlbitmaps.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "htmwizcommand.h"
#include "support/testsupport.h"

namespace {

// Outcome of one wizard run: the status it returned plus everything it wrote to its output and
// error streams.
struct TRun
{
    int status;
    QString out;
    QString err;
};

TRun RunWizard(const QStringList &arguments)
{
    // The 0 is only a starting value; Run's return always replaces it.
    TRun run{ 0, {}, {} };
    // Both streams write into run's own strings, so the caller inspects plain text and never
    // touches the streams.
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = HtmlWizard::Run(arguments, out, err);
    return run;
}

QByteArray OnePageTemplate(const QByteArray &caption)
{
    // A label above an edit on a single page. The caption is pasted in raw, so callers can pass
    // entity text or placeholder-like tokens and see whether the wizard keeps them as text.
    return Lines({ R"(<?xml version="1.0" encoding="windows-1252"?>)", R"(<VxForm Version="1.0">)",
                   R"(  <GUI Width="300" Height="200"><Pages><Page1 Caption="One">)",
                   R"(    <Title1 Class="TVxLabel" Left="4" Top="4" Width="200" Height="16">)",
                   "      <Caption>" + caption + "</Caption>", "    </Title1>",
                   R"(    <Name1 Class="TVxEdit" Left="4" Top="30" Width="120" Height="21"/>)",
                   "  </Page1></Pages></GUI>", "</VxForm>" });
}

// The line directions of a hatch: "-" across, "|" down, "\\" falling, "/" rising.
using TDirections = QSet<QChar>;

// The directions in which Image has a whole line in Colour, inside a margin.
TDirections HatchOf(const QImage &image, QRgb colour)
{
    const struct
    {
        QChar direction;
        int (*line)(int x, int y);
    } families[] = {
        { u'-', [](int, int y) { return y; } },
        { u'|', [](int x, int) { return x; } },
        { u'\\', [](int x, int y) { return x - y + 800; } },
        { u'/', [](int x, int y) { return x + y; } },
    };
    TDirections found;
    // A direction counts as found when, for some residue 0..7, every pixel of that residue inside
    // a 3-pixel border has the colour. One unbroken line is enough; gaps in the others do not
    // matter.
    for (const auto &family : families)
        for (int r = 0; r < 8; ++r) {
            bool whole = true;
            for (int y = 3; y < image.height() - 3 && whole; ++y)
                for (int x = 3; x < image.width() - 3 && whole; ++x)
                    if (family.line(x, y) % 8 == r)
                        whole = (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
            if (whole)
                found.insert(family.direction);
        }
    return found;
}

// The directions of the lines of an SVG pattern path ("M0 4H8M4 0V8").
TDirections HatchOf(const QString &path)
{
    TDirections found;
    // Matches one move "M x y" followed by a horizontal run to x 8, a vertical run to y 8, or a
    // line to (8, y2). For example, "M0 4H8M4 0V8" yields '-' and '|'.
    static const QRegularExpression segment(QStringLiteral(R"(M(\d) (\d)(H8|V8|L8 (\d)))"));
    for (const QRegularExpressionMatch &m : segment.globalMatch(path)) {
        if (m.captured(3) == QLatin1String("H8"))
            found.insert(u'-');
        else if (m.captured(3) == QLatin1String("V8"))
            found.insert(u'|');
        else
            found.insert(m.captured(2).toInt() < m.captured(4).toInt() ? u'\\' : u'/');
    }
    return found;
}

} // namespace

// Whatever stops the page, the user is told why, the status is 2 and no page
// (not even an empty one) is left behind.
TEST(HtmlWizard, RefusesWhatItCannotReadAndWritesNothing)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.vxf"));
    WriteFileBytes(damaged, "not a zlib stream at all");
    const QString newer = dir.filePath(QStringLiteral("newer.vxt"));
    // The same one-page template with only its version raised is expected to be refused with the
    // same message as a damaged file.
    WriteFileBytes(newer, QByteArray(OnePageTemplate("x")).replace(R"(Version="1.0")", R"(Version="2.0")"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    WriteFileBytes(text, "hello");
    const QString broken = dir.filePath(QStringLiteral("broken.vxt"));
    // XML whose elements are never closed.
    WriteFileBytes(broken, "<VxForm Version=\"1.0\"><GUI>");

    // An empty message only demands some error text, because every string contains the null
    // string.
    const struct
    {
        const char *what;
        QStringList arguments;
        QString message;
    } cases[] = {
        { "damaged form", { damaged }, QString::fromLatin1(TFormInfo::CannotReadMessage) },
        { "newer version", { newer }, QString::fromLatin1(TFormInfo::CannotReadMessage) },
        { "not a form", { text }, QStringLiteral("Not a form or template") },
        { "malformed XML", { broken }, QString() },
        { "missing file", { dir.filePath(QStringLiteral("missing.vxf")) }, QString() },
        { "no arguments", {}, QStringLiteral("Usage") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TRun run = RunWizard(c.arguments);
        EXPECT_EQ(run.status, HtmlWizard::Failed);
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Checked once after all runs, so no case may have left an .html file, empty or not, in the
    // directory.
    EXPECT_EQ(QDir(dir.path()).entryList({ QStringLiteral("*.html") }), QStringList());
}

// The page goes beside the form by default, or where the user says; its path
// is printed. The form's own text never turns into the page's parts, even
// when it looks like one of their placeholders.
TEST(HtmlWizard, WritesThePageBesideTheFormWithTheFormsTextAsText)
{
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("plain.vxt"));
    // The caption holds a placeholder-like token and escaped entities. Further down, the page must
    // keep them exactly as written and have just one script element, which shows the token was not
    // expanded.
    WriteFileBytes(form, OnePageTemplate("@SCRIPT@ &lt;b&gt;&amp;"));

    const TRun run = RunWizard({ form });
    ASSERT_EQ(run.status, HtmlWizard::Success) << run.err.toStdString();
    const QString page = dir.filePath(QStringLiteral("plain.html"));
    // The only output is the page path, named after the form with .html in the same directory.
    EXPECT_EQ(run.out.trimmed(), page);
    const QByteArray html = ReadFileBytes(page);
    EXPECT_TRUE(html.contains("@SCRIPT@ &lt;b&gt;&amp;"));
    EXPECT_EQ(html.count("<script>"), 1);
    EXPECT_TRUE(html.contains(R"(name="Name1")"));
    EXPECT_TRUE(html.contains(R"(aria-labelledby="vx-Title1")")) << "the edit is named by the label above it";
    EXPECT_FALSE(html.contains("http://")) << "the page fetches nothing";
    EXPECT_FALSE(html.contains("https://"));

    const QString chosen = dir.filePath(QStringLiteral("elsewhere.html"));
    // A second argument chooses where the page is written.
    ASSERT_EQ(RunWizard({ form, chosen }).status, HtmlWizard::Success);
    EXPECT_TRUE(QFile::exists(chosen));

    // Never over the form itself.
    const TRun over = RunWizard({ form, form });
    EXPECT_EQ(over.status, HtmlWizard::Failed);
    EXPECT_EQ(ReadFileBytes(form), OnePageTemplate("@SCRIPT@ &lt;b&gt;&amp;"));
}

// A validation element checks the element of its own page that it names,
// whatever the case of the name, and nothing on another page.
TEST(HtmlWizard, ValidationElementsCheckTheElementTheyNameOnTheirPage)
{
    const auto edit = [](const QByteArray &name, int top) {
        return "<" + name + R"( Class="TVxEdit" Left="4" Top=")" + QByteArray::number(top)
            + R"(" Width="120" Height="21"/>)";
    };
    const auto check = [](const QByteArray &name, const QByteArray &target, int top) {
        return "<" + name + R"( Class="TVxTextValidate" Left="130" Top=")" + QByteArray::number(top)
            + R"(" Width="21" Height="21"><MyControl>)" + target + "</MyControl></" + name + ">";
    };
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("checks.vxt"));
    // CheckCase names NAME1, which differs from Name1 only in case. CheckOther names an edit that
    // exists only on page two. CheckNothing names no element at all.
    WriteFileBytes(
        form,
        Lines({ R"(<?xml version="1.0" encoding="windows-1252"?>)", R"(<VxForm Version="1.0">)",
                R"(<GUI Width="300" Height="200"><Pages><Page1 Caption="One">)", edit("Name1", 4),
                check("CheckCase", "NAME1", 4), check("CheckOther", "Other1", 60), check("CheckNothing", "Missing", 90),
                R"(</Page1><Page2 Caption="Two">)", edit("Other1", 4), "</Page2></Pages></GUI>", "</VxForm>" }));
    ASSERT_EQ(RunWizard({ form }).status, HtmlWizard::Success);

    const QString html = QString::fromUtf8(ReadFileBytes(dir.filePath(QStringLiteral("checks.html"))));
    // The model is JSON inside a script element. The lazy match stops at the first closing tag,
    // which works because the writer never emits a raw "</" inside it.
    const QRegularExpressionMatch model =
        QRegularExpression(QStringLiteral(R"(<script type="application/json" id="vx-model">(.*?)</script>)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(html);
    ASSERT_TRUE(model.hasMatch());
    QMap<QString, QString> targets;
    // Undoes the writer's escaping of "</" before Qt parses the model.
    const QJsonArray elements =
        QJsonDocument::fromJson(model.captured(1).replace(QLatin1String("<\\/"), QLatin1String("</")).toUtf8())
            .object()
            .value(QStringLiteral("elements"))
            .toArray();
    // Only elements that carry a target key are collected, so the edits themselves are left out.
    for (const QJsonValue &element : elements)
        if (element.toObject().contains(QStringLiteral("target")))
            targets.insert(element[QStringLiteral("name")].toString(), element[QStringLiteral("target")].toString());
    // The case-insensitive match resolves to the edit's own spelling, Name1. The target on another
    // page and the missing target both come out empty.
    const QMap<QString, QString> expected{ { QStringLiteral("CheckCase"), QStringLiteral("Name1") },
                                           { QStringLiteral("CheckOther"), QString() },
                                           { QStringLiteral("CheckNothing"), QString() } };
    EXPECT_EQ(targets, expected);
}

// Each hatched fill of a shape runs its lines the way the viewer draws them.
TEST(HtmlWizard, HatchedShapesRunTheirLinesAsTheViewerDraws)
{
    QList<QByteArray> lines{ R"(<?xml version="1.0" encoding="windows-1252"?>)", R"(<VxForm Version="1.0">)",
                             R"(<GUI Width="400" Height="100"><Pages><Page1 Caption="One" Color="$00FFFFFF">)" };
    // Fills 2 to 7, one 40-pixel shape each, placed 50 pixels apart so none overlap.
    for (int fill = 2; fill <= 7; ++fill)
        lines << "<Hatch" + QByteArray::number(fill) + R"( Class="TVxShape" Left=")" + QByteArray::number(fill * 50)
                + R"(" Top="4" Width="40" Height="40"><Shape>2</Shape><ShapeStyle>)" + QByteArray::number(fill)
                + "</ShapeStyle><ShapeColor>$000000FF</ShapeColor><FrameStyle>5</FrameStyle></Hatch"
                + QByteArray::number(fill) + ">";
    lines << "</Page1></Pages></GUI>"
          << "</VxForm>";
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("hatches.vxt"));
    WriteFileBytes(form, lines.join("\r\n"));
    ASSERT_EQ(RunWizard({ form }).status, HtmlWizard::Success);
    const QString html = QString::fromUtf8(ReadFileBytes(dir.filePath(QStringLiteral("hatches.html"))));

    // The same template loaded into the viewer's frame gives the reference drawing.
    TVxFrame frame;
    frame.LoadFromFile(form);
    for (int fill = 2; fill <= 7; ++fill) {
        const QString name = QStringLiteral("Hatch%1").arg(fill);
        SCOPED_TRACE(name.toStdString());
        auto *shape = frame.findChild<QWidget *>(name);
        ASSERT_NE(shape, nullptr);
        // ShapeColor $000000FF is looked for as pure red, qRgb(255, 0, 0).
        const TDirections viewer = HatchOf(shape->grab().toImage(), qRgb(255, 0, 0));
        const QRegularExpressionMatch pattern =
            QRegularExpression(QStringLiteral(R"re(<pattern id="vx-hatch-%1"[^>]*><path d="([^"]*)")re").arg(name))
                .match(html);
        ASSERT_TRUE(pattern.hasMatch());
        // A non-empty set from the viewer keeps this from passing by comparing two empty sets.
        EXPECT_FALSE(viewer.isEmpty());
        EXPECT_EQ(HatchOf(pattern.captured(1)), viewer);
    }
}

// A help button shows the viewer's information picture, and its colour is
// that of the help text it opens, as in the viewer.
TEST(HtmlWizard, HelpButtonsShowTheViewersPictureAndColourTheirText)
{
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("help.vxt"));
    WriteFileBytes(
        form,
        Lines({ R"(<?xml version="1.0" encoding="windows-1252"?>)", R"(<VxForm Version="1.0">)",
                R"(<GUI Width="300" Height="200"><Pages><Page1 Caption="One">)",
                R"(<Help1 Class="TVxHelpButton" Left="4" Top="4" Width="21" Height="21">)",
                "<Color>$0000FFFF</Color><Text>Read me</Text></Help1>", "</Page1></Pages></GUI>", "</VxForm>" }));
    ASSERT_EQ(RunWizard({ form }).status, HtmlWizard::Success);
    const QString html = QString::fromUtf8(ReadFileBytes(dir.filePath(QStringLiteral("help.html"))));

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // The expected picture is encoded as PNG and then base64. The button must contain those exact
    // bytes, so the wizard has to encode the bitmap the same way.
    TransparentBitmap(ControlBitmap(QStringLiteral("INFORMATION"))).save(&png, "PNG");
    const QRegularExpressionMatch button =
        QRegularExpression(QStringLiteral(R"re(<button id="vx-Help1"[^>]*>(.*?)</button>)re")).match(html);
    ASSERT_TRUE(button.hasMatch());
    EXPECT_TRUE(button.captured(1).contains(QString::fromLatin1(png.data().toBase64())));
    const QRegularExpressionMatch text =
        QRegularExpression(QStringLiteral(R"re(<div id="vx-Help1-text"[^>]*style="([^"]*)"[^>]*>Read me</div>)re"))
            .match(html);
    ASSERT_TRUE(text.hasMatch());
    // $0000FFFF is expected as #ffff00: the lowest byte becomes red and the next becomes green.
    EXPECT_TRUE(text.captured(1).contains(QStringLiteral("background:#ffff00"))) << text.captured(1).toStdString();
}
