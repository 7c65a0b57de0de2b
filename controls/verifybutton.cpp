/*
 * Implements validation buttons that find their input control among their siblings by name, check
 * its entry and show the outcome as one of three pictures. LinkControl binds the control and
 * installs this button as an event filter on it, and on a windowed control's inner widgets too, so
 * the next key press or click resets the picture. Until it has bound something, Validate fails and
 * Value gives 0. Subclasses read the entry through property names and parse numbers with the
 * user's locale. The date button instead opens a calendar and writes the picked day back.
 */
#include "controls/verifybutton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "controls/calwindow.h"
#include "controls/controlbitmaps.h"
#include "controls/shortdates.h"
#include "controls/verifybitmaps.h"

namespace {

// Reads the first of Names that the object's class declares, so the order gives priority. Dynamic
// properties are not found, and when none of the names matches, the invalid variant reads as an
// empty text or false.
QVariant FirstProperty(const QObject *object, std::initializer_list<const char *> names)
{
    const QMetaObject *meta = object->metaObject();
    for (const char *name : names) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            return meta->property(index).read(object);
    }
    return QVariant();
}

// Numbers as the user types them: the locale's decimal separator, no
// thousands separators, and nothing that is not a finite number.
QLocale NumberLocale()
{
    QLocale locale;
    // Without this option a comma-grouping locale would read "1,234" as 1234; with it that text
    // fails.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

bool TryTextToFloat(const QString &text, double &value)
{
    bool ok = false;
    const double read = NumberLocale().toDouble(text.trimmed(), &ok);
    // Surrounding blanks are accepted; a text the locale reads as an infinity or not-a-number is
    // refused.
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool TryTextToInt32(const QString &text, int &value)
{
    bool ok = false;
    const int read = NumberLocale().toInt(text.trimmed(), &ok);
    // A number outside the int range, such as 3000000000, fails the conversion rather than
    // wrapping.
    if (!ok)
        return false;
    value = read;
    return true;
}

} // namespace

// ---------------------------------------------------------------- TVerifyButton

TVerifyButton::TVerifyButton(const QString &kindBitmap, QWidget *parent)
    : TGraphicControl(parent),
      m_bitmaps{ TransparentBitmap(VerifyBitmap(kindBitmap)), TransparentBitmap(VerifyBitmap("VAL_WARNING")),
                 TransparentBitmap(VerifyBitmap("VAL_ERROR")) }
{
    // Moving is allowed, resizing is not: Qt holds every requested size to this.
    setFixedSize(ButtonSize, ButtonSize);
    setCursor(Qt::ArrowCursor);
}

TVerifyButton::~TVerifyButton()
{
    Unhook();
}

double TVerifyButton::Value() const
{
    return m_linked ? GetValue() : 0;
}

void TVerifyButton::LinkControl()
{
    // Dropping the previous binding first means a rebind, or a name that now matches nothing,
    // leaves no stale filters and no stale link.
    Unhook();
    QWidget *parent = parentWidget();
    if (!parent || m_myControl.isEmpty())
        return;
    for (QObject *child : parent->children()) {
        // A page holds hundreds of controls: the length rules most out before
        // the dearer comparison without regard to case.
        if (child == this || !child->isWidgetType())
            continue;
        const QString name = child->objectName();
        if (name.size() != m_myControl.size() || name.compare(m_myControl, Qt::CaseInsensitive) != 0)
            continue;
        auto *widget = static_cast<QWidget *>(child);
        m_linked = widget;
        m_hooked << widget;
        // A self-drawn control takes no keys, so its click is what resets;
        // a windowed one may pass the keys on to inner widgets.
        if (!qobject_cast<TGraphicControl *>(widget))
            for (QWidget *inner : widget->findChildren<QWidget *>())
                m_hooked << inner;
        for (const QPointer<QWidget> &hooked : std::as_const(m_hooked))
            hooked->installEventFilter(this);
        return;
    }
}

void TVerifyButton::Unhook()
{
    for (const QPointer<QWidget> &hooked : std::as_const(m_hooked))
        if (hooked)
            hooked->removeEventFilter(this);
    m_hooked.clear();
    m_linked = nullptr;
}

bool TVerifyButton::eventFilter(QObject *watched, QEvent *event)
{
    if (m_linked) {
        // For a self-drawn control only a left-button release resets the picture; for a windowed
        // one any key press in the control or its inner widgets does.
        if (qobject_cast<TGraphicControl *>(m_linked)) {
            if (event->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                ResetState();
        } else if (event->type() == QEvent::KeyPress) {
            ResetState();
        }
    }
    return TGraphicControl::eventFilter(watched, event);
}

bool TVerifyButton::Validate()
{
    // Valid starts true and ValidateValue may only clear it; an unbound button fails with the
    // error picture whatever the subclass would say.
    bool valid = true;
    if (m_linked) {
        ValidateValue(valid);
        SetState(valid ? vsNormal : vsWarning);
    } else {
        valid = false;
        SetState(vsError);
    }
    return valid;
}

void TVerifyButton::ResetState()
{
    SetState(vsNormal);
}

void TVerifyButton::Click()
{
    TGraphicControl::Click();
    Validate();
}

QString TVerifyButton::LinkedText() const
{
    return m_linked ? FirstProperty(m_linked, { "Text", "text", "plainText", "currentText" }).toString() : QString();
}

bool TVerifyButton::LinkedChecked() const
{
    return m_linked && FirstProperty(m_linked, { "Checked", "checked" }).toBool();
}

void TVerifyButton::SetState(TVerifyState state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
}

void TVerifyButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The 16-pixel picture sits two pixels down in the 21-pixel square; m_state indexes the
    // pictures in the constructor's order: kind, warning, error.
    painter.drawPixmap(0, 2, m_bitmaps[m_state]);
}

// ---------------------------------------------------------------- TStringValidate

TStringValidate::TStringValidate(QWidget *parent) : TVerifyButton(QStringLiteral("VAL_KEYBD"), parent) { }

double TStringValidate::GetValue() const
{
    return TextLength();
}

int TStringValidate::TextLength() const
{
    return int(LinkedText().length());
}

void TStringValidate::ValidateValue(bool &valid)
{
    // Blanks count: the length is the one the reply holds.
    const int length = TextLength();
    // An optional empty entry passes untouched; otherwise one character is needed even with
    // MinLength 0. With MaxLength 50 and Required set, an empty text fails, three blanks pass and
    // 51 characters fail.
    if (Required() || length > 0)
        valid = length >= 1 && length >= m_minLength && length <= m_maxLength;
}

// ---------------------------------------------------------------- TNumberValidate

TNumberValidate::TNumberValidate(QWidget *parent) : TVerifyButton(QStringLiteral("VAL_CALC"), parent) { }

double TNumberValidate::GetValue() const
{
    double value = 0;
    return TryTextToFloat(LinkedText(), value) ? value : 0;
}

void TNumberValidate::ValidateValue(bool &valid)
{
    const QString text = LinkedText().trimmed();
    // The text is trimmed, so an optional entry of blanks alone passes.
    if (!Required() && text.isEmpty())
        return;
    if (m_allowDecimals) {
        double value = 0;
        // With AllowNegative off, "-2" fails; with AllowDecimals off, "2.5" fails because only a
        // whole int is read.
        valid = TryTextToFloat(text, value) && (m_allowNegative || value >= 0);
    } else {
        int value = 0;
        valid = TryTextToInt32(text, value) && (m_allowNegative || value >= 0);
    }
}

// ---------------------------------------------------------------- TDateValidate

TDateValidate::TDateValidate(QWidget *parent) : TVerifyButton(QStringLiteral("VAL_CALENDAR"), parent) { }

double TDateValidate::GetValue() const
{
    if (m_weekNumbers) {
        double week = 0;
        return TryTextToFloat(LinkedText(), week) ? week : 0;
    }
    QDate date;
    return TryShortTextToDate(LinkedText(), date) ? DateToDayCount(date) : 0;
}

void TDateValidate::ValidateValue(bool &valid)
{
    const QString text = LinkedText();
    // Not trimmed, unlike the number check, so an optional entry of blanks alone is still checked.
    if (!Required() && text.isEmpty())
        return;
    if (m_weekNumbers) {
        int week = -1;
        // Week numbers 0 to 53 pass; "54" or "-1" fails.
        valid = TryTextToInt32(text, week) && week >= 0 && week <= 53;
    } else {
        QDate date;
        valid = TryShortTextToDate(text, date);
    }
}

void TDateValidate::Click()
{
    TGraphicControl::Click();
    // Unlike the base click, no validation runs here; an unbound button shows the error picture
    // and opens nothing.
    if (!LinkedControl()) {
        SetState(vsError);
        return;
    }
    ShowCalendar();
}

TCalWindow *TDateValidate::ShowCalendar()
{
    QWidget *target = LinkedControl();
    if (!target)
        return nullptr;
    auto *window = new TCalWindow;
    window->SetShowToday(m_showToday);
    window->SetColor(clWhite);
    QFont windowFont = font();
    windowFont.setPointSize(8);
    window->setFont(windowFont);
    window->SetDate(InitialDate());

    // Just below the bound control, wherever it sits inside the form.
    const QPoint below(target->x(), target->y() + target->height() + 2);
    // The target's position is relative to its parent, so the parent maps it to the screen; a
    // target without a parent maps (0, height + 2) in its own coordinates instead.
    const QPoint p = target->parentWidget() ? target->parentWidget()->mapToGlobal(below)
                                            : target->mapToGlobal(below - target->pos());
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    const int width = window->width();
    const int height = window->height();
    // The window flips left or up when it would pass the screen's width or height: on a screen
    // 1920 wide, a 200-wide calendar at x 1800 opens at 1600, its right edge at the control's
    // left.
    const int left = p.x() + width < available.width() ? p.x() : p.x() - width;
    const int top = p.y() + height < available.height() ? p.y() : p.y() - height;
    window->move(left, top);

    // The button may be gone by the time the user picks a day.
    QPointer<TDateValidate> self(this);
    // Capturing a guarded pointer means a pick made after the button is gone does nothing.
    window->OnDatePicked = [self](TCalWindow *sender) {
        if (self)
            self->DatePicked(sender->SelectedDate());
    };
    window->show();
    return window;
}

QDate TDateValidate::InitialDate() const
{
    const QDate today = QDate::currentDate();
    if (m_weekNumbers) {
        int week = 0;
        // An unreadable entry becomes week 0; whenever the week gives no valid Monday, the
        // calendar opens on today.
        if (!TryTextToInt32(LinkedText(), week))
            week = 0;
        const QDate monday = IsoWeekMonday(today.year(), week);
        return monday.isValid() ? monday : today;
    }
    QDate date;
    return TryShortTextToDate(LinkedText(), date) ? date : today;
}

void TDateValidate::DatePicked(const QDate &date)
{
    QWidget *target = LinkedControl();
    if (!target)
        return;
    // Week mode writes the ISO week of the picked day, so 1 January can give 52 or 53.
    const QString text = m_weekNumbers ? QString::number(date.weekNumber()) : DateToShortText(date);
    if (auto *edit = qobject_cast<QLineEdit *>(target)) {
        edit->setText(text);
        edit->selectAll();
        // A picked date is the user's entry, as typing it would be.
        edit->setModified(true);
    } else {
        // A control without a declared Text property gets a dynamic one of that name instead.
        target->setProperty("Text", text);
    }
    ResetState();
}

// ---------------------------------------------------------------- TCheckValidate

TCheckValidate::TCheckValidate(QWidget *parent) : TVerifyButton(QStringLiteral("VAL_MOUSE"), parent) { }

double TCheckValidate::GetValue() const
{
    return LinkedChecked() ? 1 : 0;
}

void TCheckValidate::ValidateValue(bool &valid)
{
    if (Required())
        valid = LinkedChecked();
}
