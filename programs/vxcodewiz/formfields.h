#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TVxFrame;
class TVerifyButton;

// What the code wizard needs to know of a form: its identity and, in its page
// and tab order, the elements that have a value, each with the rules of the
// validation elements bound to it.
struct TFormFields
{
    struct TRule
    {
        // The validation element and its class ("TVxTextValidate", ...).
        QString validator, className;
        bool required = false;
        int minLength = 0, maxLength = 0;
        bool allowDecimals = false, allowNegative = false, weekNumbers = false;
    };
    struct TField
    {
        QString name, className, page;
        QList<TRule> rules;
    };

    QString title;
    // The ID stored in the file, empty for a form made in the designer.
    QString id;
    QList<TField> fields;

    // Reads Frame after it loaded a form; FileId is the ID the file itself
    // holds (the frame draws one for a copy that has none).
    static TFormFields FromFrame(const TVxFrame &frame, const QString &fileId);
};
