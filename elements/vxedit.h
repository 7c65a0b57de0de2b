#pragma once

#include <QLineEdit>

#include "core/element.h"
#include "core/xmllink.h"

class TVxEdit;

class TVxEditLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxEditLink(TVxEdit *edit);

    const TPropertyTable *Properties() const override;
    // The edit's own modified flag: set by typing, not by text from a file.
    bool Modified() const override;
    void ClearModified() override;

private:
    TVxEdit *m_edit;
};

// A single-line text field of a form.
class TVxEdit : public QLineEdit, public TElement<TVxEditLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    explicit TVxEdit(QObject *owner);
};
