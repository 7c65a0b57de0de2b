#pragma once

#include <QPlainTextEdit>

#include "core/xmllink.h"

class TVxMemo;

class TVxMemoLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxMemoLink(TVxMemo *memo);

    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    TVxMemo *m_memo;
};

// A multi-line text field of a form. It publishes no Text: hosts asking for
// a memo's value get the empty answer.
class TVxMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxMemo(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxMemoLink *Link() const { return m_link; }

    // The lines joined by CR LF, as form files keep them.
    QString Lines() const;
    // Sets the text without marking the memo changed.
    void SetLines(const QString &text);

private:
    TVxMemoLink *m_link;
};
