/*
 * Edits the expiry, the post method and the validation message that a delivery button's form keeps
 * in its information list, as well as the button's result type. Load and Store move the four
 * values between the fields and the TValueStrings keys below. The result type is loaded here, but
 * the caller writes it. The event filter on ExEdit and PostEdit runs the same two checks as
 * CanClose whenever either field loses the focus.
 */
#include "designer/editors/actiongroup.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "base/datetimedialog.h"
#include "base/valuestrings.h"
#include "designer/editors/datetimefield.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/resulttypecombo.h"
#include "designer/editors/vxpropedit.h"
#include "xml/xmlvalues.h"

namespace {

// These are keys in the frame's information list; Load reads them and Store writes them.
const QString ExpiresAt = QStringLiteral("ExpiresAt");
const QString ExpireMessage = QStringLiteral("ExpireMessage");
const QString PostToMethod = QStringLiteral("PostToMethod");
const QString ValidationFailMessage = QStringLiteral("ValidationFailMessage");

} // namespace

TActionGroup::TActionGroup(TVxPropEdit *editor, QWidget *parent)
    : QWidget(parent),
      ExEdit(new QLineEdit(this)),
      ExButton(new QToolButton(this)),
      ExMsgEdit(new QLineEdit(this)),
      PostEdit(new QLineEdit(this)),
      ValidateMsgEdit(new QLineEdit(this)),
      ResultTypeCombo(new TResultTypeCombo(this)),
      m_editor(editor),
      m_editorObject(editor)
{
    ExEdit->setObjectName(QStringLiteral("ExEdit"));
    ExButton->setObjectName(QStringLiteral("ExButton"));
    ExMsgEdit->setObjectName(QStringLiteral("ExMsgEdit"));
    PostEdit->setObjectName(QStringLiteral("PostEdit"));
    ValidateMsgEdit->setObjectName(QStringLiteral("ValidateMsgEdit"));
    AcceptLettersAndDigitsOnly(PostEdit);
    ExButton->setText(QStringLiteral("..."));
    // Like a speed button it leaves the focus in the field, so a date half
    // typed is not checked on the way to the dialog.
    ExButton->setFocusPolicy(Qt::NoFocus);

    auto *expiry = new QHBoxLayout;
    expiry->setSpacing(2);
    expiry->addWidget(ExEdit, 1);
    expiry->addWidget(ExButton);
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("Expire date"), expiry);
    layout->addRow(tr("Message if expired"), ExMsgEdit);
    layout->addRow(tr("Post to method"), PostEdit);
    layout->addRow(tr("Message if not validated"), ValidateMsgEdit);
    layout->addRow(tr("Result type"), ResultTypeCombo);

    connect(ExButton, &QToolButton::clicked, this, &TActionGroup::PickExpiry);
    // Only the expiry and post method fields are checked when the focus leaves them; the two
    // message fields accept any text.
    ExEdit->installEventFilter(this);
    PostEdit->installEventFilter(this);
}

void TActionGroup::Load(const TValueStrings &info, const QString &defaultPostMethod, const QString &resultType)
{
    ExMsgEdit->setText(info.ValueOf(ExpireMessage));
    // An empty or unreadable value gives the default 0, and a date of 0 or less shows an empty
    // field instead of a zero date.
    const TDateTime expiresAt = TextToDateTime(info.ValueOf(ExpiresAt), 0);
    ExEdit->setText(expiresAt > 0 ? DateTimeToFieldText(expiresAt) : QString());
    const QString postMethod = info.ValueOf(PostToMethod);
    // Example: an empty PostToMethod in a save-to-file editor shows "SimpleFile", which Store then
    // writes back.
    PostEdit->setText(postMethod.isEmpty() ? defaultPostMethod : postMethod);
    ValidateMsgEdit->setText(info.ValueOf(ValidationFailMessage));
    ResultTypeCombo->SetResultType(resultType);
}

void TActionGroup::Store(TValueStrings &info) const
{
    // BeginUpdate and EndUpdate bracket the four writes as one change to the list.
    info.BeginUpdate();
    info.SetValue(ExpireMessage, ExMsgEdit->text());
    TDateTime expiresAt = 0;
    // Text that does not parse, or that parses to 0, stores an empty ExpiresAt, so clearing the
    // field removes the expiry.
    const bool dated = TryFieldTextToDateTime(ExEdit->text().trimmed(), expiresAt) && expiresAt > 0;
    info.SetValue(ExpiresAt, dated ? DateTimeToText(expiresAt) : QString());
    info.SetValue(PostToMethod, PostEdit->text().trimmed());
    info.SetValue(ValidationFailMessage, ValidateMsgEdit->text());
    info.EndUpdate();
}

bool TActionGroup::CanClose(int result)
{
    // Cancel skips the checks, so a bad field never traps the dialog.
    if (result == QDialog::Rejected)
        return true;
    // The post method is checked only when the expiry passes, so at most one error is shown.
    std::optional<QString> problem = ExpiryProblem();
    if (!problem)
        problem = PostMethodProblem();
    if (problem)
        m_editor->Refuse(*problem);
    return !problem;
}

void TActionGroup::PickExpiry()
{
    TDateTime value = 0;
    // An empty or unreadable field opens the picker at today, 12:00.
    if (!TryFieldTextToDateTime(ExEdit->text(), value) || value == 0)
        value = DateTimeFromQDateTime(QDateTime(QDate::currentDate(), QTime(12, 0)));
    if (PickDateTime(ExEdit, tr("Pick an expire date"), value, true))
        ExEdit->setText(DateTimeToFieldText(value));
}

bool TActionGroup::eventFilter(QObject *watched, QEvent *event)
{
    // Giving the focus back sends the field that was about to get it a
    // leaving of its own, which is none.
    if (event->type() != QEvent::FocusOut || !qobject_cast<QLineEdit *>(watched)
        || !qobject_cast<TVxPropEdit *>(m_editorObject) || m_editor->ClosingWithCancel() || m_checking)
        return QWidget::eventFilter(watched, event);
    // Another window taking the activation (the error box among them) is no
    // leaving of the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QWidget::eventFilter(watched, event);
    // m_checking stops nested checks: the checks move the focus, which sends further focus-outs
    // through this filter.
    m_checking = true;
    const std::optional<QString> problem = watched == ExEdit ? ExpiryProblem() : PostMethodProblem();
    m_checking = false;
    if (problem)
        m_editor->Refuse(*problem);
    // The event always goes on to the base filter, so the field still loses its focus as usual.
    return QWidget::eventFilter(watched, event);
}

std::optional<QString> TActionGroup::ExpiryProblem()
{
    if (CheckDateTimeField(ExEdit))
        return std::nullopt;
    // Example: the text "abc" gives "abc Is not a correct date time".
    return ExEdit->text() + QString::fromLatin1(BadDateTimeMessage);
}

std::optional<QString> TActionGroup::PostMethodProblem()
{
    // Blanks alone count as empty, which matches the trimmed value that Store writes.
    if (!PostEdit->text().trimmed().isEmpty())
        return std::nullopt;
    PostEdit->setFocus();
    return QString::fromLatin1(NoPostMethodMessage);
}
