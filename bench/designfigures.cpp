// The design surface against what a designer built on plain Qt would do.
#include "bench/designfigures.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QUiLoader>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

#include "controls/simplecontrol.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/surface/designclipboard.h"
#include "designer/surface/designhook.h"
#include "designer/surface/hooklist.h"
#include "designer/surface/propertyedit.h"

namespace {

using benchmark::State;

// The large form opened for design as the designer opens it: loaded with
// design mode on, every page and every element hooked.
struct TDesignedForm
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TVxFrame *frame = new TVxFrame(window.get());
    std::unique_ptr<TPropertyEdit> list = std::make_unique<TPropertyEdit>();

    explicit TDesignedForm(const QByteArray &compressed)
    {
        QByteArray bytes = compressed;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        frame->SetDesigning(true);
        frame->LoadFromStream(buffer, 0);
        list->AttachSink(window.get());
        list->AddParent(frame->VxInternalTopPanel);
        for (int i = 0; i < frame->PageCount(); ++i) {
            TWinPage *page = frame->Page(i);
            list->AddParent(page);
            for (QObject *child : page->children())
                if (child->isWidgetType())
                    list->AddControl(static_cast<QWidget *>(child));
        }
    }

    // Selects every element of the active page.
    void SelectActivePage()
    {
        list->SelectOnly(nullptr);
        for (TXMLLink *link : frame->Links())
            if (link->Element()->parentWidget() == frame->ActivePage())
                list->AddToSelection(TControlHook::Of(link->Element()));
    }
};

// What the event loop does between two gestures (repaints, layouts), out of
// the time measured: without it, posted events pile up and every new one is
// compared with all those before.
void BetweenGestures(State &state)
{
    state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
}

void Timed(benchmark::internal::Benchmark *figure, int repetitions = 3)
{
    figure->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

} // namespace

void RegisterDesignFigures(const QByteArray &compressed, const QByteArray &ui)
{
    // Open: the form loaded and hooked, against QUiLoader building its widgets.
    Timed(benchmark::RegisterBenchmark("design/open", [compressed](State &state) {
        for (auto _ : state) {
            auto form = std::make_unique<TDesignedForm>(compressed);
            state.PauseTiming();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
    }));
    Timed(benchmark::RegisterBenchmark("design/quiloader", [ui](State &state) {
        QUiLoader loader;
        for (auto _ : state) {
            QByteArray bytes = ui;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            std::unique_ptr<QWidget> form(loader.load(&buffer));
            benchmark::DoNotOptimize(form.get());
            state.PauseTiming();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
    }));

    // A keyboard step of a selection of 500 elements (on a shown form),
    // against moving 500 plain widgets, and the undo of such a step.
    static const int SelectionSize = 500;
    Timed(benchmark::RegisterBenchmark("design/step", [compressed](State &state) {
        TDesignedForm form(compressed);
        form.window->show();
        form.list->SelectOnly(nullptr);
        int selected = 0;
        for (TXMLLink *link : form.frame->Links())
            if (selected < SelectionSize && link->Element()->parentWidget() == form.frame->ActivePage()) {
                form.list->AddToSelection(TControlHook::Of(link->Element()));
                ++selected;
            }
        // Elements on other pages count too: a selection is as large as asked.
        for (TXMLLink *link : form.frame->Links())
            if (selected < SelectionSize && link->Element()->parentWidget() != form.frame->ActivePage()) {
                form.list->AddToSelection(TControlHook::Of(link->Element()));
                ++selected;
            }
        bool right = true;
        for (auto _ : state) {
            form.list->KeyStep(right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
            right = !right;
            BetweenGestures(state);
        }
        state.counters["selected"] = form.list->SelectedCount();
    }));
    Timed(benchmark::RegisterBenchmark("design/undo", [compressed](State &state) {
        TDesignedForm form(compressed);
        form.window->show();
        form.list->SelectOnly(nullptr);
        int selected = 0;
        for (TXMLLink *link : form.frame->Links())
            if (selected++ < SelectionSize)
                form.list->AddToSelection(TControlHook::Of(link->Element()));
        bool right = true;
        for (auto _ : state) {
            state.PauseTiming();
            form.list->KeyStep(right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
            right = !right;
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
            form.list->UndoStack()->undo();
            BetweenGestures(state);
        }
    }));
    Timed(benchmark::RegisterBenchmark("design/setgeometry", [](State &state) {
        QWidget window;
        window.resize(800, 600);
        std::vector<QWidget *> widgets;
        for (int i = 0; i < SelectionSize; ++i) {
            auto *widget = new QWidget(&window);
            widget->setGeometry((i % 20) * 30 + 8, (i / 20) * 20 + 8, 25, 15);
            widgets.push_back(widget);
        }
        window.show();
        int step = 1;
        for (auto _ : state) {
            for (QWidget *widget : widgets)
                widget->setGeometry(widget->geometry().translated(step, 0));
            step = -step;
            BetweenGestures(state);
        }
    }));

    // Copy of the active page's elements and paste back, against writing the
    // same elements as readable XML.
    Timed(benchmark::RegisterBenchmark("design/copypaste", [compressed](State &state) {
        TDesignedForm form(compressed);
        form.SelectActivePage();
        const QList<TControlHook *> original = form.list->Selection();
        for (auto _ : state) {
            form.list->CopyToClipboard();
            form.list->PasteFromClipboard(form.frame, form.frame->ActivePage());
            state.PauseTiming();
            QCoreApplication::sendPostedEvents();
            form.list->DeleteSelected();
            form.list->ClearUndo();
            form.list->SelectOnly(nullptr);
            for (TControlHook *hook : original)
                form.list->AddToSelection(hook);
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
        state.counters["elements"] = original.size();
    }));
    // Not a figure: only making the same elements through the registry and
    // showing them on the page, which every paste must do at the least.
    Timed(benchmark::RegisterBenchmark("design/make", [compressed](State &state) {
        TDesignedForm form(compressed);
        QStringList classes;
        for (TXMLLink *link : form.frame->Links())
            if (link->Element()->parentWidget() == form.frame->ActivePage())
                classes.append(QString::fromLatin1(link->Element()->metaObject()->className()));
        const TElementRegistry &registry = TElementRegistry::Instance();
        for (auto _ : state) {
            QList<QWidget *> made;
            for (const QString &className : std::as_const(classes)) {
                QWidget *element = registry.Create(className, form.frame);
                element->setParent(form.frame->ActivePage());
                element->show();
                made.append(element);
            }
            state.PauseTiming();
            qDeleteAll(made);
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
    }));
    Timed(benchmark::RegisterBenchmark("design/pagesave", [compressed](State &state) {
        TDesignedForm form(compressed);
        QList<TXMLLink *> links;
        for (TXMLLink *link : form.frame->Links())
            if (link->Element()->parentWidget() == form.frame->ActivePage())
                links.append(link);
        for (auto _ : state)
            benchmark::DoNotOptimize(ClipboardDocument(links));
    }));
}
