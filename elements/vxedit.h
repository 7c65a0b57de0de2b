/*
 * Declares the single-line text element: a QLineEdit that is also a form element, publishing its
 * text as the Text property.
 */
#pragma once

#include <QLineEdit>

#include "core/element.h"
#include "core/xmllink.h"

// A single-line text field of a form.
class TVxEdit : public QLineEdit, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    explicit TVxEdit(QObject *owner);
};
