/*
 * Provides the property editors for the single-line field, the multi-line field and the drop-down
 * list, each built on TSamplePropEdit's Body and FinishLayout layout. In each editor, SetTarget
 * casts the target to its element type, applies the element's look to the sample with LoadLook and
 * copies in the element's text or items. Commit writes back only on Accepted with a live target:
 * it calls StoreLook first, then writes the text or items read from the sample widgets. The
 * drop-down editor also rebuilds its sample combo whenever LinesEdit changes.
 */
#include "designer/editors/textfieldpropedit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxmemo.h"

TVxEditPropEdit::TVxEditPropEdit(QWidget *parent) : TSamplePropEdit(parent, true), SampleEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("VxEditPropEdit"));
    resize(276, 270);
    SampleEdit->setObjectName(QStringLiteral("SampleEdit"));
    SampleEdit->setFixedSize(249, 21);
    Body()->addWidget(new QLabel(tr("Text"), this));
    Body()->addWidget(SampleEdit);
    FinishLayout();
}

void TVxEditPropEdit::SetTarget(QObject *target)
{
    // A target of another type leaves m_target null. The sample then keeps its previous content,
    // and Commit writes nothing.
    m_target = qobject_cast<TVxEdit *>(target);
    if (!m_target)
        return;
    LoadLook(*m_target, SampleEdit);
    SampleEdit->setText(m_target->text());
}

int TVxEditPropEdit::Commit(int result)
{
    // m_target is a QPointer, so an element destroyed while the editor is open reads as null here
    // and nothing is written.
    if (result != Accepted || !m_target)
        return result;
    StoreLook(*m_target);
    m_target->setText(SampleEdit->text());
    return result;
}

TVxMemoPropEdit::TVxMemoPropEdit(QWidget *parent) : TSamplePropEdit(parent, true), SampleMemo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("VxMemoPropEdit"));
    resize(276, 297);
    SampleMemo->setObjectName(QStringLiteral("SampleMemo"));
    SampleMemo->setFixedSize(241, 81);
    // The vertical scroll bar is always shown and the horizontal one never is.
    SampleMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SampleMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Body()->addWidget(new QLabel(tr("Text"), this));
    Body()->addWidget(SampleMemo);
    FinishLayout();
}

void TVxMemoPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxMemo *>(target);
    if (!m_target)
        return;
    LoadLook(*m_target, SampleMemo);
    SampleMemo->setPlainText(m_target->toPlainText());
}

int TVxMemoPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    StoreLook(*m_target);
    // The whole text goes to the memo through SetLines as one string, line breaks included.
    m_target->SetLines(SampleMemo->toPlainText());
    return result;
}

TVxDropDownPropEdit::TVxDropDownPropEdit(QWidget *parent)
    : TSamplePropEdit(parent, true), SampleCombo(new QComboBox(this)), LinesEdit(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("VxDropDownPropEdit"));
    resize(276, 351);
    SampleCombo->setObjectName(QStringLiteral("SampleCombo"));
    LinesEdit->setObjectName(QStringLiteral("LinesEdit"));
    SampleCombo->setFixedSize(241, 21);
    // A non-editable combo lets the default be chosen only among the listed items.
    SampleCombo->setEditable(false);
    LinesEdit->setFixedWidth(241);
    LinesEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves the focus to the next field instead of putting a tab character into an item.
    LinesEdit->setTabChangesFocus(true);
    Body()->addWidget(new QLabel(tr("Items (one a line)"), this));
    Body()->addWidget(LinesEdit);
    Body()->addWidget(new QLabel(tr("Default item"), this));
    Body()->addWidget(SampleCombo);
    FinishLayout();
    connect(LinesEdit, &QPlainTextEdit::textChanged, this, &TVxDropDownPropEdit::LinesChanged);
}

void TVxDropDownPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxDropDown *>(target);
    if (!m_target)
        return;
    LoadLook(*m_target, SampleCombo);
    const QStringList items = m_target->Items();
    SampleCombo->addItems(items);
    SampleCombo->setCurrentIndex(m_target->currentIndex());
    // setPlainText emits textChanged, so LinesChanged also runs during this load, subject to its
    // Acting() test.
    LinesEdit->setPlainText(items.join(QLatin1Char('\n')));
}

void TVxDropDownPropEdit::LinesChanged()
{
    if (!Acting())
        return;
    SampleCombo->clear();
    // The items are rebuilt from LinesEdit's text through TextLines, one item per line it returns.
    SampleCombo->addItems(TextLines(LinesEdit->toPlainText()));
    // A new list has no default until one is chosen again.
    SampleCombo->setCurrentIndex(-1);
}

int TVxDropDownPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    StoreLook(*m_target);
    QStringList items;
    // The items are read from the sample combo, not from LinesEdit, so what is written is what the
    // sample offered. For example, three items with the second chosen are written as SetItems of
    // three items and setCurrentIndex(1); with nothing chosen, the index is -1.
    for (int i = 0; i < SampleCombo->count(); ++i)
        items.append(SampleCombo->itemText(i));
    m_target->SetItems(items);
    m_target->setCurrentIndex(SampleCombo->currentIndex());
    return result;
}
