#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplashScreen;

// The version lines of a program, as its build gave them.
struct TVersionInfo
{
    QString FileDescription;
    QString FileVersion;
    QString Comments;
    QString LegalCopyright;
};

// The version lines compiled into this program; none when the build gave none.
std::optional<TVersionInfo> ProgramVersionInfo();
// The lines of the about box: description and version, comments, copyright;
// without version information the program's name with " BETA" and the date
// of its file.
QStringList VersionLines(const std::optional<TVersionInfo> &info, const QString &programFile);
// Picture with Text written over its bottom in Font; Framed adds a black
// one-pixel outline.
QPixmap AboutPicture(const QPixmap &picture, const QString &text, const QFont &font, bool framed);

// The about box: the picture with its text above, the version lines below.
class TAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutDialog(QWidget *parent = nullptr);

    void SetPicture(const QPixmap &picture);

    QLabel *VersionLabel;
    QPushButton *CloseButton;
    QPlainTextEdit *List;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_panel;
    QPixmap m_picture;
};

// The start-up splash and the about box of a program.
class TAbout : public QObject
{
    Q_OBJECT
public:
    static constexpr int SplashOffset = 50; // the splash's top edge above the screen's centre line
    static constexpr int SplashMs = 2000;

    explicit TAbout(QObject *parent = nullptr);
    ~TAbout() override;

    QFont AboutFont;
    QString AboutText;
    // The picture of the splash and the about box: white in a black outline
    // with the application's name until a program gives its own.
    QPixmap BitMap;
    bool ShowSplash = false;
    // The version lines the about box shows; the program's own unless changed.
    std::optional<TVersionInfo> VersionInfo;
    // The window whose caption the about box takes; the top-level window
    // named "MainForm" when unset.
    QPointer<QWidget> MainForm;

    // Once, after the properties are set: the splash when ShowSplash.
    void Start();
    // The splash while it is shown.
    QWidget *Splash() const;

    // The about box, filled, for a caller that shows it.
    std::unique_ptr<TAboutDialog> CreateAboutDialog() const;
    // Shows the about box modally.
    void ShowAbout();

    // The designer's own look: its picture, "Designer" in navy "Arial Black".
    void UseDesignerLook();

private:
    void RemoveSplash();

    std::unique_ptr<QSplashScreen> m_splash;
};
