#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class TResultTypeCombo;
class TValueStrings;
class TVxPropEdit;

// The fields that the save-to-file, send-mail and send-by-FTP elements share
// through the designed form's information: the expiry date and its message,
// the post method and the message shown when validation fails; and the list
// of result types, which is the element's own. Load fills them from the
// form's information, Store writes them back on OK.
//
// Leaving the expiry field checks it as a date and time (and writes it back in
// the field's own format); leaving the post method checks that it is not
// empty. A failing field keeps the focus and shows its error; in the
// editor's close the same checks refuse the close, except with Cancel.
class TActionGroup : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *BadDateTimeMessage = " Is not a correct date time";
    static constexpr const char *NoPostMethodMessage = "Post to method must be defined";

    TActionGroup(TVxPropEdit *editor, QWidget *parent);

    QLineEdit *ExEdit;
    QToolButton *ExButton;
    QLineEdit *ExMsgEdit;
    // Letters and digits only.
    QLineEdit *PostEdit;
    QLineEdit *ValidateMsgEdit;
    TResultTypeCombo *ResultTypeCombo;

    // DefaultPostMethod stands in for an empty "PostToMethod" ("SimpleFile",
    // "SimpleMail" or "SimpleFtp" after the editor).
    void Load(const TValueStrings &info, const QString &defaultPostMethod, const QString &resultType);
    void Store(TValueStrings &info) const;

    // The editor's close query: the expiry check, then the post method check;
    // the first failure is shown and refuses the close. Cancel checks nothing.
    bool CanClose(int result);

    // Opens the date-and-time dialog at the expiry field and puts the picked
    // value into it.
    void PickExpiry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The error of the field, nothing when its value is good; a bad field
    // gets the focus back.
    std::optional<QString> ExpiryProblem();
    std::optional<QString> PostMethodProblem();

    TVxPropEdit *m_editor;
    // The same window as an object only: while it is destroyed the fields
    // still lose the focus, and the window is then no editor any more.
    QObject *m_editorObject;
    bool m_checking = false;
};
