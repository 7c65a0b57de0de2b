/*
 * Builds the date-and-time dialog: a compact month calendar, a clock that fills in the current
 * time and a masked time field, with OK and Cancel kept at the bottom edge. PickDateTime creates
 * the dialog, sets its title, time mode, place and value, runs it modally and reads the result
 * before deleting it. Placing happens twice, in PlaceAt and again in showEvent once the frame is
 * known, from the anchor rectangle and screen area that PlaceAt stores. accept refuses a time that
 * does not parse.
 */
#include "base/datetimedialog.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "base/filemanager.h"
#include "base/vxapplication.h"
#include "base/vxerror.h"

namespace {

constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The buttons keep this distance from the bottom edge.
constexpr int ButtonsFromBottom = 40;
const QString TimeFormat = QStringLiteral("hh:mm");

// A month calendar as small as a native one: single-letter day names and
// narrow cells, the month title in the normal weight.
void MakeCompact(QCalendarWidget *calendar)
{
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The navigation bar is found by its object name; when no child has that name, the title keeps
    // its style.
    if (auto *bar = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar")))
        for (QWidget *title : bar->findChildren<QWidget *>())
            title->setStyleSheet(QStringLiteral("font-weight: normal;"));
    if (auto *view = calendar->findChild<QTableView *>()) {
        // Minimum section sizes of 0 let the rows and columns shrink below the header's default
        // minimum.
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
        view->setTextElideMode(Qt::ElideNone);
    }
}

// The available area of the widget's screen, else of the primary screen; an empty rectangle when
// there is no screen, which makes Place do nothing.
QRect ScreenOf(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

TClockPicture::TClockPicture(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Now"));
}

void TClockPicture::paintEvent(QPaintEvent *)
{
    // A round face with twelve marks and the hands at ten past ten, on the
    // window's own ground.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(32, 32, 32), 1.5));
    p.setBrush(QColor(255, 255, 240));
    p.drawEllipse(face);
    p.translate(face.center());
    const qreal radius = face.width() / 2;
    p.setPen(QPen(QColor(32, 32, 32), 1));
    // The loop steps by three, so marks are drawn at 0, 90, 180 and 270 degrees.
    for (int mark = 0; mark < 12; mark += 3) {
        p.save();
        p.rotate(30 * mark);
        p.drawLine(QPointF(0, -radius + 1.5), QPointF(0, -radius + 3.5));
        p.restore();
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.save();
    // The hour hand is turned 55 degrees left of twelve and the minute hand, after the restore, 60
    // degrees right; they reach 0.5 and 0.8 of the radius.
    p.rotate(-55);
    p.drawLine(QPointF(0, 0), QPointF(0, -radius * 0.5));
    p.restore();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.rotate(60);
    p.drawLine(QPointF(0, 0), QPointF(0, -radius * 0.8));
}

void TClockPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the widget, so a press dragged off it does not fire, and
    // nothing happens while OnClick is empty.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
    QWidget::mouseReleaseEvent(event);
}

TDateTimeDialog::TDateTimeDialog(QWidget *parent)
    : QDialog(parent),
      Picker(new QCalendarWidget(this)),
      Clock(new TClockPicture(this)),
      TimeEdit(new QLineEdit(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("DateTimeDialog"));
    setWindowTitle(QStringLiteral("Pick a date"));

    Picker->setObjectName(QStringLiteral("Picker"));
    // ISO weeks begin on Monday; the week numbers beside them are ISO's too.
    Picker->setFirstDayOfWeek(Qt::Monday);
    Picker->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    MakeCompact(Picker);
    Picker->setGeometry(8, 8, ClientWidth - 16, 153);

    Clock->setObjectName(QStringLiteral("Clock"));
    Clock->setGeometry(28, 166, 24, 24);
    Clock->OnClick = [this](QObject *) { ShowNow(); };

    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    TimeEdit->setGeometry(80, 168, 71, 21);
    TimeEdit->setInputMask(QStringLiteral("00:00; "));
    // Clearing after setting the mask leaves blanks around the colon, which TimeText reads as
    // 00:00, so without the time field the value is at midnight.
    TimeEdit->setText(QString());

    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // Click focus keeps the buttons out of the Tab order; OK is the default button, so Enter in
    // the time field still confirms.
    OKButton->setFocusPolicy(Qt::ClickFocus);
    connect(OKButton, &QPushButton::clicked, this, &TDateTimeDialog::accept);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFocusPolicy(Qt::ClickFocus);
    connect(CancelButton, &QPushButton::clicked, this, &TDateTimeDialog::reject);

    // Sizes the window and places the buttons, so it must follow their creation.
    SetWithTime(true);
    Picker->setFocus();
}

void TDateTimeDialog::SetWithTime(bool value)
{
    m_withTime = value;
    Clock->setVisible(value);
    TimeEdit->setVisible(value);
    // With the time field the buttons sit at y 246 - 40 = 206, without it at 216 - 40 = 176.
    const int height = value ? HeightWithTime : HeightWithoutTime;
    setFixedSize(ClientWidth, height);
    // The buttons stay at the bottom edge.
    OKButton->setGeometry(8, height - ButtonsFromBottom, ButtonWidth, ButtonHeight);
    CancelButton->setGeometry(96, height - ButtonsFromBottom, ButtonWidth, ButtonHeight);
}

void TDateTimeDialog::ShowValue(TDateTime value)
{
    const TDateTimeParts parts = DecodeDateTime(value);
    Picker->setSelectedDate(QDate(parts.year, parts.month, parts.day));
    if (m_withTime)
        TimeEdit->setText(QTime(parts.hour, parts.minute).toString(TimeFormat));
}

QString TDateTimeDialog::TimeText() const
{
    // The mask shows a digit left out as a blank; it counts as 0.
    return ReplaceChar(TimeEdit->displayText(), QLatin1Char(' '), QLatin1Char('0'));
}

std::optional<QTime> TDateTimeDialog::TypedTime() const
{
    // The format wants two digits on each side: "7 :30" reads as "70:30" and fails, while " 7:30"
    // reads as "07:30" and passes.
    const QTime time = QTime::fromString(TimeText(), TimeFormat);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<TDateTime> TDateTimeDialog::PickedValue() const
{
    const std::optional<QTime> time = TypedTime();
    const QDate date = Picker->selectedDate();
    TDateTime value = 0;
    // Seconds and milliseconds are always 0; encoding also fails for a calendar year outside 1 to
    // 9999.
    if (!time || !TryEncodeDateTime(date.year(), date.month(), date.day(), time->hour(), time->minute(), 0, 0, value))
        return std::nullopt;
    return value;
}

void TDateTimeDialog::PlaceAt(const QWidget *anchor)
{
    if (anchor) {
        // A tool window, as the anchor's own pop-up.
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        m_anchorArea = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        m_screen = ScreenOf(anchor);
    } else {
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        m_anchorArea.reset();
        m_screen = ScreenOf(parentWidget());
    }
    Place();
}

void TDateTimeDialog::Place()
{
    if (m_screen.isNull())
        return;
    // The place counts the window's frame, which the window system knows
    // once the window is shown.
    const QSize size = frameGeometry().size();
    if (m_anchorArea) {
        move(DateTimeDialogPlace(*m_anchorArea, size, m_screen));
        return;
    }
    // For example a 200 by 260 window on a 1920 by 1080 area at the origin is moved to (860, 410).
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(m_screen.center());
    move(centred.topLeft());
}

void TDateTimeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Place();
}

void TDateTimeDialog::accept()
{
    if (!TypedTime()) {
        TVxApplication::ShowException(EVxError(QStringLiteral("'%1' is not a valid time").arg(TimeText())));
        TimeEdit->setFocus();
        return;
    }
    QDialog::accept();
}

void TDateTimeDialog::ShowNow()
{
    TimeEdit->setText(QTime::currentTime().toString(TimeFormat));
}

QPoint DateTimeDialogPlace(const QRect &anchor, const QSize &size, const QRect &screen)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // Example: with a 1920 by 1080 screen at the origin, anchor (1800, 1000) sized 100 by 20 and a
    // 200 by 260 window, 1800 + 200 passes 1920 so left is 1800 + 100 - 200 = 1700, and 1020 + 260
    // passes 1080 so top is 1000 - 260 = 740.
    const int left = anchor.x() + size.width() <= screenRight ? anchor.x() : anchor.x() + anchor.width() - size.width();
    const int below = anchor.y() + anchor.height();
    const int top = below + size.height() <= screenBottom ? below : anchor.y() - size.height();
    return { left, top };
}

bool PickDateTime(QWidget *anchor, const QString &caption, TDateTime &value, bool withTime)
{
    // The anchor's window keeps the dialog above it; the dialog may still go
    // with that window while it runs.
    QPointer<TDateTimeDialog> dialog = new TDateTimeDialog(anchor ? anchor->window() : nullptr);
    dialog->setWindowTitle(caption);
    dialog->SetWithTime(withTime);
    dialog->PlaceAt(anchor);
    dialog->ShowValue(value);
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    // The QPointer is null when the dialog was deleted while exec ran, for instance together with
    // its parent window; that counts as not confirmed.
    if (!dialog)
        return false;
    // The value is read before the delete, since the calendar and time field it reads go with the
    // dialog.
    const std::optional<TDateTime> picked = dialog->PickedValue();
    delete dialog;
    if (!confirmed || !picked)
        return false;
    value = *picked;
    return true;
}
