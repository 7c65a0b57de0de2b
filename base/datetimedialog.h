#pragma once

#include <QDialog>
#include <QRect>
#include <QTime>

#include <functional>
#include <optional>

#include "base/datetime.h"

class QCalendarWidget;
class QLineEdit;
class QPushButton;

// A clock symbol that stands for "now": a left click raises OnClick.
class TClockPicture : public QWidget
{
    Q_OBJECT
public:
    explicit TClockPicture(QWidget *parent = nullptr);

    std::function<void(QObject *sender)> OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The small modal window in which the user picks a date on a month calendar
// and, optionally, types a time of day. PickDateTime runs it.
class TDateTimeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 182;
    // The client heights with and without the time field.
    static constexpr int HeightWithTime = 246;
    static constexpr int HeightWithoutTime = 216;

    explicit TDateTimeDialog(QWidget *parent = nullptr);

    QCalendarWidget *Picker;
    TClockPicture *Clock;
    // Two optional digits, a colon and two optional digits; a digit left out
    // shows as a blank.
    QLineEdit *TimeEdit;
    QPushButton *OKButton;
    QPushButton *CancelButton;

    // Shows or hides the time field and the clock, and sizes the window.
    void SetWithTime(bool value);
    bool WithTime() const { return m_withTime; }
    // Shows Value's date on the calendar and, with the time field, its time.
    void ShowValue(TDateTime value);
    // The typed time with every blank read as 0; nothing when that is no time
    // of day (an hour above 23, minutes above 59).
    std::optional<QTime> TypedTime() const;
    // The calendar's date at the typed time; nothing when the time is none.
    std::optional<TDateTime> PickedValue() const;
    // Puts the window beside Anchor (a tool window) or, without one, in the
    // middle of the screen (a dialog).
    void PlaceAt(const QWidget *anchor);

    // Confirming with a time that is none shows the error and keeps the
    // window open with everything the user picked and typed.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The time field's text with every blank as 0.
    QString TimeText() const;
    void ShowNow();
    void Place();

    bool m_withTime = true;
    // The anchor's place on the screen and the screen, kept for placing the
    // window again once its frame is known.
    std::optional<QRect> m_anchorArea;
    QRect m_screen;
};

// Where a window of Size goes beside Anchor (in screen coordinates) on Screen:
// below the anchor and left-aligned with it; right-aligned with it when it
// would pass the screen's right edge, above it when it would pass the bottom.
QPoint DateTimeDialogPlace(const QRect &anchor, const QSize &size, const QRect &screen);

// Lets the user pick a date and, with WithTime, a time, in a dialog titled
// Caption beside Anchor (or centred without one). True when the user
// confirmed with OK: Value then holds the picked date at the typed time, or
// at midnight without WithTime. Otherwise Value is unchanged.
bool PickDateTime(QWidget *anchor, const QString &caption, TDateTime &value, bool withTime);
