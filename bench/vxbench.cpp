// Side-by-side figures of the suite against the baselines its users would
// compare it with. Each figure is a ratio of two measurements of this run.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUiLoader>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/zipper.h"
#include "bench/designfigures.h"
#include "bench/formgenerator.h"
#include "core/formfileflags.h"
#include "core/vxframe.h"
#include "elements/elementclasses.h"
#include "htmlpage.h"
#include "toolcommands.h"
#include "xml/xmldocument.h"
#include "xml/xmlvalues.h"

namespace {

// Kilobytes from a line of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Child mode: loads FILE one way and prints how much resident memory the load
// added at its peak. A process of its own, so neither side sees the other's.
int PeakRss(const QString &kind, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const long before = StatusKilobytes("VmRSS:");
    if (kind == QLatin1String("vx") || kind == QLatin1String("vx-save")) {
        TVxFrame frame;
        frame.LoadFromStream(buffer, 0);
        std::printf("%ld\n", StatusKilobytes("VmHWM:") - before);
        // "vx-save" also saves once, for a profiler to look at.
        if (kind == QLatin1String("vx-save")) {
            QBuffer saved;
            saved.open(QIODevice::WriteOnly);
            frame.SaveToStream(saved, ffForm);
        }
    } else {
        QUiLoader loader;
        std::unique_ptr<QWidget> form(loader.load(&buffer));
        if (!form)
            return 3;
        std::printf("%ld\n", StatusKilobytes("VmHWM:") - before);
    }
    return 0;
}

long MeasurePeakRss(const QString &kind, const QString &fileName)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak-rss"), kind, fileName });
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

// Runs Program with --quit-after-paint to its first frame and returns the
// peak resident memory it reports for its own process, in kilobytes, or -1.
long WholeProcessPeakRss(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The smallest of a few runs: what the program needs, not what the machine
// happened to add.
long LeastPeakRss(const QString &program, const QStringList &arguments)
{
    long least = -1;
    for (int run = 0; run < 3; ++run) {
        const long peak = WholeProcessPeakRss(program, arguments);
        if (peak < 0)
            return -1;
        least = least < 0 ? peak : std::min(least, peak);
    }
    return least;
}

// How a child run reports a benchmark's time to the parent: "@time NAME SECONDS".
constexpr char TimeTag[] = "@time";

// Real time per iteration of each benchmark, by name, as the run reports it.
class TCapturingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> seconds;

    TCapturingReporter() : ConsoleReporter(OO_Tabular) { }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions the median stands for the figure.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const double perIteration = run.real_accumulated_time / double(run.iterations);
            seconds[run.run_name.function_name] = perIteration;
        }
    }
};

// A template of Count information lines, or of Count pages with Elements
// labels on each: forms that are large in one direction only.
QByteArray InformationForm(int count)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\"><Information>";
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "Line" + QByteArray::number(i);
        text += "<" + name + ">value</" + name + ">";
    }
    return text + "</Information></VxForm>\r\n";
}

QByteArray PagedForm(int count, int elements)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\"><GUI><Pages>";
    int label = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "Sheet" + QByteArray::number(i);
        text += "<" + name + " Caption=\"" + name + "\">";
        for (int j = 0; j < elements; ++j)
            text += "<Label" + QByteArray::number(++label) + " Class=\"TVxLabel\"/>";
        text += "</" + name + ">";
    }
    return text + "</Pages></GUI></VxForm>\r\n";
}

struct TFixture
{
    QByteArray compressed;
    QByteArray compact; // the inflated form
    QByteArray ui;
    QByteArray savedXml; // what the frame's save compresses
    QByteArray binary; // 16 MiB of picture bytes
    std::unique_ptr<TVxFrame> loaded;
};

void ProcessDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The programs the start-up figures launch, and the forms they show.
struct TPrograms
{
    QString vxform, minimal, uiWindow;
    QString vxfName, uiName;
};

using benchmark::State;

// load: a ".vxf" into a fresh frame against a ".ui" into fresh widgets.
// Every figure is wall time in milliseconds; with Repetitions only the
// aggregates (the median among them) are reported, and Iterations, when
// given, fixes how many runs each repetition makes.
benchmark::internal::Benchmark *Timed(benchmark::internal::Benchmark *figure, int repetitions = 0, int iterations = 0)
{
    figure->Unit(benchmark::kMillisecond)->UseRealTime();
    if (iterations > 0)
        figure->Iterations(iterations);
    if (repetitions > 0)
        figure->Repetitions(repetitions)->ReportAggregatesOnly(true);
    return figure;
}

void RegisterLoadFigures(TFixture &f)
{
    Timed(benchmark::RegisterBenchmark("load/vx",
                                       [&f](State &state) {
                                           for (auto _ : state) {
                                               QBuffer buffer(&f.compressed);
                                               buffer.open(QIODevice::ReadOnly);
                                               auto *frame = new TVxFrame;
                                               frame->LoadFromStream(buffer, 0);
                                               state.PauseTiming();
                                               delete frame;
                                               ProcessDeferredDeletes();
                                               state.ResumeTiming();
                                           }
                                       }),
          3);
    Timed(benchmark::RegisterBenchmark("load/quiloader",
                                       [&f](State &state) {
                                           QUiLoader loader;
                                           for (auto _ : state) {
                                               QBuffer buffer(&f.ui);
                                               buffer.open(QIODevice::ReadOnly);
                                               QWidget *form = loader.load(&buffer);
                                               benchmark::DoNotOptimize(form);
                                               state.PauseTiming();
                                               delete form;
                                               ProcessDeferredDeletes();
                                               state.ResumeTiming();
                                           }
                                       }),
          3);
}

// scaling: a form four times as large in one direction loads in about four
// times the time. Each size is its own benchmark, one load per iteration into
// a fresh frame.
void RegisterScalingFigures()
{
    const struct
    {
        const char *name;
        QByteArray form;
    } scaled[] = {
        { "scaling/names-25000", InformationForm(25000) }, { "scaling/names-100000", InformationForm(100000) },
        { "scaling/pages-10000", PagedForm(10000, 0) },    { "scaling/pages-40000", PagedForm(40000, 0) },
        { "scaling/paged-500x20", PagedForm(500, 20) },    { "scaling/paged-2000x20", PagedForm(2000, 20) },
    };
    for (const auto &entry : scaled) {
        Timed(benchmark::RegisterBenchmark(entry.name,
                                           [form = entry.form](State &state) {
                                               for (auto _ : state) {
                                                   QByteArray bytes = form;
                                                   QBuffer buffer(&bytes);
                                                   buffer.open(QIODevice::ReadOnly);
                                                   auto *frame = new TVxFrame;
                                                   frame->LoadFromStream(buffer, ffPlain);
                                                   state.PauseTiming();
                                                   delete frame;
                                                   QCoreApplication::sendPostedEvents();
                                                   ProcessDeferredDeletes();
                                                   state.ResumeTiming();
                                               }
                                           }),
              3, 1);
    }
}

// file layer: inflate, parse and build the document model, no widgets.
void RegisterFileFigures(TFixture &f)
{
    Timed(benchmark::RegisterBenchmark("file/vx",
                                       [&f](State &state) {
                                           for (auto _ : state) {
                                               QByteArray bytes = f.compressed;
                                               if (!TZipper::Decompress(bytes))
                                                   state.SkipWithError("inflate failed");
                                               TXmlDocument document;
                                               document.Parse(bytes);
                                               benchmark::DoNotOptimize(document.Root());
                                           }
                                       }),
          3);
    Timed(benchmark::RegisterBenchmark("file/zlib+pugixml",
                                       [&f](State &state) {
                                           for (auto _ : state) {
                                               // The floor knows the inflated size in advance.
                                               std::string bytes(std::size_t(f.compact.size()), '\0');
                                               uLongf size = uLongf(bytes.size());
                                               if (uncompress(reinterpret_cast<Bytef *>(bytes.data()), &size,
                                                              reinterpret_cast<const Bytef *>(f.compressed.constData()),
                                                              uLong(f.compressed.size()))
                                                   != Z_OK)
                                                   state.SkipWithError("uncompress failed");
                                               pugi::xml_document document;
                                               benchmark::DoNotOptimize(
                                                   document.load_buffer_inplace(bytes.data(), size));
                                           }
                                       }),
          3);
}

// save: the loaded form written compressed against compressing its text.
void RegisterSaveFigures(TFixture &f)
{
    Timed(benchmark::RegisterBenchmark("save/vx",
                                       [&f](State &state) {
                                           for (auto _ : state) {
                                               QBuffer buffer;
                                               buffer.open(QIODevice::WriteOnly);
                                               f.loaded->SaveToStream(buffer, ffForm);
                                               benchmark::DoNotOptimize(buffer.data().size());
                                           }
                                       }),
          3);
    Timed(benchmark::RegisterBenchmark("save/compress2",
                                       [&f](State &state) {
                                           std::string out(compressBound(uLong(f.savedXml.size())), '\0');
                                           for (auto _ : state) {
                                               uLongf size = uLongf(out.size());
                                               compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                                                         reinterpret_cast<const Bytef *>(f.savedXml.constData()),
                                                         uLong(f.savedXml.size()), 9);
                                               benchmark::DoNotOptimize(size);
                                           }
                                       }),
          3);
}

// binary: picture bytes written as hexadecimal and read back.
void RegisterBinaryFigures(TFixture &f)
{
    Timed(benchmark::RegisterBenchmark("binary/hex", [&f](State &state) {
        for (auto _ : state) {
            const QByteArray text = BinaryToText(f.binary);
            const QByteArray back = TextToBinary(text);
            benchmark::DoNotOptimize(back.constData());
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * f.binary.size());
    }));
    Timed(benchmark::RegisterBenchmark("binary/memcpy", [&f](State &state) {
        QByteArray copy(f.binary.size(), Qt::Uninitialized);
        for (auto _ : state) {
            std::memcpy(copy.data(), f.binary.constData(), std::size_t(f.binary.size()));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * f.binary.size());
    }));
}

// A program launched with its options until its window has painted once.
struct TLaunch
{
    std::string name;
    QString program;
    QStringList options;
};

// Wall time of one launch in seconds, or a negative time when the program
// did not paint and quit.
double LaunchSeconds(const TLaunch &launch)
{
    QElapsedTimer timer;
    timer.start();
    QProcess child;
    child.start(launch.program, QStringList{ QStringLiteral("--quit-after-paint") } + launch.options);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

// A benchmark that launches Program until its window has painted once.
std::function<void(State &)> Launch(const QString &program, const QStringList &options = {})
{
    return [launch = TLaunch{ std::string(), program, options }](State &state) {
        for (auto _ : state)
            if (LaunchSeconds(launch) < 0)
                state.SkipWithError("the program did not paint and quit");
    };
}

// The launch figures take turns, round after round, each round in another
// order: a drift of the machine in the meantime (other work, the
// processor's clock) then falls on every program alike, where running all
// launches of one program before those of the other measured the drift
// too. Each program's time is its median; one launch each before warms the
// file cache. Prints what the children of RunGroup print.
int RunLaunchGroup(const std::vector<TLaunch> &launches, int rounds)
{
    std::vector<std::vector<double>> times(launches.size());
    for (const TLaunch &launch : launches)
        if (LaunchSeconds(launch) < 0) {
            std::fprintf(stderr, "%s did not paint and quit\n", launch.name.c_str());
            return 1;
        }
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < launches.size(); ++k) {
            const std::size_t which = (k + std::size_t(round)) % launches.size();
            const double seconds = LaunchSeconds(launches[which]);
            if (seconds < 0) {
                std::fprintf(stderr, "%s did not paint and quit\n", launches[which].name.c_str());
                return 1;
            }
            times[which].push_back(seconds);
        }
    for (std::size_t k = 0; k < launches.size(); ++k) {
        std::vector<double> &run = times[k];
        std::sort(run.begin(), run.end());
        const double median = run[run.size() / 2];
        std::printf("%-28s median %8.1f ms   least %8.1f ms   most %8.1f ms   %d launches\n", launches[k].name.c_str(),
                    median * 1e3, run.front() * 1e3, run.back() * 1e3, rounds);
        std::fflush(stdout);
        std::printf("%s %s %.9g\n", TimeTag, launches[k].name.c_str(), median);
    }
    return 0;
}

// start-up: a program's launch until its window has painted once. Both
// windows of the figure draw text, so both load the system's fonts; the
// empty window, which loads none, is not a figure.
int RunStartupGroup(const TPrograms &programs)
{
    return RunLaunchGroup({ { "startup/vxform", programs.vxform, {} },
                            { "startup/minimal-text", programs.minimal, { QStringLiteral("--with-text") } },
                            { "startup/minimal", programs.minimal, {} } },
                          50);
}

// first frame: what the user waits for, the whole process from launch to the
// large form painted, against Qt's UI loader showing the same widgets.
int RunFirstFrameGroup(const TPrograms &programs)
{
    return RunLaunchGroup({ { "firstframe/vxform", programs.vxform, { programs.vxfName } },
                            { "firstframe/quiloader", programs.uiWindow, { programs.uiName } } },
                          25);
}

// export: "vxtool export --csv" of the sample's replies against reading the
// same files with "vxtool values", one after the other in one process.
constexpr int ExportReplies = 2000;
constexpr int ExportRepliesFew = 200;

// Count copies of the sample's compressed reply in a folder that lives as
// long as the process; the first call makes them.
QStringList SampleReplies(int count)
{
    static QTemporaryDir folder;
    static QStringList files;
    if (files.isEmpty()) {
        const QString first = folder.filePath(QStringLiteral("reply0000.vxr"));
        TVxFrame frame;
        frame.LoadFromFile(QStringLiteral(VX_SOURCE_DIR "/samples/sample.vxf"));
        frame.SaveToFile(first, ffValues | ffInformation);
        files.append(first);
        for (int i = 1; i < ExportReplies; ++i) {
            files.append(folder.filePath(QStringLiteral("reply%1.vxr").arg(i, 4, 10, QLatin1Char('0'))));
            QFile::copy(first, files.last());
        }
    }
    return files.mid(0, count);
}

// Child mode of the baseline: "vxtool values" of each file in turn, in this
// one process, its output thrown away.
int ValuesLoop(const QStringList &files)
{
    QFile null(QProcess::nullDevice());
    if (!null.open(QIODevice::WriteOnly))
        return 2;
    QTextStream out(&null);
    QTextStream err(stderr);
    for (const QString &file : files)
        if (ToolCommands::Run({ QStringLiteral("values"), file }, out, err) != ToolCommands::Success)
            return 3;
    return 0;
}

// Child mode of the memory figure: "vxtool export --csv" of Files, run by
// the tool's own code in this process, which then prints its peak resident
// memory. The kernel's count of a child's peak (wait4) would start from the
// parent's pages.
int ExportPeakChild(const QStringList &files)
{
    QFile null(QProcess::nullDevice());
    if (!null.open(QIODevice::WriteOnly))
        return 2;
    QTextStream out(&null);
    QTextStream err(stderr);
    if (ToolCommands::Run(QStringList{ QStringLiteral("export"), QStringLiteral("--csv") } + files, out, err)
        != ToolCommands::Success)
        return 3;
    std::printf("%ld\n", StatusKilobytes("VmHWM:"));
    return 0;
}

// Runs Program to its end with its output thrown away; false when it failed.
bool RunToEnd(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program, arguments);
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

void RegisterExportFigures()
{
    auto run = [](QString program, QStringList options) {
        return [program, options](State &state) {
            const QStringList arguments = options + SampleReplies(ExportReplies);
            for (auto _ : state)
                if (!RunToEnd(program, arguments))
                    state.SkipWithError("the program failed");
        };
    };
    Timed(benchmark::RegisterBenchmark(
              "export/vxtool-csv",
              run(QStringLiteral(VX_VXTOOL_PATH), { QStringLiteral("export"), QStringLiteral("--csv") })),
          3, 3);
    Timed(benchmark::RegisterBenchmark(
              "export/values-loop", run(QCoreApplication::applicationFilePath(), { QStringLiteral("--values-loop") })),
          3, 3);
}

// The least peak of three runs of the export of Count replies, in kilobytes.
long ExportPeak(int count)
{
    long least = -1;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{ QStringLiteral("--export-peak") } + SampleReplies(count));
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            return -1;
        const long peak = child.readAllStandardOutput().trimmed().toLong();
        least = least < 0 ? peak : std::min(least, peak);
    }
    return least;
}

// HTML wizard: the web page of the large form against the suite's own
// readable save of the same loaded form; and that page opened in headless
// Chromium against the viewer showing the form, both to their first frame.
TVxFrame &HtmlFigureFrame(TFixture &f)
{
    static TVxFrame *frame = nullptr;
    if (!frame) {
        QBuffer buffer(&f.compressed);
        buffer.open(QIODevice::ReadOnly);
        frame = new TVxFrame;
        frame->LoadFromStream(buffer, 0);
    }
    return *frame;
}

// Milliseconds from navigation to the first frame after the page has loaded,
// for each of Runs openings of Page in one headless Chromium (bench/webpaint.js);
// empty when node, puppeteer-core or Chromium is missing.
QList<double> BrowserPaintTimes(const QString &page, int runs, QString &error)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        error = QStringLiteral("node is not installed (./vx.sh deps installs it)");
        return {};
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("VX_NODE_DIR")))
        environment.insert(QStringLiteral("VX_NODE_DIR"), QStringLiteral(VX_SOURCE_DIR "/build/node"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(node, { QStringLiteral(VX_SOURCE_DIR "/bench/webpaint.js"), page, QString::number(runs) });
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        error =
            QStringLiteral("Chromium did not open the page: ") + QString::fromLocal8Bit(child.readAllStandardError());
        return {};
    }
    QList<double> times;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("@paint "))
            times << line.split(' ').value(1).toDouble();
    return times;
}

void RegisterHtmlFigures(TFixture &f, const TPrograms &programs)
{
    Timed(benchmark::RegisterBenchmark("htmwiz/page",
                                       [&f](State &state) {
                                           TVxFrame &form = HtmlFigureFrame(f);
                                           for (auto _ : state)
                                               benchmark::DoNotOptimize(THtmlPageWriter(form, false).Page());
                                       }),
          3);
    Timed(benchmark::RegisterBenchmark("htmwiz/readable-save",
                                       [&f](State &state) {
                                           TVxFrame &form = HtmlFigureFrame(f);
                                           for (auto _ : state) {
                                               QBuffer buffer;
                                               buffer.open(QIODevice::WriteOnly);
                                               form.SaveToStream(buffer, ffTemplate);
                                               benchmark::DoNotOptimize(buffer.data());
                                           }
                                       }),
          3);
    // Each iteration starts the browser once and times five openings of the
    // page; their median stands for the iteration.
    const QString page = QFileInfo(programs.vxfName).dir().filePath(QStringLiteral("large.html"));
    benchmark::RegisterBenchmark("htmwiz/browser",
                                 [&f, page](State &state) {
                                     QFile file(page);
                                     if (!file.exists()
                                         && !(file.open(QIODevice::WriteOnly)
                                              && file.write(THtmlPageWriter(HtmlFigureFrame(f), false).Page()) > 0))
                                         state.SkipWithError("the page could not be written");
                                     file.close();
                                     for (auto _ : state) {
                                         QString error;
                                         QList<double> times = BrowserPaintTimes(page, 5, error);
                                         if (times.isEmpty()) {
                                             state.SkipWithError(qPrintable(error));
                                             break;
                                         }
                                         std::sort(times.begin(), times.end());
                                         state.SetIterationTime(times[times.size() / 2] / 1e3);
                                     }
                                 })
        // Timed by the browser's clock, not by the start of the browser.
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    Timed(benchmark::RegisterBenchmark("htmwiz/viewer", Launch(programs.vxform, { programs.vxfName })), 5, 3);
}

void RegisterFigures(TFixture &f, const TPrograms &programs)
{
    RegisterLoadFigures(f);
    RegisterScalingFigures();
    RegisterFileFigures(f);
    RegisterHtmlFigures(f, programs);
    RegisterSaveFigures(f);
    RegisterBinaryFigures(f);
    RegisterExportFigures();
    RegisterDesignFigures(f.compressed, f.ui);
}

struct TFigure
{
    const char *name;
    double ratio;
    double target; // 0: reported, no target
    QString extra;
};

// The export figures: its time against the baseline's, and its peak memory
// at 2,000 replies against 200.
void AppendExportFigures(std::vector<TFigure> &figures, std::map<std::string, double> &seconds)
{
    const double exportSeconds = seconds["export/vxtool-csv"];
    const double valuesSeconds = seconds["export/values-loop"];
    figures.push_back({ "export", valuesSeconds > 0 ? exportSeconds / valuesSeconds : 0.0, 1.2,
                        QStringLiteral("%1 ms against %2 ms (%3 replies: export --csv against values in a loop)")
                            .arg(exportSeconds * 1e3, 0, 'f', 1)
                            .arg(valuesSeconds * 1e3, 0, 'f', 1)
                            .arg(ExportReplies) });
    const long many = ExportPeak(ExportReplies);
    const long few = ExportPeak(ExportRepliesFew);
    figures.push_back({ "exportmem", few > 0 && many > 0 ? double(many) / double(few) : 0.0, 1.1,
                        QStringLiteral("%1 MB against %2 MB peak (%3 against %4 replies)")
                            .arg(many / 1024.0, 0, 'f', 1)
                            .arg(few / 1024.0, 0, 'f', 1)
                            .arg(ExportReplies)
                            .arg(ExportRepliesFew) });
}

// The command line of a run: --group NAME runs one group's benchmarks as a
// child; other arguments go to Google Benchmark in each child.
struct TOptions
{
    QString group;
    QStringList passedOn;
};

TOptions ParseOptions(const QStringList &args)
{
    TOptions options;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--group") && i + 1 < args.size())
            options.group = args[++i];
        else if (args[i].startsWith(QLatin1String("--benchmark_")))
            options.passedOn << args[i];
    }
    return options;
}

// The large form in each of its shapes, the form loaded once and what its
// save compresses, and the picture bytes.
void MakeFixture(TFixture &f)
{
    const TFormGenerator generator(TFormShape{});
    f.compressed = generator.CompressedForm();
    f.compact = f.compressed;
    TZipper::Decompress(f.compact);
    f.ui = generator.UiForm();
    {
        QBuffer buffer(&f.compressed);
        buffer.open(QIODevice::ReadOnly);
        f.loaded = std::make_unique<TVxFrame>();
        f.loaded->LoadFromStream(buffer, 0);
        QBuffer saved;
        saved.open(QIODevice::WriteOnly);
        f.loaded->SaveToStream(saved, ffForm);
        f.savedXml = saved.data();
        TZipper::Decompress(f.savedXml);
    }
    f.binary.resize(16 * 1024 * 1024);
    for (qsizetype i = 0; i < f.binary.size(); ++i)
        f.binary[i] = char((i * 2654435761u) >> 13);
}

// Writes the large form as ".vxf" and ".ui"; false when a file failed.
bool WriteForms(const TFixture &f, const QString &vxfName, const QString &uiName)
{
    for (const auto &[name, bytes] : { std::pair{ vxfName, f.compressed }, std::pair{ uiName, f.ui } }) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Child mode: the group's benchmarks alone, their times for the parent.
int RunGroup(TFixture &f, const TPrograms &programs, const QString &group, int argc, char **argv)
{
    // The launch figures fork this process: it should not hold a loaded form.
    if (group == QLatin1String("startup") || group == QLatin1String("firstframe")) {
        f.loaded.reset();
        return group == QLatin1String("startup") ? RunStartupGroup(programs) : RunFirstFrameGroup(programs);
    }
    TCapturingReporter reporter;
    RegisterFigures(f, programs);
    std::vector<char *> childArgs(argv, argv + argc);
    std::string filter = "--benchmark_filter=^" + group.toStdString() + "/";
    childArgs.push_back(filter.data());
    int childCount = int(childArgs.size());
    benchmark::Initialize(&childCount, childArgs.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    for (const auto &[name, seconds] : reporter.seconds)
        std::printf("%s %s %.9g\n", TimeTag, name.c_str(), seconds);
    return 0;
}

// Each figure's pair runs in a fresh process of its own: a figure must not
// depend on what ran before it (thousands of widgets made and deleted by the
// load figures leave the heap in a state that slows what follows). The
// children's times are gathered into Reporter.
void RunGroupsInChildren(const QStringList &passedOn, TCapturingReporter &reporter)
{
    for (const char *name :
         { "load", "file", "save", "binary", "startup", "firstframe", "scaling", "htmwiz", "export", "design" }) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{ QStringLiteral("--group"), QString::fromLatin1(name) } + passedOn);
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "The %s figure could not be measured\n", name);
            continue;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (!line.startsWith(TimeTag)) {
                if (!line.isEmpty() && !line.startsWith("Form: "))
                    std::printf("%s\n", line.constData());
                continue;
            }
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3)
                reporter.seconds[parts[1].toStdString()] = parts[2].toDouble();
        }
        std::fflush(stdout);
    }
}

// Prints each figure against its target; 1 when any missed, else 0.
int ReportFigures(std::map<std::string, double> &seconds, const TFixture &f, const TPrograms &programs)
{
    auto ratio = [&seconds](const char *mine, const char *baseline) {
        const double a = seconds[mine];
        const double b = seconds[baseline];
        return b > 0 ? a / b : 0.0;
    };
    const long rssVx = MeasurePeakRss(QStringLiteral("vx"), programs.vxfName);
    const long rssUi = MeasurePeakRss(QStringLiteral("ui"), programs.uiName);
    const QStringList quitAfterPaint{ QStringLiteral("--quit-after-paint") };
    const long wholeVx = LeastPeakRss(programs.vxform, quitAfterPaint + QStringList{ programs.vxfName });
    const long wholeUi = LeastPeakRss(programs.uiWindow, quitAfterPaint + QStringList{ programs.uiName });
    const double hexSeconds = seconds["binary/hex"];
    const double megabytesPerSecond = hexSeconds > 0 ? double(f.binary.size()) / hexSeconds / 1e6 : 0;

    auto times = [&seconds](const char *mine, const char *baseline) {
        return QStringLiteral("%1 ms against %2 ms")
            .arg(seconds[mine] * 1e3, 0, 'f', 1)
            .arg(seconds[baseline] * 1e3, 0, 'f', 1);
    };
    std::vector<TFigure> figures = {
        { "load", ratio("load/vx", "load/quiloader"), 1.0, times("load/vx", "load/quiloader") },
        { "file", ratio("file/vx", "file/zlib+pugixml"), 1.5, times("file/vx", "file/zlib+pugixml") },
        { "htmwiz", ratio("htmwiz/page", "htmwiz/readable-save"), 2.0,
          times("htmwiz/page", "htmwiz/readable-save") + QStringLiteral(" (web page against readable save)") },
        { "webpaint", ratio("htmwiz/browser", "htmwiz/viewer"), 3.0,
          times("htmwiz/browser", "htmwiz/viewer")
              + QStringLiteral(" (page in Chromium against the viewer, to the form's first frame)") },
        { "save", ratio("save/vx", "save/compress2"), 1.3, times("save/vx", "save/compress2") },
        { "binary", ratio("binary/hex", "binary/memcpy"), 0,
          QStringLiteral("%1 MB/s write+read").arg(megabytesPerSecond, 0, 'f', 0) },
        { "memory", rssUi > 0 && rssVx >= 0 ? double(rssVx) / double(rssUi) : 0.0, 1.2,
          QStringLiteral("%1 MB against %2 MB").arg(rssVx / 1024.0, 0, 'f', 1).arg(rssUi / 1024.0, 0, 'f', 1) },
        { "names", ratio("scaling/names-100000", "scaling/names-25000"), 6.0,
          times("scaling/names-100000", "scaling/names-25000")
              + QStringLiteral(" (100,000 against 25,000 information lines)") },
        { "pages", ratio("scaling/pages-40000", "scaling/pages-10000"), 6.0,
          times("scaling/pages-40000", "scaling/pages-10000") + QStringLiteral(" (40,000 against 10,000 pages)") },
        { "paged", ratio("scaling/paged-2000x20", "scaling/paged-500x20"), 6.0,
          times("scaling/paged-2000x20", "scaling/paged-500x20")
              + QStringLiteral(" (2,000 against 500 pages of 20 labels)") },
        { "startup", ratio("startup/vxform", "startup/minimal-text"), 1.2,
          times("startup/vxform", "startup/minimal-text")
              + QStringLiteral("; an empty window: %1 ms").arg(seconds["startup/minimal"] * 1e3, 0, 'f', 1) },
        { "frame", ratio("firstframe/vxform", "firstframe/quiloader"), 1.0,
          times("firstframe/vxform", "firstframe/quiloader") },
        { "design", ratio("design/open", "design/quiloader"), 1.3,
          times("design/open", "design/quiloader") + QStringLiteral(" (opened for design against QUiLoader)") },
        { "step", ratio("design/step", "design/setgeometry"), 2.0,
          times("design/step", "design/setgeometry")
              + QStringLiteral(" (a key step of 500 elements against moving 500 widgets)") },
        { "copy", ratio("design/copypaste", "design/pagesave"), 1.5,
          times("design/copypaste", "design/pagesave")
              + QStringLiteral(" (copy and paste of a page's elements against writing them; making the "
                               "elements alone: %1 ms)")
                    .arg(seconds["design/make"] * 1e3, 0, 'f', 1) },
        { "undo", ratio("design/undo", "design/step"), 1.5,
          times("design/undo", "design/step") + QStringLiteral(" (undo of that step against the step)") },
        { "framemem", wholeUi > 0 && wholeVx > 0 ? double(wholeVx) / double(wholeUi) : 0.0, 1.0,
          QStringLiteral("%1 MB against %2 MB, whole process")
              .arg(wholeVx / 1024.0, 0, 'f', 1)
              .arg(wholeUi / 1024.0, 0, 'f', 1) },
    };
    AppendExportFigures(figures, seconds);
    std::printf("\n");
    bool missed = false;
    for (const TFigure &figure : figures) {
        const bool ok = figure.target == 0 ? figure.ratio > 0 : figure.ratio > 0 && figure.ratio <= figure.target;
        missed = missed || !ok;
        const QString target =
            figure.target == 0 ? QStringLiteral("-") : QStringLiteral("<= %1").arg(figure.target, 0, 'f', 1);
        std::printf("%-8s ratio %7.2f   target %-7s %-4s %s\n", figure.name, figure.ratio, qPrintable(target),
                    ok ? "ok" : "MISS", qPrintable(figure.extra));
    }
    return missed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterElementClasses();
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--peak-rss"))
        return PeakRss(args[2], args[3]);
    if (args.size() > 1 && args[1] == QLatin1String("--values-loop"))
        return ValuesLoop(args.mid(2));
    if (args.size() > 1 && args[1] == QLatin1String("--export-peak"))
        return ExportPeakChild(args.mid(2));

    const TOptions options = ParseOptions(args);
    TFixture f;
    MakeFixture(f);

    // --write-forms DIR keeps the forms for profiling the loads one at a time.
    QTemporaryDir temporary;
    const QString folder = args.size() == 3 && args[1] == QLatin1String("--write-forms") ? args[2] : temporary.path();
    const QString vxfName = QDir(folder).filePath(QStringLiteral("large.vxf"));
    const QString uiName = QDir(folder).filePath(QStringLiteral("large.ui"));
    if (!WriteForms(f, vxfName, uiName))
        return 2;
    if (folder != temporary.path())
        return 0;
    if (options.group.isEmpty())
        std::printf("Form: 20 pages, 5000 elements, %lld bytes compressed, %lld inflated\n",
                    qint64(f.compressed.size()), qint64(f.compact.size()));

    const TPrograms programs{ QStringLiteral(VX_VXFORM_PATH), QStringLiteral(VX_MINIMAL_PATH),
                              QStringLiteral(VX_UIWINDOW_PATH), vxfName, uiName };
    if (!options.group.isEmpty())
        return RunGroup(f, programs, options.group, argc, argv);
    f.loaded.reset();
    TCapturingReporter reporter;
    RunGroupsInChildren(options.passedOn, reporter);
    return ReportFigures(reporter.seconds, f, programs);
}
