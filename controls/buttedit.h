#pragma once

#include "controls/kocontrol.h"

class QLineEdit;
class QPushButton;

enum TEditCharCase { ecNormal = 0, ecUpperCase, ecLowerCase };

// An edit box with a "..." button at its right edge. The button and the
// Return key raise OnClick; typing raises OnChange and OnKeyPress.
class TButtEdit : public TKoControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    static constexpr int ButtonWidth = 20;

    explicit TButtEdit(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // A null character shows the text as typed.
    QChar PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(QChar c);
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value);
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }
    void SetColor(TColor color) override;

    QLineEdit *Edit() const { return m_edit; }
    QPushButton *Button() const { return m_button; }

    std::function<void(QObject *sender)> OnChange;
    // The key typed into the edit box; handlers may change it, a null
    // character drops it.
    std::function<void(QObject *sender, QChar &key)> OnKeyPress;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Clicks on the control's own surface raise nothing.
    void mouseReleaseEvent(QMouseEvent *event) override { QWidget::mouseReleaseEvent(event); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ButtonClick();
    void LayoutChildren();
    QString Cased(const QString &text) const;

    QLineEdit *m_edit;
    QPushButton *m_button;
    QChar m_passwordChar;
    TEditCharCase m_charCase = ecNormal;
    bool m_autoSelect = true;
};
