/*
 * Edits check boxes and radio buttons through a sample control. SetTarget copies the element's
 * look, caption and state into the sample and the fields. Typing and clicks change only the
 * sample, and the field handlers act only while Acting() returns true. Commit copies look, caption
 * and state from the sample back to the element when the dialog is accepted and the element still
 * exists.
 */
#include "designer/editors/choicepropedit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "base/widgetcolors.h"
#include "controls/jtext.h"
#include "elements/vxcheckbox.h"
#include "elements/vxradiobutton.h"

namespace {

// The caption box above a sample: what is typed shows in the sample at once.
QLineEdit *NewCaptionEdit(TSamplePropEdit *editor, const std::function<bool()> &acting, TJText *sample)
{
    // The edit is owned by the editor, and the connection has the editor as its context, so both
    // end with it. Acting is asked again on every change.
    auto *edit = new QLineEdit(editor);
    edit->setObjectName(QStringLiteral("TextEdit"));
    QObject::connect(edit, &QLineEdit::textChanged, editor, [acting, sample](const QString &text) {
        if (acting())
            sample->SetCaption(text);
    });
    return edit;
}

} // namespace

TVxCheckBoxPropEdit::TVxCheckBoxPropEdit(QWidget *parent)
    : TSamplePropEdit(parent, false), SampleCheck(new TJCheckBox(this))
{
    setObjectName(QStringLiteral("VxCheckBoxPropEdit"));
    resize(276, 248);
    // TextEdit is declared before SampleCheck, so it is built here, once the sample it writes to
    // exists.
    TextEdit = NewCaptionEdit(
        this, [this] { return Acting(); }, SampleCheck);
    SampleCheck->setObjectName(QStringLiteral("SampleCheck"));
    SampleCheck->setFixedSize(241, 33);
    Body()->addWidget(new QLabel(tr("Text"), this));
    Body()->addWidget(TextEdit);
    Body()->addWidget(SampleCheck);
    FinishLayout();
}

void TVxCheckBoxPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxCheckBox *>(target);
    if (!m_target)
        return;
    // The look is loaded before the caption and state are set on the sample.
    LoadLook(*m_target, SampleCheck);
    SampleCheck->SetCaption(m_target->Caption());
    SampleCheck->SetChecked(m_target->Checked());
    // Setting the field fires textChanged, which sets the same caption on the sample again if
    // Acting() holds.
    TextEdit->setText(m_target->Caption());
}

int TVxCheckBoxPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    StoreLook(*m_target);
    // The caption comes from the sample, which follows the field while Acting() holds. The checked
    // state is whatever clicks on the sample left.
    m_target->SetCaption(SampleCheck->Caption());
    m_target->SetChecked(SampleCheck->Checked());
    return result;
}

TVxRadioButtonPropEdit::TVxRadioButtonPropEdit(QWidget *parent)
    : TSamplePropEdit(parent, false),
      GroupEdit(new QLineEdit(QStringLiteral("0"), this)),
      UnselectLabel(new TJText(this)),
      SampleRadio(new TJRadioBox(this))
{
    setObjectName(QStringLiteral("VxRadioButtonPropEdit"));
    resize(276, 248);
    TextEdit = NewCaptionEdit(
        this, [this] { return Acting(); }, SampleRadio);
    GroupEdit->setObjectName(QStringLiteral("GroupEdit"));
    UnselectLabel->setObjectName(QStringLiteral("UnselectLabel"));
    SampleRadio->setObjectName(QStringLiteral("SampleRadio"));
    SampleRadio->setFixedSize(241, 25);

    // Nine digits always make a group number.
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
    // The largest entry, 999999999, is below the largest int, so toInt never overflows. An empty
    // field converts to 0, group 0.
    GroupEdit->setValidator(new QRegularExpressionValidator(digits, GroupEdit));
    GroupEdit->setFixedSize(41, 21);
    UnselectLabel->SetCaption(tr("Click here to unselect"));
    QFont underlined = UnselectLabel->font();
    underlined.setUnderline(true);
    UnselectLabel->setFont(underlined);
    SetFontColor(UnselectLabel, clBlue);
    UnselectLabel->setCursor(Qt::PointingHandCursor);
    // Fixed at the text's width plus 4 and its height plus 2, measured with the underlined font
    // set above, so the clickable area covers only the words.
    UnselectLabel->setFixedSize(UnselectLabel->fontMetrics().horizontalAdvance(UnselectLabel->Caption()) + 4,
                                UnselectLabel->fontMetrics().height() + 2);

    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(tr("Group"), this));
    groupRow->addWidget(GroupEdit);
    groupRow->addStretch();
    groupRow->addWidget(UnselectLabel);
    Body()->addWidget(new QLabel(tr("Text"), this));
    Body()->addWidget(TextEdit);
    Body()->addWidget(SampleRadio);
    Body()->addLayout(groupRow);
    FinishLayout();

    connect(GroupEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (Acting())
            SampleRadio->SetGroupID(text.toInt());
    });
    // Clicking the link unchecks only the sample. The element changes on OK.
    UnselectLabel->OnClick = [this](QObject *) {
        if (Acting())
            SampleRadio->SetChecked(false);
    };
}

void TVxRadioButtonPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxRadioButton *>(target);
    if (!m_target)
        return;
    LoadLook(*m_target, SampleRadio);
    SampleRadio->SetCaption(m_target->Caption());
    SampleRadio->SetGroupID(m_target->GroupID());
    SampleRadio->SetChecked(m_target->Checked());
    TextEdit->setText(m_target->Caption());
    // Setting the text fires textChanged, which sets the same group on the sample again if
    // Acting() holds.
    GroupEdit->setText(QString::number(m_target->GroupID()));
}

int TVxRadioButtonPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    StoreLook(*m_target);
    m_target->SetCaption(SampleRadio->Caption());
    // The group is written before the state, so the checking below clears the others of the new
    // group.
    m_target->SetGroupID(SampleRadio->GroupID());
    // Checking goes through the element's group on its page: the others of
    // the group are cleared as a click in the form would clear them.
    m_target->SetChecked(SampleRadio->Checked());
    return result;
}
