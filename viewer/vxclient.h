#pragma once

#include <QScrollArea>
#include <QStringList>

#include "base/filedialogs.h"

class TVxFrame;

// The viewer's one window: a form frame sized to each form, with every open,
// save and the question before closing passing through FileWorkDialog. The
// window scrolls when the user makes it smaller than the form and never grows
// larger than the form.
class TMainForm : public QScrollArea
{
    Q_OBJECT
public:
    // Arguments: the command line without the program name and the viewer's
    // own options. Exactly one opens that file; anything else shows the
    // built-in welcome form and then the open dialog.
    explicit TMainForm(const QStringList &arguments, QWidget *parent = nullptr);

    TVxFrame *Frame() const { return m_frame; }
    TFileWorkDialog *FileWorkDialog;

    // Sizes the window around the frame, centred in the screen's work area
    // and clipped to it.
    void FitToForm();
    // The user may shrink the window (scroll bars then appear) but not make
    // it larger than the form.
    void LockMaxSize();
    void UpdateCaption();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int OpenDialogFallbackMs = 1000;

    void ShowWelcomeForm();
    // The open dialog, once the window shows the welcome form.
    void OpenWhenOnScreen();
    // The form's information in a modal window of its own.
    void ShowInfo();
    void SetAutoScroll(bool on);
    void CheckChange(bool &modified);
    void BeforeDialog(TFileDialogState cmd);
    void Command(TFileDialogState cmd);
    void ApplyFolderRule();

    TVxFrame *m_frame;
    bool m_framePainted = false;
    bool m_openWhenPainted = false;
};
