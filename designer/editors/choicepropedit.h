#pragma once

#include <QPointer>

#include "designer/editors/samplepropedit.h"

class QLineEdit;
class TJCheckBox;
class TJRadioBox;
class TJText;
class TVxCheckBox;
class TVxRadioButton;

// The check box: the caption is typed into TextEdit, and the author sets
// the starting state by clicking the sample. OK writes the font, the caption
// and the sample's state.
class TVxCheckBoxPropEdit : public TSamplePropEdit
{
    Q_OBJECT
public:
    explicit TVxCheckBoxPropEdit(QWidget *parent = nullptr);

    QLineEdit *TextEdit;
    TJCheckBox *SampleCheck;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxCheckBox> m_target;
};

// The radio button: the caption in TextEdit, the group number in GroupEdit
// (digits only; empty is group 0), and the starting state set by clicking
// the sample and cleared by clicking "Click here to unselect". OK writes the
// font, the caption, the group and the state.
class TVxRadioButtonPropEdit : public TSamplePropEdit
{
    Q_OBJECT
public:
    explicit TVxRadioButtonPropEdit(QWidget *parent = nullptr);

    QLineEdit *TextEdit;
    QLineEdit *GroupEdit;
    TJText *UnselectLabel;
    TJRadioBox *SampleRadio;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxRadioButton> m_target;
};
