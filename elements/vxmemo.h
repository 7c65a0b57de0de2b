#pragma once

#include <QPlainTextEdit>

#include "core/element.h"
#include "core/xmllink.h"

class TVxMemo;

class TVxMemoLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxMemoLink(TVxMemo *memo);

    const TPropertyTable *Properties() const override;
    bool Modified() const override;
    void ClearModified() override;

private:
    TVxMemo *m_memo;
};

// A multi-line text field of a form. It publishes no Text: hosts asking for
// a memo's value get the empty answer.
class TVxMemo : public QPlainTextEdit, public TElement<TVxMemoLink>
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
