#pragma once

#include <QApplication>

#include <functional>

// The application object of every program of the suite. Errors of the form
// core end here, at the event-dispatch boundary, and become an error box:
// exceptions never unwind through Qt's own frames.
class TVxApplication : public QApplication
{
    Q_OBJECT
public:
    TVxApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // What becomes of an exception that reached the event loop. A program
    // may put its own handler in place of the error box (the designer logs
    // and formats it); an empty handler brings the error box back. Returns
    // the handler it replaces.
    using TExceptionHandler = std::function<void(const std::exception &error)>;
    static TExceptionHandler SetExceptionHandler(TExceptionHandler handler);

    // What becomes of an exception caught before it reaches Qt's frames:
    // the program's handler, else the error box.
    static void HandleException(const std::exception &error);
    // Shows the message of the exception being handled in an error box.
    static void ShowException(const std::exception &error);
    // The text the user is shown for Error.
    static QString ExceptionMessage(const std::exception &error);
};

// Windows font names that forms carry, mapped to the installed fonts.
void InstallFontSubstitutions();
