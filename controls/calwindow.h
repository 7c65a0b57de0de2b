#pragma once

#include <QDate>

#include <functional>

#include "controls/popwindow.h"

class QCalendarWidget;

// The calendar pop-up of the date validation button: a month calendar with
// ISO week numbers in a framed pop-up. A click on a day picks it: the window
// raises OnDatePicked and frees itself.
class TCalWindow : public TPopWindow
{
    Q_OBJECT
public:
    static constexpr int WindowWidth = 156;
    static constexpr int WindowHeight = 165;

    TCalWindow();

    QCalendarWidget *Calendar() const { return m_calendar; }

    QDate Date() const;
    void SetDate(const QDate &date);
    // Whether today's date is marked; off at first.
    bool ShowToday() const { return m_showToday; }
    void SetShowToday(bool value);
    // Whether the ISO week numbers are shown beside the weeks; on at first.
    bool WeekNumbers() const;
    void SetWeekNumbers(bool value);

    // The day the user picked; null until then.
    QDate SelectedDate() const { return m_selectedDate; }
    std::function<void(TCalWindow *sender)> OnDatePicked;

private:
    void Pick(const QDate &date);

    QCalendarWidget *m_calendar;
    QDate m_selectedDate;
    bool m_showToday = false;
};
