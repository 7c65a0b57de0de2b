/*
 * Builds the code wizard's view of a loaded form: its title and file ID, then one field per
 * value-holding element in export column order, each with the caption of its enclosing page.
 * Fields are collected first. A second pass over all links then attaches each validator's rule to
 * every field whose name matches the validator's linked control.
 */
#include "formfields.h"

#include "controls/verifybutton.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "replyform.h"

namespace {

// Walks up the parent chain to the nearest page. An element outside any page gets an empty
// caption.
QString PageCaptionOf(const QWidget *element)
{
    for (const QWidget *parent = element->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto *page = qobject_cast<const TWinPage *>(parent))
            return page->Caption();
    return QString();
}

TFormFields::TRule RuleOf(const TVerifyButton &validator)
{
    TFormFields::TRule rule;
    rule.validator = validator.objectName();
    rule.className = QString::fromLatin1(validator.metaObject()->className());
    rule.required = validator.Required();
    // Only the limits of the matching subclass are copied. For any other validator they keep their
    // defaults of zero or false.
    if (const auto *text = qobject_cast<const TStringValidate *>(&validator)) {
        rule.minLength = text->MinLength();
        rule.maxLength = text->MaxLength();
    } else if (const auto *number = qobject_cast<const TNumberValidate *>(&validator)) {
        rule.allowDecimals = number->AllowDecimals();
        rule.allowNegative = number->AllowNegative();
    } else if (const auto *date = qobject_cast<const TDateValidate *>(&validator)) {
        rule.weekNumbers = date->WeekNumbers();
    }
    return rule;
}

} // namespace

TFormFields TFormFields::FromFrame(const TVxFrame &frame, const QString &fileId)
{
    TFormFields form;
    form.title = frame.Info.ValueOf(QStringLiteral("Title"));
    form.id = fileId;
    // In the order of the columns of "vxtool export --form".
    for (const TXMLLink *link : ValueLinksInTabOrder(frame)) {
        const QWidget *element = link->Element();
        // The rules start empty and are filled by the loop below.
        form.fields.append({ element->objectName(),
                             QString::fromLatin1(element->metaObject()->className()),
                             PageCaptionOf(element),
                             {} });
    }
    // Rules only of validation elements that the viewer binds: those on the
    // element's own page.
    for (const TXMLLink *link : frame.Links()) {
        const auto *validator = qobject_cast<const TVerifyButton *>(link->Element());
        // A validator that is not bound to a control adds no rule.
        if (!validator || !validator->LinkedControl())
            continue;
        // Matched by object name, so every field with that name gets the rule. A linked control
        // with no matching field drops the rule.
        for (TField &field : form.fields)
            if (field.name == validator->LinkedControl()->objectName())
                field.rules.append(RuleOf(*validator));
    }
    return form;
}
