// The baseline of start-up: the least a Qt Widgets program does to show a
// window, quitting once it has painted when given --quit-after-paint.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(500, 300);
    TQuitAfterPaint quitter;
    if (app.arguments().contains(QStringLiteral("--quit-after-paint")))
        window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
