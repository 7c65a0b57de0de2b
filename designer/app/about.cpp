/*
 * Builds the program's start-up splash and its about box from one picture, a line of text and the
 * build's version strings. TAbout holds the picture, font and text. UseDesignerLook swaps the
 * plain white outlined picture for the designer's own and turns the splash on, so it has to run
 * before Start. Start shows the splash once and drops it after SplashMs. CreateAboutDialog writes
 * the text onto a copy of the picture, hands it to a TAboutDialog, takes the main window's caption
 * and fills the list from VersionLines. The dialog paints the picture at its top and places its
 * panel of label, OK button and list below the picture on every resize.
 */
#include "designer/app/about.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplashScreen>

#include "base/delayobject.h"
#include "designer/app/designerresources.h"
#include "version.h"

namespace {

// Height of the strip under the picture that holds the label, OK button and list. SetPicture adds
// it and resizeEvent subtracts it, so the two must agree.
constexpr int PanelHeight = 110;

} // namespace

std::optional<TVersionInfo> ProgramVersionInfo()
{
    const TVersionInfo info{ QStringLiteral(VX_FILE_DESCRIPTION), QStringLiteral(VX_FILE_VERSION),
                             QStringLiteral(VX_COMMENTS), QStringLiteral(VX_LEGAL_COPYRIGHT) };
    if (info.FileDescription.isEmpty() && info.FileVersion.isEmpty())
        return std::nullopt;
    return info;
}

QStringList VersionLines(const std::optional<TVersionInfo> &info, const QString &programFile)
{
    if (!info) {
        const QFileInfo file(programFile);
        return { file.completeBaseName() + QStringLiteral(" BETA"),
                 QLocale().toString(file.lastModified(), QLocale::ShortFormat) };
    }
    return { info->FileDescription + QLatin1Char(' ') + info->FileVersion, info->Comments, info->LegalCopyright };
}

QPixmap AboutPicture(const QPixmap &picture, const QString &text, const QFont &font, bool framed)
{
    QPixmap result = picture;
    QPainter painter(&result);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The text's top edge sits a "W" and two pixels above the bottom.
    const int top = result.height() - metrics.height() - 2;
    // The box starts 8 pixels in from the left and runs to the right edge of the picture.
    painter.drawText(QRect(8, top, result.width() - 8, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
    if (framed) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The rectangle is shrunk by one pixel at the right and bottom, so the outline's last
        // column and row fall inside the picture.
        painter.drawRect(result.rect().adjusted(0, 0, -1, -1));
    }
    return result;
}

// The dialog starts at 396 by 210 until SetPicture sizes it to a picture. The panel and its
// children are positioned only in resizeEvent, never here.
TAboutDialog::TAboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      VersionLabel(nullptr),
      CloseButton(nullptr),
      List(nullptr),
      m_panel(new QWidget(this))
{
    setObjectName(QStringLiteral("AboutDialog"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // The white Window colour with auto-fill paints the whole dialog white, and the picture is
    // then drawn over the top of it.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    colors.setColor(QPalette::Base, Qt::white);
    setPalette(colors);

    m_panel->setObjectName(QStringLiteral("Panel1"));
    VersionLabel = new QLabel(QStringLiteral("Version"), m_panel);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->move(8, 16);
    VersionLabel->adjustSize();
    CloseButton = new QPushButton(QStringLiteral("OK"), m_panel);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    List = new QPlainTextEdit(m_panel);
    List->setObjectName(QStringLiteral("List"));
    List->setFrameShape(QFrame::NoFrame);
    List->setReadOnly(true);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter lets eventFilter see Enter and Escape before the read-only list handles them.
    List->installEventFilter(this);
    setFixedSize(396, 210);
}

void TAboutDialog::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    // Example: a 400 by 100 picture gives a 400 by 210 dialog, with the picture above a 110-pixel
    // panel.
    setFixedSize(picture.width(), picture.height() + PanelHeight);
    update();
}

bool TAboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The list keeps the focus: Enter closes with OK, as Escape closes with Cancel.
    if (watched == List && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutDialog::paintEvent(QPaintEvent *event)
{
    // The base class paints the background first; the picture then goes over the top-left corner
    // at its natural size.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void TAboutDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // For a width of 400, the button covers x 320 to 394 and the list covers x 8 to 396, 70 pixels
    // high from y 40 inside the 110-pixel panel.
    m_panel->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
    // The button keeps its distance from the right edge; the list spans the width.
    CloseButton->setGeometry(width() - 80, 8, 75, 25);
    List->setGeometry(8, 40, width() - 11, 70);
}

// Starts from the application's font, the build's version information and a 400 by 100 white
// picture. The picture has a black outline and the display name in 12-point navy. UseDesignerLook
// may replace the picture, font and text afterwards.
TAbout::TAbout(QObject *parent) : QObject(parent), AboutFont(QApplication::font()), VersionInfo(ProgramVersionInfo())
{
    // The resources are registered before any icon is read from them.
    InitDesignerResources();
    BitMap = QPixmap(400, 100);
    BitMap.fill(Qt::white);
    QPainter painter(&BitMap);
    painter.setPen(Qt::black);
    painter.drawRect(BitMap.rect().adjusted(0, 0, -1, -1));
    QFont title = AboutFont;
    title.setPointSize(12);
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(10, 10, 380, 80), Qt::AlignLeft | Qt::AlignTop, QGuiApplication::applicationDisplayName());
}

TAbout::~TAbout() = default;

void TAbout::Start()
{
    // Does nothing unless the splash is wanted, and never creates a second splash while one
    // exists.
    if (!ShowSplash || m_splash)
        return;
    m_splash =
        std::make_unique<QSplashScreen>(AboutPicture(BitMap, AboutText, AboutFont, true), Qt::WindowStaysOnTopHint);
    m_splash->setObjectName(QStringLiteral("Splash"));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The splash is centred across the screen, with its top SplashOffset pixels above the
        // middle. Example: a 1920 by 1080 screen at the origin and a 400-wide picture put it at
        // (760, 490).
        m_splash->move(area.left() + area.width() / 2 - BitMap.width() / 2,
                       area.top() + area.height() / 2 - SplashOffset);
    }
    m_splash->show();
    // After SplashMs, RemoveSplash destroys the splash. The unique pointer also destroys it with
    // TAbout if that comes first.
    TDelayObject::Create(
        SplashMs, [this] { RemoveSplash(); }, this);
}

QWidget *TAbout::Splash() const
{
    // Null before Start, when ShowSplash is off, and once RemoveSplash has run.
    return m_splash.get();
}

void TAbout::RemoveSplash()
{
    m_splash.reset();
}

std::unique_ptr<TAboutDialog> TAbout::CreateAboutDialog() const
{
    auto dialog = std::make_unique<TAboutDialog>();
    // Unframed here, because the dialog supplies its own white surround.
    dialog->SetPicture(AboutPicture(BitMap, AboutText, AboutFont, false));
    QWidget *mainForm = MainForm;
    if (!mainForm) {
        // The loop does not stop at the first match, so with no MainForm set the last top-level
        // window named "MainForm" supplies the title.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("MainForm"))
                mainForm = window;
        }
    }
    // With no main window found, the dialog keeps an empty title.
    if (mainForm)
        dialog->setWindowTitle(mainForm->windowTitle());
    dialog->List->setPlainText(VersionLines(VersionInfo, QCoreApplication::applicationFilePath()).join(u'\n'));
    return dialog;
}

void TAbout::ShowAbout()
{
    const std::unique_ptr<TAboutDialog> dialog = CreateAboutDialog();
    // The dialog lives only for the modal run and is freed when exec returns.
    dialog->exec();
}

void TAbout::UseDesignerLook()
{
    // Paints a left-to-right gradient from white to pale blue. It adds the designer icon scaled
    // into an 84-pixel square near the right edge, and the name in bold blue at the top left.
    QPixmap picture(400, 100);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 400, 0);
    sky.setColorAt(0, Qt::white);
    sky.setColorAt(1, QColor(222, 232, 247));
    painter.fillRect(picture.rect(), sky);
    // Smooth transformation keeps the 128-pixel icon from turning jagged when it is scaled down to
    // 84.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(312, 8, 84, 84), DesignerIcon().pixmap(128));
    QFont name(QStringLiteral("Arial"));
    name.setPixelSize(18);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor(42, 111, 219));
    painter.drawText(QRect(10, 8, 290, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vx forms"));
    // The painter has to end before the pixmap is copied into BitMap.
    painter.end();
    BitMap = picture;

    AboutFont = QFont(QStringLiteral("Arial Black"));
    AboutFont.setPixelSize(32);
    AboutText = QStringLiteral("Designer");
    // The splash is only enabled here; Start still has to follow for it to appear.
    ShowSplash = true;
    QApplication::setWindowIcon(DesignerIcon());
}
