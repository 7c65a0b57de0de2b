#pragma once

#include <QApplication>

// The application object of every program of the suite. Errors of the form
// core end here, at the event-dispatch boundary, and become an error box:
// exceptions never unwind through Qt's own frames.
class TVxApplication : public QApplication
{
    Q_OBJECT
public:
    TVxApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the message of the exception being handled in an error box.
    static void ShowException(const std::exception &error);
};

// Windows font names that forms carry, mapped to the installed fonts.
void InstallFontSubstitutions();
