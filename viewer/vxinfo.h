#pragma once

#include <QString>
#include <QWidget>

#include "base/koconfig.h"

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class TButtEdit;
class TJURL;
class TShapeBox;
class TValueStrings;

// The panel a form's Information button opens: who the form is, its message
// or expiry notice, and the user name that the form records as the author of
// changes. The desktop viewer runs it in a modal window of its own; the
// embeddable control lays it over the form.
class TVxInfoFrame : public QWidget
{
    Q_OBJECT
public:
    enum TMessageKind { mkInformation, mkWarning, mkError, mkProgram };

    static constexpr int FrameWidth = 284;
    static constexpr int FrameHeight = 200;
    static constexpr const char *ProgramLine = "Vx Form viewer v 2.0";
    static constexpr const char *ExpiredAtLine = "This form has expired at:";
    // The viewer's own key: the user name belongs to the user, not to a form.
    static constexpr const char *StoreKey = "Software\\Halvern\\vxform";

    // The panel laid over Parent at its top-left corner. It frees itself when
    // its Close button is pressed; several may lie over one form.
    static TVxInfoFrame *ShowOver(QWidget *parent, const TValueStrings &info);
    // The modal window, centred on MainWindow; returns when it is closed.
    static void ShowModal(const TValueStrings &info, QWidget *mainWindow = nullptr);
    // The modal window ShowModal runs, not yet shown. The caller runs and frees it.
    static QDialog *CreateModalWindow(const TValueStrings &info, QWidget *mainWindow = nullptr);

    bool IsModal() const { return m_isModal; }
    TMessageKind MessageKind() const { return m_messageKind; }
    // The message line as chosen, line breaks as CR LF.
    const QString &MessageText() const { return m_messageText; }

    // Keeps the check box and the typed name in the store.
    void StoreUserName();

    TShapeBox *ShapeBox1;
    QLabel *TitleLabel;
    QLabel *NameLabel;
    QLabel *FileLabel;
    QLabel *IDLabel;
    QLabel *TitleDisplay;
    QLabel *NameDisplay;
    QLabel *FileDisplay;
    QLabel *IDDisplay;
    QCheckBox *AllowNameCheck;
    TButtEdit *ButtEdit1;
    QLabel *Logo;
    QLabel *MsgLabel;
    TJURL *VxUrl;
    QPushButton *CloseButton;

private:
    TVxInfoFrame(const TValueStrings &info, QWidget *parent, bool modal);

    void CreateControls();
    void Fill(const TValueStrings &info);
    void ShowMessageLine(TMessageKind kind, const QString &text);
    void ButtEdit1Click();
    void CloseButtonClick();

    // Opened before anything else, so that Fill can read it.
    TKoRegistry m_settings;
    bool m_isModal;
    TMessageKind m_messageKind = mkProgram;
    QString m_messageText;
};
