#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/vxapplication.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "elements/elementclasses.h"

namespace {

// Ends the program once its window has painted: start-up is measured to the
// first frame the user sees.
class TQuitAfterPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Until the viewer window exists, the program shows the live frame in a plain
// window. --screenshot PATH saves the screen once the form is shown and quits;
// --page N shows page N (from 1) first; --quit-after-paint quits once the
// window has painted.
int main(int argc, char **argv)
{
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    app.setApplicationDisplayName(QStringLiteral("Vx Form"));
    QStringList args = app.arguments().mid(1);
    QString screenshot;
    if (const int at = args.indexOf(QStringLiteral("--screenshot")); at >= 0 && at + 1 < args.size()) {
        screenshot = args[at + 1];
        args.remove(at, 2);
    }

    int firstPage = 0;
    if (const int at = args.indexOf(QStringLiteral("--page")); at >= 0 && at + 1 < args.size()) {
        firstPage = args[at + 1].toInt() - 1;
        args.remove(at, 2);
    }

    TQuitAfterPaint quitter;
    const bool quitAfterPaint = args.removeAll(QStringLiteral("--quit-after-paint")) > 0;

    QWidget window;
    if (quitAfterPaint)
        window.installEventFilter(&quitter);
    auto *frame = new TVxFrame(&window);
    auto showTitle = [&] {
        const QString page = frame->ActivePage() ? frame->ActivePage()->Caption() : QString();
        window.setWindowTitle(QStringLiteral("Vx Form - %1 : %2").arg(frame->DisplayTitle(), page));
    };
    frame->OnPageChange = [&](TVxFrame *) { showTitle(); };
    frame->OnInfoChange = [&](TVxFrame *) { showTitle(); };
    if (args.size() == 1) {
        try {
            frame->LoadFromFile(args.first());
        } catch (const std::exception &error) {
            TVxApplication::ShowException(error);
        }
    }
    frame->SetActivePageIndex(firstPage);
    window.setFixedSize(frame->size());
    showTitle();
    window.show();

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(1500, &app, [&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot);
            app.quit();
        });
    }
    return app.exec();
}
