#include "viewer/vxclient.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>

#include <utility>

#include "base/delayobject.h"
#include "base/dialogs.h"
#include "base/filemanager.h"
#include "base/vxapplication.h"
#include "controls/winpages.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "viewer/vxinfo.h"

namespace {

const char *const WelcomeResource = ":/vxform/welcome.vxf";

// The text from the last dot of the last path component on is replaced;
// without a dot the extension is appended.
QString ChangeFileExt(const QString &fileName, const QString &ext)
{
    const qsizetype nameStart =
        qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot >= nameStart ? fileName.left(dot) : fileName) + ext;
}

} // namespace

TMainForm::TMainForm(const QStringList &arguments, QWidget *parent) : QScrollArea(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Vx Form"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // The frame fills the client area exactly, so there is no border to add.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // Only the form's elements take the focus: a click on the form's surface
    // or on one of its buttons leaves it in the element being filled in.
    setFocusPolicy(Qt::NoFocus);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    viewport()->setPalette(white);
    viewport()->setAutoFillBackground(true);
    resize(495, 377);
    if (QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());

    FileWorkDialog = new TFileWorkDialog(this);
    FileWorkDialog->setObjectName(QStringLiteral("FileWorkDialog"));
    FileWorkDialog->DefaultExt = QStringLiteral("vxf");
    FileWorkDialog->Filter = QStringLiteral("Vx Forms|*.vxf");
    FileWorkDialog->OnCheckChange = [this](TFileWorkDialog *, bool &modified) { CheckChange(modified); };
    FileWorkDialog->BeforeDialog = [this](TFileWorkDialog *, TFileDialogState cmd) { BeforeDialog(cmd); };
    FileWorkDialog->OnCommand = [this](TFileWorkDialog *, TFileDialogState cmd) { Command(cmd); };

    SetAutoScroll(false);
    m_frame = new TVxFrame;
    m_frame->installEventFilter(this);
    m_frame->setGeometry(0, 0, viewport()->width(), viewport()->height());
    setWidget(m_frame);
    m_frame->OnInfoClick = [this](TVxFrame *) { ShowInfo(); };
    m_frame->OnOpenFormClick = [this](TVxFrame *) { FileWorkDialog->Open(); };
    m_frame->OnSaveClick = [this](TVxFrame *) { FileWorkDialog->Save(); };
    m_frame->OnPageChange = [this](TVxFrame *) { UpdateCaption(); };

    if (arguments.size() == 1) {
        // No event dispatch surrounds the constructor, so its error box is
        // shown here; the user then gets the welcome form and the open
        // dialog rather than an empty window.
        try {
            FileWorkDialog->Open(QFileInfo(arguments.first()).absoluteFilePath());
            return;
        } catch (const std::exception &error) {
            TVxApplication::ShowException(error);
        }
    }
    ShowWelcomeForm();
}

void TMainForm::ShowWelcomeForm()
{
    QFile welcome(QString::fromLatin1(WelcomeResource));
    welcome.open(QIODevice::ReadOnly);
    m_frame->LoadFromStream(welcome, 0);
    FileWorkDialog->DocumentTitle = m_frame->DisplayTitle();
    FitToForm();
    LockMaxSize();
    TDelayObject::Create(
        0, [this] { OpenWhenOnScreen(); }, this);
}

void TMainForm::OpenWhenOnScreen()
{
    // The dialog is modal and slow to build: the user should see the form it
    // belongs to first. A window that is never painted (minimised at start)
    // still gets the dialog, a little later.
    if (!isVisible() || m_framePainted) {
        FileWorkDialog->Open();
        return;
    }
    m_openWhenPainted = true;
    TDelayObject::Create(
        OpenDialogFallbackMs,
        [this] {
            if (std::exchange(m_openWhenPainted, false))
                FileWorkDialog->Open();
        },
        this);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame && event->type() == QEvent::Paint && !m_framePainted) {
        m_framePainted = true;
        if (std::exchange(m_openWhenPainted, false))
            TDelayObject::Create(
                0, [this] { FileWorkDialog->Open(); }, this);
    }
    return QScrollArea::eventFilter(watched, event);
}

void TMainForm::ShowInfo()
{
    // The information window runs its own loop outside the dialog provider.
    const TFocusKeeper keeper;
    TVxInfoFrame::ShowModal(m_frame->Info, this);
}

void TMainForm::SetAutoScroll(bool on)
{
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void TMainForm::FitToForm()
{
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SetAutoScroll(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);

    // Qt sizes the client area and places the outer frame; the window
    // decoration is whatever the window manager has added so far.
    const QSize decoration = frameGeometry().size() - size();
    int w = m_frame->width() + decoration.width();
    int h = m_frame->height() + decoration.height();
    const QRect workArea = screen() ? screen()->availableGeometry() : QRect(0, 0, w, h);
    const int left = qMax(0, workArea.width() / 2 - w / 2);
    const int top = qMax(0, workArea.height() / 2 - h / 2);
    w = qMin(w, workArea.width());
    h = qMin(h, workArea.height());
    move(left, top);
    resize(w - decoration.width(), h - decoration.height());
}

void TMainForm::LockMaxSize()
{
    setMaximumSize(width() + 1, height() + 1);
    SetAutoScroll(true);
}

void TMainForm::UpdateCaption()
{
    const TWinPage *page = m_frame->ActivePage();
    const QString caption = QStringLiteral("Vx Form - ") + m_frame->DisplayTitle() + QStringLiteral(" : ")
        + (page ? page->Caption() : QString());
    // The window's title is also its task-bar text. The caption stays out of
    // the application's display name: Qt appends that name to the title of
    // every window, this one and each dialog alike.
    setWindowTitle(caption);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Ignored first: a save that throws on the way leaves the window open.
    event->ignore();
    bool canClose = true;
    if (TFormInfo::BoolValue(m_frame->Info, QStringLiteral("AllowSave"), false))
        canClose = FileWorkDialog->CloseQuery();
    if (canClose)
        event->accept();
}

void TMainForm::CheckChange(bool &modified)
{
    modified = m_frame->IsModified();
}

void TMainForm::BeforeDialog(TFileDialogState cmd)
{
    if (cmd == flsSaveAs)
        FileWorkDialog->FileName = ChangeFileExt(m_frame->DisplayTitle(), QStringLiteral(".vxf"));
}

void TMainForm::Command(TFileDialogState cmd)
{
    switch (cmd) {
    case flsOpen:
        m_frame->LoadFromFile(FileWorkDialog->FileName);
        // The folder rule may leave the form without a file name; the save
        // question then names it by its title.
        FileWorkDialog->DocumentTitle = m_frame->DisplayTitle();
        FitToForm();
        LockMaxSize();
        ApplyFolderRule();
        break;
    case flsSave:
    case flsSaveAs:
        // A save that throws never reaches SetModified: the entries stay
        // marked as unsaved.
        m_frame->SaveToFile(FileWorkDialog->FileName, ffForm);
        m_frame->SetModified(false);
        if (cmd == flsSave)
            Dialogs().ShowMessage(QStringLiteral("Saved!"));
        break;
    case flsCancelOpen:
        LockMaxSize();
        break;
    default:
        break;
    }
}

// A form from the user's desktop or documents is saved back in place; one
// from anywhere else (a mail attachment, a download folder, a CD) is never
// overwritten: its next save goes through Save As into the documents folder.
void TMainForm::ApplyFolderRule()
{
    const QString &fileName = FileWorkDialog->FileName;
    if (TFileManager::IsInVirtualDir(fileName, vdDesktop) || TFileManager::IsInVirtualDir(fileName, vdMyDocs))
        return;
    FileWorkDialog->FileName.clear();
    FileWorkDialog->InitialDir = TFileManager::VirtualDirPath(vdMyDocs);
}
