#include "designer/app/mainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "base/color.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/surface/hooklist.h"

namespace Designer {

TMainForm::TMainForm(QWidget *parent) : QWidget(parent), Frame(new TVxFrame(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vx Designer"));
    resize(500, 300);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    setPalette(colors);
    Frame->SetDesigning(true);
    AttachPageChange();
    Frame->OnInfoChange = [this](TVxFrame *) { UpdateTitle(); };
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
}

void TMainForm::UpdateTitle()
{
    QString title = QStringLiteral("Vx Designer - ") + Frame->DisplayTitle();
    // Between deleting a page and choosing another there is no page to name.
    if (const TWinPage *page = Frame->ActivePage())
        title += QStringLiteral(" : ") + page->Caption();
    setWindowTitle(title);
}

void TMainForm::PageChanged()
{
    if (HookList)
        HookList->SelectOnly(nullptr);
    UpdateTitle();
}

void TMainForm::AttachPageChange()
{
    Frame->OnPageChange = [this](TVxFrame *) { PageChanged(); };
}

void TMainForm::DetachPageChange()
{
    Frame->OnPageChange = nullptr;
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window previews the keys of all its widgets. A key goes first to
    // the widget with the focus and may travel up to its parents from there:
    // it is taken at its first stop only.
    if (event->type() != QEvent::KeyPress || !OnKeyDown)
        return false;
    const QWidget *focused = QApplication::focusWidget();
    const QObject *firstStop = focused && focused->window() == this ? focused : static_cast<const QObject *>(this);
    if (watched == firstStop)
        OnKeyDown(static_cast<QKeyEvent *>(event));
    return false;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (OnCloseQuery && !OnCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace Designer
