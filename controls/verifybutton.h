#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QPointer>

#include "controls/graphiccontrol.h"

class TCalWindow;

// A 21 x 21 validation button beside an input control, bound to it by name.
// It checks the control's entry and shows the outcome as its picture: its
// kind picture when the entry is acceptable, a warning when it is not, an
// error when it is bound to nothing. Its tool-tip is its only text.
class TVerifyButton : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString MyControl READ MyControl WRITE SetMyControl)
    Q_PROPERTY(bool Required READ Required WRITE SetRequired)
    Q_PROPERTY(double Value READ Value)
public:
    static constexpr int ButtonSize = 21;

    enum TVerifyState { vsNormal = 0, vsWarning = 1, vsError = 2 };

    ~TVerifyButton() override;

    // Component name of the bound control, among the button's siblings.
    QString MyControl() const { return m_myControl; }
    void SetMyControl(const QString &name) { m_myControl = name; }
    // An empty entry fails.
    bool Required() const { return m_required; }
    void SetRequired(bool value) { m_required = value; }
    // The bound control's value as a number; 0 when nothing is bound.
    double Value() const;

    QWidget *LinkedControl() const { return m_linked; }
    TVerifyState State() const { return m_state; }

    // Binds the first of the parent's direct children whose name equals
    // MyControl without regard to case; no match leaves the button unbound.
    // The next key press in the bound control (a click on a self-drawn one)
    // puts the button back to its kind picture.
    void LinkControl();
    // Checks the bound control's entry and shows the outcome; an unbound
    // button fails.
    bool Validate();
    // Back to the kind picture.
    void ResetState();
    // Shows the picture of State without checking anything.
    void SetState(TVerifyState state);

    // Raises OnClick, then validates, so the user can test an entry.
    void Click() override;

protected:
    TVerifyButton(const QString &kindBitmap, QWidget *parent);

    // The bound control's value; only asked while one is bound.
    virtual double GetValue() const = 0;
    // Clears Valid when the bound control's entry fails; leaves it otherwise.
    virtual void ValidateValue(bool &valid) = 0;

    // The bound control's text and check state, read by property name.
    QString LinkedText() const;
    bool LinkedChecked() const;

    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Unhook();

    QString m_myControl;
    bool m_required = false;
    TVerifyState m_state = vsNormal;
    QPointer<QWidget> m_linked;
    // The widgets that carry the state-reset filter: the bound control and,
    // for a windowed one, its inner widgets that take the keys.
    QList<QPointer<QWidget>> m_hooked;
    QPixmap m_bitmaps[3];
};

// Checks the length of a text.
class TStringValidate : public TVerifyButton
{
    Q_OBJECT
    Q_PROPERTY(int MinLength READ MinLength WRITE SetMinLength)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
public:
    explicit TStringValidate(QWidget *parent = nullptr);

    int MinLength() const { return m_minLength; }
    void SetMinLength(int value) { m_minLength = value; }
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value) { m_maxLength = value; }

protected:
    // The text's length.
    double GetValue() const override;
    void ValidateValue(bool &valid) override;
    // The length of the bound control's text as its owner counts it.
    virtual int TextLength() const;

private:
    int m_minLength = 0;
    int m_maxLength = 50;
};

// Checks that a text is a number, in the locale's decimal notation.
class TNumberValidate : public TVerifyButton
{
    Q_OBJECT
    Q_PROPERTY(bool AllowDecimals READ AllowDecimals WRITE SetAllowDecimals)
    Q_PROPERTY(bool AllowNegative READ AllowNegative WRITE SetAllowNegative)
public:
    explicit TNumberValidate(QWidget *parent = nullptr);

    bool AllowDecimals() const { return m_allowDecimals; }
    void SetAllowDecimals(bool value) { m_allowDecimals = value; }
    bool AllowNegative() const { return m_allowNegative; }
    void SetAllowNegative(bool value) { m_allowNegative = value; }

protected:
    // The text as a number; 0 when it is none.
    double GetValue() const override;
    void ValidateValue(bool &valid) override;

private:
    bool m_allowDecimals = false;
    bool m_allowNegative = false;
};

// Checks that a text is a date in the locale's short format, or an ISO week
// number; its click opens a calendar that fills the bound edit box.
class TDateValidate : public TVerifyButton
{
    Q_OBJECT
    Q_PROPERTY(bool WeekNumbers READ WeekNumbers WRITE SetWeekNumbers)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE SetShowToday)
public:
    explicit TDateValidate(QWidget *parent = nullptr);

    bool WeekNumbers() const { return m_weekNumbers; }
    void SetWeekNumbers(bool value) { m_weekNumbers = value; }
    bool ShowToday() const { return m_showToday; }
    void SetShowToday(bool value) { m_showToday = value; }

    // Raises OnClick, then opens the calendar below the bound control (or
    // shows the error picture when nothing is bound).
    void Click() override;
    // The calendar for the current entry, placed and shown; it frees itself.
    TCalWindow *ShowCalendar();

protected:
    // The week number, or the date as a day count; 0 when there is none.
    double GetValue() const override;
    void ValidateValue(bool &valid) override;

private:
    QDate InitialDate() const;
    void DatePicked(const QDate &date);

    bool m_weekNumbers = false;
    bool m_showToday = false;
};

// Checks that a check box is ticked.
class TCheckValidate : public TVerifyButton
{
    Q_OBJECT
public:
    explicit TCheckValidate(QWidget *parent = nullptr);

protected:
    // 1 when the box is ticked, else 0.
    double GetValue() const override;
    void ValidateValue(bool &valid) override;
};
