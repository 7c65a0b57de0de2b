/*
 * Property editors for the attachment and photo elements. SetTarget reads the element into the
 * fields, and Commit writes them back only on Accepted while the target still exists.
 * TFileSizeField, shared by both, restricts its edit to digits and reads empty text as the default
 * size.
 */
#include "designer/editors/filesizepropedit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "designer/editors/editorwidgets.h"
#include "elements/vxattach.h"
#include "elements/vxphoto.h"

namespace {

// Takes the letters a to z; a capital typed is taken as its small letter.
class TLowerCaseLetters : public QValidator
{
public:
    using QValidator::QValidator;

    // The input is lowered in place, so the field shows the small letter. Any character outside a
    // to z, such as a digit or a space, rejects the keystroke, and empty text is acceptable.
    State validate(QString &input, int &) const override
    {
        input = input.toLower();
        for (const QChar c : input)
            if (c < QLatin1Char('a') || c > QLatin1Char('z'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

TFileSizeField::TFileSizeField(QLineEdit *edit) : m_edit(edit)
{
    // Nine digits always make a size the form can hold.
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
    // At most nine digits means at most 999,999,999, which is below int's 2,147,483,647, so the
    // toInt call in Size() cannot overflow.
    m_edit->setValidator(new QRegularExpressionValidator(digits, m_edit));
}

void TFileSizeField::SetSize(int size)
{
    m_edit->setText(QString::number(size));
}

int TFileSizeField::Size() const
{
    bool isNumber = false;
    const int size = m_edit->text().toInt(&isNumber);
    // An empty field fails toInt and gives DefaultSize, 100000, while "0" reads as zero.
    return isNumber ? size : DefaultSize;
}

TVxAttachPropEdit::TVxAttachPropEdit(QWidget *parent)
    : TVxPropEdit(parent), ExtEdit(new QLineEdit(this)), SizeEdit(new QLineEdit(this)), m_size(SizeEdit)
{
    setObjectName(QStringLiteral("VxAttachPropEdit"));
    resize(211, 193);
    ExtEdit->setObjectName(QStringLiteral("ExtEdit"));
    SizeEdit->setObjectName(QStringLiteral("SizeEdit"));
    ExtEdit->setValidator(new TLowerCaseLetters(ExtEdit));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File extension (e.x. doc)"), this));
    layout->addWidget(ExtEdit);
    layout->addWidget(new QLabel(tr("Max filesize (bytes)"), this));
    layout->addWidget(SizeEdit);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxAttachPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxAttach *>(target);
    if (!m_target)
        return;
    // The text is lowered to fit the field's lower-case rule, because setText does not pass
    // through the validator.
    ExtEdit->setText(m_target->Extension().toLower());
    m_size.SetSize(m_target->MaxSize());
}

int TVxAttachPropEdit::Commit(int result)
{
    // Cancel, or a target freed while the window was open (the QPointer then reads null), changes
    // nothing, and the result passes through unchanged.
    if (result != Accepted || !m_target)
        return result;
    m_target->SetExtension(ExtEdit->text());
    m_target->SetMaxSize(m_size.Size());
    return result;
}

TVxPhotoPropEdit::TVxPhotoPropEdit(QWidget *parent)
    : TVxPropEdit(parent), SizeEdit(new QLineEdit(this)), m_size(SizeEdit)
{
    setObjectName(QStringLiteral("VxPhotoPropEdit"));
    resize(211, 150);
    SizeEdit->setObjectName(QStringLiteral("SizeEdit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Max file size (bytes)"), this));
    layout->addWidget(SizeEdit);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxPhotoPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxPhoto *>(target);
    if (m_target)
        m_size.SetSize(m_target->MaxSize());
}

int TVxPhotoPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    m_target->SetMaxSize(m_size.Size());
    return result;
}
