#pragma once

#include <QLineEdit>

#include "core/xmllink.h"

class TVxEdit;

class TVxEditLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxEditLink(TVxEdit *edit);

    void ReadXml() override;
    void WriteXml() override;
    // The edit's own modified flag: set by typing, not by text from a file.
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    TVxEdit *m_edit;
};

// A single-line text field of a form.
class TVxEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    explicit TVxEdit(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxEditLink *Link() const { return m_link; }

private:
    TVxEditLink *m_link;
};
