#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVxFrame;

// The message the end user sees when the form opens, and its kind. The target
// is the frame. Clear empties the message and closes with OK, which takes
// the kind away as well.
class TMessagePropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TMessagePropEdit(QWidget *parent = nullptr);

    // The icon of the chosen kind, 32 x 32.
    QLabel *Glypt;
    QLineEdit *MsgEdit;
    // "Information", "Important", "Stop".
    QComboBox *MsgTypeCombo;
    QPushButton *ClearButton;

    void SetTarget(QObject *target) override;
    void Clear();

protected:
    // The message is written here, in the close query.
    bool CanClose(int result) override;

private:
    void ShowIcon();

    QPointer<TVxFrame> m_frame;
};
