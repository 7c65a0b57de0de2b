#include "controls/calwindow.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTextCharFormat>

TCalWindow::TCalWindow() : m_calendar(new QCalendarWidget(this))
{
    resize(WindowWidth, WindowHeight);
    m_calendar->setGeometry(1, 1, WindowWidth - 2, WindowHeight - 2);
    // ISO weeks begin on Monday; the week numbers beside them are ISO's too.
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // The window is as small as a native month calendar: eight narrow
    // columns, which Qt's minimum section sizes would otherwise widen past
    // the window's edge.
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The month title is bold and larger by default; "September" would not fit.
    if (auto *bar = m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar")))
        for (QWidget *title : bar->findChildren<QWidget *>())
            title->setStyleSheet(QStringLiteral("font-weight: normal;"));
    if (auto *view = m_calendar->findChild<QTableView *>()) {
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
        // Two digits fit a narrow cell; only the item margins would not.
        view->setTextElideMode(Qt::ElideNone);
    }
    m_calendar->setFocus();
    // Only a day cell is a pick: the month title, the day names and the
    // week numbers are not.
    connect(m_calendar, &QCalendarWidget::clicked, this, &TCalWindow::Pick);
    connect(m_calendar, &QCalendarWidget::activated, this, &TCalWindow::Pick);
}

QDate TCalWindow::Date() const
{
    return m_calendar->selectedDate();
}

void TCalWindow::SetDate(const QDate &date)
{
    m_calendar->setSelectedDate(date);
}

void TCalWindow::SetShowToday(bool value)
{
    m_showToday = value;
    QTextCharFormat format;
    if (value) {
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(192, 0, 0));
        format.setFontUnderline(true);
    }
    m_calendar->setDateTextFormat(QDate::currentDate(), format);
}

bool TCalWindow::WeekNumbers() const
{
    return m_calendar->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers;
}

void TCalWindow::SetWeekNumbers(bool value)
{
    m_calendar->setVerticalHeaderFormat(value ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
}

void TCalWindow::Pick(const QDate &date)
{
    m_selectedDate = date;
    if (OnDatePicked)
        OnDatePicked(this);
    Release();
}
