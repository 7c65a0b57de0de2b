/*
 * Builds the parts every editor window shares: its OK and Cancel buttons, a validator for
 * identifier-like names, and a text field paired with an up-down control.
 */
#include "designer/editors/editorwidgets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "designer/editors/updown.h"
#include "designer/editors/vxpropedit.h"

QDialogButtonBox *NewEditorButtons(TVxPropEdit *editor)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, editor);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    for (QAbstractButton *button : buttons->buttons())
        button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(buttons, &QDialogButtonBox::accepted, editor, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, editor, &QDialog::reject);
    return buttons;
}

void AcceptLettersAndDigitsOnly(QLineEdit *edit)
{
    // The validator matches the pattern against the whole text, so one stray space or underscore
    // makes the input invalid.
    static const QRegularExpression lettersAndDigits(QStringLiteral("[0-9A-Za-z]*"));
    edit->setValidator(new QRegularExpressionValidator(lettersAndDigits, edit));
}

QHBoxLayout *UpDownRow(QLineEdit *edit, TUpDown *updown)
{
    updown->setFixedSize(17, 22);
    updown->SetAssociate(edit);
    edit->setFixedWidth(60);
    auto *row = new QHBoxLayout;
    // With no spacing, the 17-pixel up-down sits against the 60-pixel edit, and the trailing
    // stretch holds both at the left of a wider row.
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(updown);
    row->addStretch();
    return row;
}
