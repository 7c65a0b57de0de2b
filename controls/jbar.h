#pragma once

#include "controls/graphiccontrol.h"

// A progress bar filled in proportion to Position between Min and Max. The
// values are stored as given; odd combinations fill nothing or everything.
class TJBar : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TJBar(QWidget *parent = nullptr);

    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int Position() const { return m_position; }
    void SetPosition(int value);

    // The filled width in pixels at the current values and width.
    int FilledWidth() const;

    // Asked on every paint for the text drawn in the middle of the bar.
    std::function<void(TJBar *sender, QString &text)> OnGetText;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};
