#pragma once

#include <QPlainTextEdit>

#include "core/element.h"
#include "core/xmllink.h"

// A multi-line text field of a form. It publishes no Text: hosts asking for
// a memo's value get the empty answer.
class TVxMemo : public QPlainTextEdit, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxMemo(QObject *owner);

    // The lines joined by CR LF, as form files keep them.
    QString Lines() const;
    // Sets the text without marking the memo changed.
    void SetLines(const QString &text);
};
