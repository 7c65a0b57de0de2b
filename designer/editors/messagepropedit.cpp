/*
 * Edits the end-user message that the frame keeps in Info under the keys "Message" and
 * "MessageType". SetTarget reads both values and picks the combo item by text. CanClose writes
 * both values on OK, inside one BeginUpdate/EndUpdate pair. ShowIcon shows a standard message-box
 * icon for the combo's current index, and it runs on every index change.
 */
#include "designer/editors/messagepropedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/vxframe.h"
#include "designer/editors/editorwidgets.h"

namespace {

const QString Message = QStringLiteral("Message");
const QString MessageType = QStringLiteral("MessageType");

} // namespace

TMessagePropEdit::TMessagePropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      Glypt(new QLabel(this)),
      MsgEdit(new QLineEdit(this)),
      MsgTypeCombo(new QComboBox(this)),
      ClearButton(new QPushButton(tr("Clear"), this))
{
    setObjectName(QStringLiteral("MessagePropEdit"));
    setWindowTitle(tr("End user message"));
    resize(478, 104);
    Glypt->setObjectName(QStringLiteral("Glypt"));
    MsgEdit->setObjectName(QStringLiteral("MsgEdit"));
    MsgTypeCombo->setObjectName(QStringLiteral("MsgTypeCombo"));
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    Glypt->setFixedSize(32, 32);
    MsgEdit->setMinimumWidth(401);
    // ShowIcon relies on this order: index 1 shows the warning icon and index 2 the critical one.
    MsgTypeCombo->addItems({ QStringLiteral("Information"), QStringLiteral("Important"), QStringLiteral("Stop") });
    MsgTypeCombo->setCurrentIndex(0);
    ClearButton->setAutoDefault(false);
    // TabFocus means a click on the button does not take the focus.
    ClearButton->setFocusPolicy(Qt::TabFocus);

    QDialogButtonBox *buttons = NewEditorButtons(this);
    // ResetRole only places the button in the box. The button does not close the dialog by its
    // role; Clear does that.
    buttons->addButton(ClearButton, QDialogButtonBox::ResetRole);
    auto *layout = new QGridLayout(this);
    layout->addWidget(Glypt, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(tr("Message to the end user"), this), 0, 1);
    layout->addWidget(MsgEdit, 1, 1);
    layout->addWidget(new QLabel(tr("Message type"), this), 0, 2);
    layout->addWidget(MsgTypeCombo, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(MsgTypeCombo, &QComboBox::currentIndexChanged, this, &TMessagePropEdit::ShowIcon);
    connect(ClearButton, &QPushButton::clicked, this, &TMessagePropEdit::Clear);
    ShowIcon();
}

void TMessagePropEdit::SetTarget(QObject *target)
{
    m_frame = qobject_cast<TVxFrame *>(target);
    if (!m_frame)
        return;
    MsgEdit->setText(m_frame->Info.ValueOf(Message));
    MsgTypeCombo->setCurrentIndex(
        qMax(0, MsgTypeCombo->findText(m_frame->Info.ValueOf(MessageType), Qt::MatchFixedString)));
    ShowIcon();
}

void TMessagePropEdit::Clear()
{
    MsgEdit->clear();
    // Closing with Accepted lets CanClose write the now-empty message.
    done(Accepted);
}

bool TMessagePropEdit::CanClose(int result)
{
    if (result != Accepted || !m_frame)
        return true;
    const QString message = MsgEdit->text();
    m_frame->Info.BeginUpdate();
    m_frame->Info.SetValue(Message, message);
    // A type is stored only together with a message. An empty message stores an empty type.
    m_frame->Info.SetValue(MessageType, message.isEmpty() ? QString() : MsgTypeCombo->currentText());
    m_frame->Info.EndUpdate();
    return true;
}

void TMessagePropEdit::ShowIcon()
{
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    // Any other index, including -1, shows the information icon.
    if (MsgTypeCombo->currentIndex() == 1)
        icon = QStyle::SP_MessageBoxWarning;
    else if (MsgTypeCombo->currentIndex() == 2)
        icon = QStyle::SP_MessageBoxCritical;
    Glypt->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
}
