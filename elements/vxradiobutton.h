#pragma once

#include "controls/jtext.h"
#include "core/xmllink.h"

class TVxRadioButton;

class TVxRadioButtonLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxRadioButtonLink(TVxRadioButton *radioButton);

    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override;

private:
    TVxRadioButton *m_radioButton;
};

// One choice of a group: the radio buttons with the same group number on the
// same page exclude each other.
class TVxRadioButton : public TJRadioBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxRadioButton(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxRadioButtonLink *Link() const { return m_link; }

    // In the designer a click neither raises OnClick nor checks.
    void Click() override;

    // Set by every click of the user.
    bool Changed = false;

private:
    TVxRadioButtonLink *m_link;
};
