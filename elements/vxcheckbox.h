#pragma once

#include "controls/jtext.h"
#include "core/xmllink.h"

class TVxCheckBox;

class TVxCheckBoxLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxCheckBoxLink(TVxCheckBox *checkBox);

    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    TVxCheckBox *m_checkBox;
};

// A yes/no answer of a form.
class TVxCheckBox : public TJCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxCheckBox(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxCheckBoxLink *Link() const { return m_link; }

    // In the designer a click neither raises OnClick nor toggles.
    void Click() override;

    // Set by every click of the user.
    bool Changed = false;

private:
    TVxCheckBoxLink *m_link;
};
