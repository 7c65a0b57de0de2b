#pragma once

#include <QComboBox>

#include "core/element.h"
#include "core/xmllink.h"

// A choice from a fixed list; the user cannot type a text of their own.
class TVxDropDown : public QComboBox, public TElement<TXMLWLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Text READ currentText)
public:
    explicit TVxDropDown(QObject *owner);

    // The texts of the list, in order.
    QStringList Items() const;
    void SetItems(const QStringList &items);

    // Set whenever the user picks an item.
    bool Changed = false;

protected:
    void changeEvent(QEvent *event) override;
};
