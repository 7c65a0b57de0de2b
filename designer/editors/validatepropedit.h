#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;
class TUpDown;
class TVerifyButton;

// The editor of a validation element: the element it checks, chosen among
// the elements of its kind that lie directly on the page shown in the
// designer (in the page's order), whether an entry is required, and the
// settings of the element's kind. There is no sample: the fields are written
// to the element on OK. A checked element that is not listed (on another
// page, or gone) shows no choice, and OK then stores none.
class TVxValidatePropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    // "Control to validate": a drop-down list.
    QComboBox *MyControlCombo;
    // "Required".
    QCheckBox *RequiredCheck;

    void SetTarget(QObject *target) override;

protected:
    explicit TVxValidatePropEdit(QWidget *parent);

    // Where the editors add the rows of their kind, below the list.
    QFormLayout *FieldRows() const { return m_fields; }
    // Whether Element is of the kind this validation checks.
    virtual bool Checks(const QWidget &element) const = 0;
    // The settings of the element's kind from Button, and back on OK.
    virtual void LoadFields(TVerifyButton &button) = 0;
    virtual void StoreFields(TVerifyButton &button) = 0;

    int Commit(int result) override;

private:
    QFormLayout *m_fields;
    QPointer<TVerifyButton> m_button;
};

// Text length between a minimum and a maximum.
class TVxTextValidatePropEdit : public TVxValidatePropEdit
{
    Q_OBJECT
public:
    static constexpr int MaxLengthLimit = 2000;

    explicit TVxTextValidatePropEdit(QWidget *parent = nullptr);

    QLineEdit *MinEdit;
    TUpDown *MinUpd;
    QLineEdit *MaxEdit;
    TUpDown *MaxUpd;

protected:
    // A minimum above the maximum would refuse every text: OK is refused.
    bool CanClose(int result) override;
    bool Checks(const QWidget &element) const override;
    void LoadFields(TVerifyButton &button) override;
    void StoreFields(TVerifyButton &button) override;
};

class TVxNumberValidatePropEdit : public TVxValidatePropEdit
{
    Q_OBJECT
public:
    explicit TVxNumberValidatePropEdit(QWidget *parent = nullptr);

    QCheckBox *DecimalsCheck;
    QCheckBox *NegativeCheck;

protected:
    bool Checks(const QWidget &element) const override;
    void LoadFields(TVerifyButton &button) override;
    void StoreFields(TVerifyButton &button) override;
};

class TVxDateValidatePropEdit : public TVxValidatePropEdit
{
    Q_OBJECT
public:
    explicit TVxDateValidatePropEdit(QWidget *parent = nullptr);

    // "Use dates" and "Use week numbers": one of them is on.
    QRadioButton *DatesRadio;
    QRadioButton *WeeksRadio;
    QCheckBox *TodayCheck;

protected:
    bool Checks(const QWidget &element) const override;
    void LoadFields(TVerifyButton &button) override;
    void StoreFields(TVerifyButton &button) override;
};

// A ticked check box.
class TVxCheckValidatePropEdit : public TVxValidatePropEdit
{
    Q_OBJECT
public:
    explicit TVxCheckValidatePropEdit(QWidget *parent = nullptr);

protected:
    bool Checks(const QWidget &element) const override;
    void LoadFields(TVerifyButton &) override { }
    void StoreFields(TVerifyButton &) override { }
};
