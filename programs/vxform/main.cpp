#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/vxapplication.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "elements/elementclasses.h"

// Until the viewer window exists, the program shows the live frame in a plain
// window. --screenshot PATH saves the screen once the form is shown and quits;
// --page N shows page N (from 1) first.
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

    QWidget window;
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
