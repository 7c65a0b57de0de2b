#pragma once

#include <QPixmap>

#include "controls/graphiccontrol.h"

class TPopWindow;

// An information button of a fixed 21 x 21 pixels. Clicking it shows Text in a
// pop-up window beside it.
class THelpButton : public TGraphicControl
{
    Q_OBJECT
public:
    static constexpr int ButtonSize = 21;
    static constexpr int PopupWidth = 150;

    explicit THelpButton(QWidget *parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString &text) { m_text = text; }

    // Raises OnClick, then opens the pop-up.
    void Click() override;
    // The pop-up for the current Text, Color and Font, placed beside the
    // button and shown. It frees itself.
    TPopWindow *ShowPopup();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QPixmap m_bitmap;
};
