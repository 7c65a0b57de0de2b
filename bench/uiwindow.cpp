// The baseline of the first frame: Qt's own UI loader builds the widgets of a
// ".ui" file and shows them, ending the process once they have painted when
// given --quit-after-paint (as vxform does with the same flag).
#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <memory>

#include "base/quitafterpaint.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool quitAfterPaint = args.removeAll(QStringLiteral("--quit-after-paint")) > 0;
    if (args.size() != 1)
        return 2;
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QUiLoader loader;
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        return 3;
    TQuitAfterPaint quitter;
    if (quitAfterPaint)
        app.installEventFilter(&quitter); // the paints go to the form's widgets
    form->show();
    return app.exec();
}
