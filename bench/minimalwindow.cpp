// The baseline of start-up: the least a Qt Widgets program does to show a
// window, ending the process once it has painted when given
// --quit-after-paint (as vxform does with the same flag).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "base/quitafterpaint.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // --with-text shows one line of text instead: the least a window pays for
    // its fonts, for comparison.
    QLabel label(QStringLiteral("Membership application"));
    QWidget plain;
    QWidget &window = app.arguments().contains(QStringLiteral("--with-text")) ? static_cast<QWidget &>(label) : plain;
    window.resize(500, 300);
    TQuitAfterPaint quitter;
    if (app.arguments().contains(QStringLiteral("--quit-after-paint")))
        window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
