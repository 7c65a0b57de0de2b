/*
 * Provides the editors for validation elements: a shared base plus one subclass each for text
 * length, number, date and check-box validation. The base SetTarget finds the frame through the
 * element's Link property and lists the page's direct children that the subclass's Checks accepts.
 * It then selects the stored control, sets Required and calls LoadFields. The base Commit, on
 * Accepted only, writes the chosen control name and Required, then calls StoreFields. The
 * subclasses add rows to FieldRows. The text editor binds two TUpDown counters and also refuses to
 * close when the minimum exceeds the maximum.
 */
#include "designer/editors/validatepropedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/verifybutton.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/updown.h"
#include "elements/vxcheckbox.h"
#include "elements/vxedit.h"
#include "elements/vxmemo.h"

namespace {

// The frame the validation element belongs to, read through its link.
TVxFrame *FrameOf(const QObject &element)
{
    // With no Link property, or a Link that is not a TXMLLink, the result is null, and the control
    // list stays empty.
    const auto *link = qobject_cast<TXMLLink *>(element.property("Link").value<QObject *>());
    return link ? link->Frame() : nullptr;
}

// The edit boxes and memos, whose text the text, number and date checks read.
bool IsTextElement(const QWidget &element)
{
    return qobject_cast<const TVxEdit *>(&element) || qobject_cast<const TVxMemo *>(&element);
}

QCheckBox *NewCheck(const QString &text, const char *name, QWidget *parent)
{
    auto *check = new QCheckBox(text, parent);
    // The name is given as Latin-1 text and becomes the check box's object name.
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

} // namespace

TVxValidatePropEdit::TVxValidatePropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      MyControlCombo(new QComboBox(this)),
      RequiredCheck(NewCheck(tr("Required"), "RequiredCheck", this)),
      m_fields(new QFormLayout)
{
    MyControlCombo->setObjectName(QStringLiteral("MyControlCombo"));
    // Required is the first row here, so subclasses that insert at rows 0, 1 and 2 place their
    // settings above it, while addRow places them below it.
    m_fields->addRow(RequiredCheck);

    auto *layout = new QVBoxLayout(this);
    auto *controls = new QFormLayout;
    // WrapAllRows puts the label above the combo instead of beside it.
    controls->setRowWrapPolicy(QFormLayout::WrapAllRows);
    controls->addRow(tr("Control to validate"), MyControlCombo);
    layout->addLayout(controls);
    layout->addLayout(m_fields);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxValidatePropEdit::SetTarget(QObject *target)
{
    m_button = qobject_cast<TVerifyButton *>(target);
    if (!m_button)
        return;
    // The list is rebuilt on each SetTarget, so entries from an earlier target do not remain.
    MyControlCombo->clear();
    const TVxFrame *frame = FrameOf(*m_button);
    if (const TWinPage *page = frame ? frame->ActivePage() : nullptr) {
        // Only the page's own elements: a validation binds among its siblings.
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (Checks(*child))
                MyControlCombo->addItem(child->objectName());
    }
    // MatchFixedString compares without regard to case, so a stored "edit1" selects "Edit1". A
    // name that is not listed gives -1, which means no choice.
    MyControlCombo->setCurrentIndex(MyControlCombo->findText(m_button->MyControl(), Qt::MatchFixedString));
    RequiredCheck->setChecked(m_button->Required());
    // LoadFields runs last, after the shared fields are filled.
    LoadFields(*m_button);
}

int TVxValidatePropEdit::Commit(int result)
{
    if (result != Accepted || !m_button)
        return result;
    // With no choice, an empty name is stored, so a checked control that is not listed is dropped
    // on OK.
    m_button->SetMyControl(MyControlCombo->currentIndex() < 0 ? QString() : MyControlCombo->currentText());
    m_button->SetRequired(RequiredCheck->isChecked());
    StoreFields(*m_button);
    return result;
}

TVxTextValidatePropEdit::TVxTextValidatePropEdit(QWidget *parent)
    : TVxValidatePropEdit(parent),
      MinEdit(new QLineEdit(this)),
      MinUpd(new TUpDown(0, MaxLengthLimit, this)),
      MaxEdit(new QLineEdit(this)),
      MaxUpd(new TUpDown(0, MaxLengthLimit, this))
{
    setObjectName(QStringLiteral("TextValidatePropEdit"));
    resize(250, 259);
    MinEdit->setObjectName(QStringLiteral("MinEdit"));
    MinUpd->setObjectName(QStringLiteral("MinUpd"));
    MaxEdit->setObjectName(QStringLiteral("MaxEdit"));
    MaxUpd->setObjectName(QStringLiteral("MaxUpd"));
    FieldRows()->addRow(tr("Minimum length"), UpDownRow(MinEdit, MinUpd));
    FieldRows()->addRow(tr("Maximum length"), UpDownRow(MaxEdit, MaxUpd));
    // These are the values shown until LoadFields gives the element's own.
    MinUpd->SetPosition(0);
    MaxUpd->SetPosition(50);
}

bool TVxTextValidatePropEdit::CanClose(int result)
{
    // Cancel always closes, whatever the boxes hold.
    if (result == Rejected)
        return true;
    // The typed text is read first, so a value the user has not yet left counts too. Text that is
    // not a number becomes 0.
    MinUpd->ReadAssociate();
    MaxUpd->ReadAssociate();
    // Equal values pass. A minimum of 10 with a maximum of 5 is refused, and the focus goes to
    // MinEdit for correction.
    if (MinUpd->Position() <= MaxUpd->Position())
        return true;
    MinEdit->setFocus();
    Refuse(tr("The minimum length must not be greater than the maximum length"));
    return false;
}

bool TVxTextValidatePropEdit::Checks(const QWidget &element) const
{
    return IsTextElement(element);
}

void TVxTextValidatePropEdit::LoadFields(TVerifyButton &button)
{
    auto *text = qobject_cast<TStringValidate *>(&button);
    // A button that is not a TStringValidate leaves the boxes at their current values.
    if (!text)
        return;
    MinUpd->SetPosition(text->MinLength());
    MaxUpd->SetPosition(text->MaxLength());
}

void TVxTextValidatePropEdit::StoreFields(TVerifyButton &button)
{
    auto *text = qobject_cast<TStringValidate *>(&button);
    if (!text)
        return;
    // What the fields show counts, left or not.
    MinUpd->ReadAssociate();
    MaxUpd->ReadAssociate();
    text->SetMinLength(MinUpd->Position());
    text->SetMaxLength(MaxUpd->Position());
}

TVxNumberValidatePropEdit::TVxNumberValidatePropEdit(QWidget *parent)
    : TVxValidatePropEdit(parent),
      DecimalsCheck(NewCheck(tr("Allow decimals"), "DecimalsCheck", this)),
      NegativeCheck(NewCheck(tr("Allow negative values"), "NegativeCheck", this))
{
    setObjectName(QStringLiteral("NumberValidatePropEdit"));
    resize(250, 259);
    // Rows 0 and 1 put both boxes above Required.
    FieldRows()->insertRow(0, DecimalsCheck);
    FieldRows()->insertRow(1, NegativeCheck);
}

bool TVxNumberValidatePropEdit::Checks(const QWidget &element) const
{
    return IsTextElement(element);
}

void TVxNumberValidatePropEdit::LoadFields(TVerifyButton &button)
{
    auto *number = qobject_cast<TNumberValidate *>(&button);
    if (!number)
        return;
    DecimalsCheck->setChecked(number->AllowDecimals());
    NegativeCheck->setChecked(number->AllowNegative());
}

void TVxNumberValidatePropEdit::StoreFields(TVerifyButton &button)
{
    auto *number = qobject_cast<TNumberValidate *>(&button);
    if (!number)
        return;
    number->SetAllowDecimals(DecimalsCheck->isChecked());
    number->SetAllowNegative(NegativeCheck->isChecked());
}

TVxDateValidatePropEdit::TVxDateValidatePropEdit(QWidget *parent)
    : TVxValidatePropEdit(parent),
      DatesRadio(new QRadioButton(tr("Use dates"), this)),
      WeeksRadio(new QRadioButton(tr("Use week numbers"), this)),
      TodayCheck(NewCheck(tr("Show today circle"), "TodayCheck", this))
{
    setObjectName(QStringLiteral("DateValidatePropEdit"));
    resize(250, 285);
    DatesRadio->setObjectName(QStringLiteral("DatesRadio"));
    WeeksRadio->setObjectName(QStringLiteral("WeeksRadio"));
    // The group lets only one of the two radios be on at a time.
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(DatesRadio);
    kinds->addButton(WeeksRadio);
    DatesRadio->setChecked(true);
    FieldRows()->insertRow(0, DatesRadio);
    FieldRows()->insertRow(1, WeeksRadio);
    // Rows 0, 1 and 2 put the radios and TodayCheck above Required.
    FieldRows()->insertRow(2, TodayCheck);
}

bool TVxDateValidatePropEdit::Checks(const QWidget &element) const
{
    return IsTextElement(element);
}

void TVxDateValidatePropEdit::LoadFields(TVerifyButton &button)
{
    auto *date = qobject_cast<TDateValidate *>(&button);
    if (!date)
        return;
    (date->WeekNumbers() ? WeeksRadio : DatesRadio)->setChecked(true);
    TodayCheck->setChecked(date->ShowToday());
}

void TVxDateValidatePropEdit::StoreFields(TVerifyButton &button)
{
    auto *date = qobject_cast<TDateValidate *>(&button);
    if (!date)
        return;
    // WeeksRadio alone decides the mode: when it is off, dates are used.
    date->SetWeekNumbers(WeeksRadio->isChecked());
    date->SetShowToday(TodayCheck->isChecked());
}

TVxCheckValidatePropEdit::TVxCheckValidatePropEdit(QWidget *parent) : TVxValidatePropEdit(parent)
{
    setObjectName(QStringLiteral("CheckValidatePropEdit"));
    // With no rows of its own, this editor is shorter than the others.
    resize(250, 212);
}

bool TVxCheckValidatePropEdit::Checks(const QWidget &element) const
{
    // Only check boxes are listed, unlike the other three editors, which list edit boxes and
    // memos.
    return qobject_cast<const TVxCheckBox *>(&element);
}
