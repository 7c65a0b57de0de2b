#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "base/imagedata.h"
#include "base/quitafterpaint.h"
#include "base/vxapplication.h"
#include "core/vxframe.h"
#include "elements/elementclasses.h"
#include "viewer/vxclient.h"

namespace {

// Removes "Option Value" from Args and returns the value, or an empty text.
QString TakeOption(QStringList &args, const QString &option)
{
    const qsizetype at = args.indexOf(option);
    if (at < 0 || at + 1 >= args.size())
        return QString();
    const QString value = args[at + 1];
    args.remove(at, 2);
    return value;
}

} // namespace

// The desktop viewer. For looking at it headless: --screenshot PATH saves the
// screen once the window is shown and quits; --page N shows page N (from 1);
// --quit-after-paint quits once the window has painted (the start-up benchmark).
int main(int argc, char **argv)
{
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    // The name, not the display name: Qt would append a display name to the
    // title of every window and dialog.
    app.setApplicationName(QStringLiteral("Vx Form"));
    app.setWindowIcon(PngIcon(QStringLiteral(":/vxform/vxform-%1.png"), { 16, 32, 48, 64, 128, 256 }));
    QStringList args = app.arguments().mid(1);
    const QString screenshot = TakeOption(args, QStringLiteral("--screenshot"));
    const QString page = TakeOption(args, QStringLiteral("--page"));
    const bool quitAfterPaint = args.removeAll(QStringLiteral("--quit-after-paint")) > 0;

    TMainForm window(args);
    TQuitAfterPaint quitter(&window);
    if (quitAfterPaint)
        app.installEventFilter(&quitter); // the paints go to the form's widgets, not the window itself

    if (!page.isEmpty())
        window.Frame()->SetActivePageIndex(page.toInt() - 1);
    window.show();

    if (!screenshot.isEmpty()) {
        // Also fires inside the open dialog's own event loop; quitting ends
        // that loop too.
        QTimer::singleShot(1500, &app, [&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot);
            app.quit();
        });
    }
    return app.exec();
}
