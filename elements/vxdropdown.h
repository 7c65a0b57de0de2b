#pragma once

#include <QComboBox>

#include "core/xmllink.h"

class TVxDropDown;

class TVxDropDownLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxDropDownLink(TVxDropDown *dropDown);

    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    TVxDropDown *m_dropDown;
};

// A choice from a fixed list; the user cannot type a text of their own.
class TVxDropDown : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Text READ currentText)
public:
    explicit TVxDropDown(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxDropDownLink *Link() const { return m_link; }

    // Set whenever the user picks an item.
    bool Changed = false;

protected:
    void changeEvent(QEvent *event) override;

private:
    TVxDropDownLink *m_link;
};
