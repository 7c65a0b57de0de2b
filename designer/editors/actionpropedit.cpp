/*
 * Builds the property editors for the three delivery buttons: saving to a file, sending mail and
 * sending by FTP. TVxActionPropEdit lays out the caption row, the message row and a TActionGroup.
 * Each subclass adds its own rows and supplies LoadFields and StoreFields, which cast the button
 * to its own class. SetTarget copies the button and its frame's information into the fields,
 * CanClose defers to the action group, and Commit writes everything back only on OK.
 * RegisterActionElementEditors makes these editors and four validation editors known to the
 * registry by class name.
 */
#include "designer/editors/actionpropedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include "base/dialogs.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/editors/actiongroup.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/resulttypecombo.h"
#include "designer/editors/validatepropedit.h"
#include "elements/deliverybuttons.h"

namespace {

// Whole numbers from 0 to Max typed as digits only: no sign, no spaces, and
// nothing the number could not hold.
class TDigitsValidator : public QValidator
{
public:
    TDigitsValidator(int max, QObject *parent) : QValidator(parent), m_max(max) { }

    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        bool ok = true;
        // Example with a max of 65535: "8080" is Acceptable and "65536" is Invalid. "99999999999"
        // fails toInt, which leaves ok false, so it is Invalid too. An empty field is Acceptable.
        return input.isEmpty() || (input.toInt(&ok) <= m_max && ok) ? Acceptable : Invalid;
    }

private:
    int m_max;
};

QLineEdit *NewField(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The memo's lines as the form keeps a text's lines: joined by CR LF.
QString MemoText(const QPlainTextEdit &memo)
{
    QString text = memo.toPlainText();
    // Example: "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString ShownText(QString text)
{
    // CR LF is replaced before a lone CR; otherwise each CR LF would turn into two line breaks.
    // Example: "a\r\nb\rc" shows as a, b and c on three lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

TVxActionPropEdit::TVxActionPropEdit(const QString &defaultPostMethod, QWidget *parent)
    : TVxPropEdit(parent),
      TextEdit(NewField("TextEdit", this)),
      MessageEdit(NewField("MessageEdit", this)),
      ActionGroup(new TActionGroup(this, this)),
      m_defaultPostMethod(defaultPostMethod),
      m_fields(new QFormLayout)
{
    // m_fields starts with the caption row; the message row has a form of its own below it.
    m_fields->addRow(tr("Caption text"), TextEdit);
    auto *message = new QFormLayout;
    message->addRow(tr("Message after post"), MessageEdit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addLayout(message);
    layout->addSpacing(8);
    layout->addWidget(ActionGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxActionPropEdit::SetTarget(QObject *target)
{
    // A target that is not a delivery button leaves m_button null, so the fields stay empty and
    // Commit changes nothing.
    m_button = qobject_cast<TVxDeliveryButton *>(target);
    if (!m_button)
        return;
    m_frame = m_button->Link()->Frame();
    TextEdit->setText(m_button->text());
    MessageEdit->setText(m_button->ResultMessage());
    LoadFields(*m_button);
    // Without a frame, the information fields stay empty and are never stored; only the result
    // type, which the button holds, is loaded.
    if (m_frame)
        ActionGroup->Load(m_frame->Info, m_defaultPostMethod, m_button->ResultType());
    else
        ActionGroup->ResultTypeCombo->SetResultType(m_button->ResultType());
    // Long texts show their beginning, not their end.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->home(false);
}

bool TVxActionPropEdit::CanClose(int result)
{
    // Only the action group's two checks can refuse the close; the other fields accept any text.
    return ActionGroup->CanClose(result);
}

int TVxActionPropEdit::Commit(int result)
{
    // Cancel, or an editor without a button, returns the result untouched and writes nothing.
    if (result != Accepted || !m_button)
        return result;
    m_button->setText(TextEdit->text());
    m_button->SetResultType(ActionGroup->ResultTypeCombo->ResultType());
    StoreFields(*m_button);
    m_button->SetResultMessage(MessageEdit->text());
    // The information goes to the frame's list only when SetTarget found a frame.
    if (m_frame)
        ActionGroup->Store(m_frame->Info);
    return result;
}

TVxSaveFilePropEdit::TVxSaveFilePropEdit(QWidget *parent)
    : TVxActionPropEdit(QStringLiteral("SimpleFile"), parent),
      UseDialogCheck(new QCheckBox(tr("Use dialog"), this)),
      PathEdit(NewField("PathEdit", this)),
      PathButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("SaveFilePropEdit"));
    resize(306, 386);
    UseDialogCheck->setObjectName(QStringLiteral("UseDialogCheck"));
    PathButton->setObjectName(QStringLiteral("PathButton"));
    PathButton->setText(QStringLiteral("..."));
    // Like the expiry's button it leaves the focus where it is.
    PathButton->setFocusPolicy(Qt::NoFocus);

    auto *path = new QHBoxLayout;
    path->setSpacing(2);
    path->addWidget(PathEdit, 1);
    path->addWidget(PathButton);
    FieldRows()->addRow(QString(), UseDialogCheck);
    FieldRows()->addRow(tr("Result directory"), path);

    connect(PathButton, &QToolButton::clicked, this, &TVxSaveFilePropEdit::BrowseFolder);
}

void TVxSaveFilePropEdit::BrowseFolder()
{
    // Cancelling the folder dialog gives no value and leaves the path as typed; the dialog opens
    // at the current text.
    if (const std::optional<QString> folder =
            Dialogs().FolderDialog(tr("Select a place to save results"), PathEdit->text()))
        PathEdit->setText(*folder);
}

void TVxSaveFilePropEdit::LoadFields(TVxDeliveryButton &button)
{
    // The cast assumes the button is a TVxSaveFile; SetTarget checks only that it is a delivery
    // button.
    auto &save = static_cast<TVxSaveFile &>(button);
    UseDialogCheck->setChecked(save.UseDialog());
    PathEdit->setText(save.ResultPath());
}

void TVxSaveFilePropEdit::StoreFields(TVxDeliveryButton &button)
{
    auto &save = static_cast<TVxSaveFile &>(button);
    save.SetUseDialog(UseDialogCheck->isChecked());
    save.SetResultPath(PathEdit->text());
}

TVxSendMailPropEdit::TVxSendMailPropEdit(QWidget *parent)
    : TVxActionPropEdit(QStringLiteral("SimpleMail"), parent),
      NameEdit(NewField("NameEdit", this)),
      MailEdit(NewField("MailEdit", this)),
      SubjectEdit(NewField("SubjectEdit", this)),
      BodyMemo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("SendMailPropEdit"));
    resize(301, 535);
    BodyMemo->setObjectName(QStringLiteral("BodyMemo"));
    // Tab moves from the memo to the next field instead of typing a tab.
    BodyMemo->setTabChangesFocus(true);
    FieldRows()->addRow(tr("Recipient's name"), NameEdit);
    FieldRows()->addRow(tr("Recipient's mail adress"), MailEdit);
    FieldRows()->addRow(tr("Subject"), SubjectEdit);
    FieldRows()->addRow(tr("Message"), BodyMemo);
}

void TVxSendMailPropEdit::LoadFields(TVxDeliveryButton &button)
{
    auto &mail = static_cast<TVxSendMail &>(button);
    NameEdit->setText(mail.RecepientName());
    MailEdit->setText(mail.RecepientMail());
    SubjectEdit->setText(mail.Subject());
    // The body is kept both as loaded and as shown, so an untouched memo gives back exactly the
    // loaded text.
    m_loadedBody = mail.Body();
    m_shownBody = ShownText(m_loadedBody);
    BodyMemo->setPlainText(m_shownBody);
}

void TVxSendMailPropEdit::StoreFields(TVxDeliveryButton &button)
{
    auto &mail = static_cast<TVxSendMail &>(button);
    mail.SetRecepientName(NameEdit->text());
    mail.SetRecepientMail(MailEdit->text());
    mail.SetSubject(SubjectEdit->text());
    // Example: a loaded body "a\rb" shows as two lines. Left unedited, it is stored as "a\rb", but
    // after any edit every line ends in CR LF.
    mail.SetBody(BodyMemo->toPlainText() == m_shownBody ? m_loadedBody : MemoText(*BodyMemo));
}

TVxSendFtpPropEdit::TVxSendFtpPropEdit(QWidget *parent)
    : TVxActionPropEdit(QStringLiteral("SimpleFtp"), parent),
      HostEdit(NewField("HostEdit", this)),
      PortEdit(NewField("PortEdit", this)),
      PathEdit(NewField("PathEdit", this)),
      UserEdit(NewField("UserEdit", this)),
      PasswordEdit(NewField("PasswordEdit", this))
{
    setObjectName(QStringLiteral("SendFtpPropEdit"));
    resize(306, 500);
    // The validator limits the field to digits for a value from 0 to 65535, or nothing.
    PortEdit->setValidator(new TDigitsValidator(65535, PortEdit));
    // A new editor shows the default port, which LoadFields then replaces with the button's port.
    PortEdit->setText(QString::number(DefaultPort));
    PasswordEdit->setEchoMode(QLineEdit::Password);
    FieldRows()->addRow(tr("Host name or IP address"), HostEdit);
    FieldRows()->addRow(tr("Port"), PortEdit);
    FieldRows()->addRow(tr("Result directory on server"), PathEdit);
    FieldRows()->addRow(tr("User name"), UserEdit);
    FieldRows()->addRow(tr("Password"), PasswordEdit);
}

void TVxSendFtpPropEdit::LoadFields(TVxDeliveryButton &button)
{
    auto &ftp = static_cast<TVxSendFtp &>(button);
    HostEdit->setText(ftp.Host());
    PortEdit->setText(QString::number(ftp.Port()));
    PathEdit->setText(ftp.Path());
    UserEdit->setText(ftp.UserName());
    PasswordEdit->setText(ftp.Password());
}

void TVxSendFtpPropEdit::StoreFields(TVxDeliveryButton &button)
{
    auto &ftp = static_cast<TVxSendFtp &>(button);
    ftp.SetHost(HostEdit->text());
    bool typed = false;
    // An empty field fails toInt and stores DefaultPort; the validator keeps any typed value
    // within 0 to 65535.
    const int port = PortEdit->text().toInt(&typed);
    ftp.SetPort(typed ? port : DefaultPort);
    ftp.SetPath(PathEdit->text());
    ftp.SetUserName(UserEdit->text());
    ftp.SetPassword(PasswordEdit->text());
}

void RegisterActionElementEditors()
{
    // Each editor is registered under its own class name as the lookup key.
    TEditorRegistry &registry = TEditorRegistry::Instance();
    registry.Register<TVxSaveFilePropEdit>(QStringLiteral("TVxSaveFilePropEdit"));
    registry.Register<TVxSendMailPropEdit>(QStringLiteral("TVxSendMailPropEdit"));
    registry.Register<TVxSendFtpPropEdit>(QStringLiteral("TVxSendFtpPropEdit"));
    registry.Register<TVxTextValidatePropEdit>(QStringLiteral("TVxTextValidatePropEdit"));
    registry.Register<TVxNumberValidatePropEdit>(QStringLiteral("TVxNumberValidatePropEdit"));
    registry.Register<TVxDateValidatePropEdit>(QStringLiteral("TVxDateValidatePropEdit"));
    registry.Register<TVxCheckValidatePropEdit>(QStringLiteral("TVxCheckValidatePropEdit"));
}
