/*
 * Draws and runs a colour picker: a stretched palette of 14 cells, then a strip holding a slider
 * button, a hexadecimal-text button and a swatch of the selected colour. A press on the palette
 * reads the clicked pixel from the control's own drawing, and a release inside the control then
 * raises OnClick. The strip's buttons open pop-up windows placed by ColorPopupPlace. Each pop-up
 * works on its own copy of the colour and hands it back through ChooseColor on accept. Colours are
 * TColor values with red in the lowest byte, and both bitmaps are drawn once and cached by name.
 */
#include "designer/editors/coloredit.h"

#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QValidator>

#include "base/vxapplication.h"

namespace {

// Face, shadows and highlight of the raised strip buttons.
const QColor Face(192, 192, 192);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor Light(255, 255, 255);

constexpr int CellSize = 9;
constexpr int PaletteColumns = 7;
// The palette's cells, row by row, as "#RRGGBB".
const char *const PaletteCells[2][PaletteColumns] = {
    { "#000000", "#808080", "#FF0000", "#FFFF00", "#00FF00", "#C0DCC0", "#FFCAB0" },
    { "#FFFFFF", "#C0C0C0", "#00FFFF", "#0000FF", "#FF00FF", "#A6CAF0", "#FFFF80" },
};

constexpr int StripButtonWidth = 20;
constexpr int StripHeight = 19;
// Inside the client area, from its right edge.
constexpr int SliderButtonFromRight = 60;
constexpr int TextButtonFromRight = 40;
constexpr int SwatchFromRight = 20;

QPixmap DrawPalette()
{
    // 7 by 2 cells of 9 pixels give a 63 by 18 pixmap, which paintEvent stretches over the palette
    // area.
    QPixmap palette(PaletteColumns * CellSize, 2 * CellSize);
    QPainter p(&palette);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < PaletteColumns; ++column)
            p.fillRect(column * CellSize, row * CellSize, CellSize, CellSize,
                       QColor(QLatin1String(PaletteCells[row][column])));
    return palette;
}

void DrawRaisedButton(QPainter &p, int left)
{
    // Light top and left edges, with a dark outer line and a grey inner line on the bottom and
    // right, make each 20 by 19 button look raised.
    const int right = left + StripButtonWidth - 1;
    const int bottom = StripHeight - 1;
    p.fillRect(left, 0, StripButtonWidth, StripHeight, Face);
    p.setPen(Light);
    p.drawLine(left, 0, right - 1, 0);
    p.drawLine(left, 0, left, bottom - 1);
    p.setPen(DarkShadow);
    p.drawLine(left, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
    p.setPen(Shadow);
    p.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
    p.drawLine(right - 1, 1, right - 1, bottom - 1);
}

QPixmap DrawStrip()
{
    // 60 by 19: the slider, text and swatch buttons side by side, from left to right.
    QPixmap strip(3 * StripButtonWidth, StripHeight);
    QPainter p(&strip);
    for (int button = 0; button < 3; ++button)
        DrawRaisedButton(p, button * StripButtonWidth);

    // Three sliders: red, green and blue tracks, each with its thumb.
    const struct
    {
        QColor track;
        int thumb;
    } sliders[] = { { QColor(255, 0, 0), 11 }, { QColor(0, 192, 0), 6 }, { QColor(0, 0, 255), 9 } };
    for (int i = 0; i < 3; ++i) {
        // Tracks lie on rows 5, 9 and 13, from x 4 to 15. Each thumb is 2 wide and 3 high and
        // starts one row above its track.
        const int y = 4 + 4 * i;
        p.fillRect(4, y + 1, 12, 1, sliders[i].track);
        p.fillRect(sliders[i].thumb, y, 2, 3, Qt::black);
    }

    // A hash sign: the colour as hexadecimal text.
    const int h = StripButtonWidth;
    p.fillRect(h + 7, 4, 1, 10, Qt::black);
    p.fillRect(h + 11, 4, 1, 10, Qt::black);
    p.fillRect(h + 5, 7, 9, 1, Qt::black);
    p.fillRect(h + 5, 11, 9, 1, Qt::black);

    // The box the swatch is painted into.
    p.setPen(Qt::black);
    // With a 1-pixel pen the box covers x 41 to 59 and y 0 to 17 of the strip. paintEvent fills
    // its inside with the selected colour.
    p.drawRect(2 * StripButtonWidth + 1, 0, StripButtonWidth - 2, StripHeight - 2);
    return strip;
}

// The check mark and the cross of the pop-ups' accept and cancel buttons.
QIcon MarkIcon(bool accept)
{
    QPixmap glyph(14, 14);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    if (accept) {
        p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPointF tick[] = { { 2.5, 7.5 }, { 5.5, 10.5 }, { 11.5, 3.5 } };
        p.drawPolyline(tick, 3);
    } else {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(4, 4), QPointF(10, 10));
        p.drawLine(QPointF(10, 4), QPointF(4, 10));
    }
    return QIcon(glyph);
}

// Lower-case letters as upper case, as they are typed.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Always Acceptable: it never rejects input, it only turns it to upper case. ColorFromText
    // decides whether the text is a colour.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Red is the lowest byte, green the next and blue the one above. For 0x00FF8040, Red gives 0x40,
// Green 0x80 and Blue 0xFF, and Rgb packs them back the same way.
int Red(TColor color)
{
    return color & 0xFF;
}
int Green(TColor color)
{
    return (color >> 8) & 0xFF;
}
int Blue(TColor color)
{
    return (color >> 16) & 0xFF;
}
TColor Rgb(int red, int green, int blue)
{
    return TColor(red | (green << 8) | (blue << 16));
}

QRect ScreenOf(const QWidget *widget)
{
    // The widget's screen, or the primary one if it has none yet. An empty rectangle if there is
    // no screen at all.
    QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QPixmap ColorEditBitmap(const QString &resourceName)
{
    // Each bitmap is drawn on first request and then kept in a static cache. Names match in any
    // case.
    static QHash<QString, QPixmap> drawn;
    const QString name = resourceName.toUpper();
    if (const auto found = drawn.constFind(name); found != drawn.constEnd())
        return *found;
    // An unknown name returns a null pixmap, which is not cached.
    QPixmap bitmap;
    if (name == QLatin1String("COL_EDT_B"))
        bitmap = DrawStrip();
    else if (name == QLatin1String("COL_EDT_P"))
        bitmap = DrawPalette();
    else
        return bitmap;
    drawn.insert(name, bitmap);
    return bitmap;
}

TColorEdit::TColorEdit(QWidget *parent) : TKoControl(parent)
{
    // A click must give the control focus before it picks a colour; see mousePressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Whatever height it is given, the control keeps its own.
    setFixedHeight(FixedHeight);
    resize(InitialWidth, FixedHeight);
}

void TColorEdit::SetSelectedColor(TColor color)
{
    // A system colour is stored as the plain colour it converts to now, so the swatch and the
    // pop-ups work on RGB values.
    if (IsSystemColor(color))
        color = QColorToColor(ColorToQColor(color));
    m_selectedColor = color;
    update();
}

void TColorEdit::ChooseColor(TColor color)
{
    // The pop-ups call this. Unlike SetSelectedColor it also raises OnClick, as a palette click
    // does.
    SetSelectedColor(color);
    RaiseClick();
}

QRect TColorEdit::PaletteRect() const
{
    const QRect client = contentsRect();
    // Everything left of the strip, which takes StripWidth on the right.
    return QRect(client.left(), client.top(), client.width() - StripWidth, client.height());
}

QRect TColorEdit::SliderButtonRect() const
{
    const QRect client = contentsRect();
    // client.right() + 1 is the first x past the client area. With a client from 0 to 99, the
    // slider button covers 40 to 59, the text button 60 to 79, and the swatch keeps 80 to 99.
    return QRect(client.right() + 1 - SliderButtonFromRight, client.top(), StripButtonWidth, client.height());
}

QRect TColorEdit::TextButtonRect() const
{
    const QRect client = contentsRect();
    return QRect(client.right() + 1 - TextButtonFromRight, client.top(), StripButtonWidth, client.height());
}

void TColorEdit::paintEvent(QPaintEvent *event)
{
    TKoControl::paintEvent(event);
    const QRect client = contentsRect();
    const int w = client.width();
    QPainter p(this);
    p.setClipRect(client);
    p.translate(client.topLeft());
    p.drawPixmap(w - StripWidth, 0, ColorEditBitmap(QStringLiteral("COL_EDT_B")));
    // The swatch covers x from w - 18 to w - 2 and y from 1 to 16, inside the box the strip drew.
    p.fillRect(QRect(QPoint(w - 18, 1), QPoint(w - 2, 16)), ColorToQColor(m_selectedColor));
    // Stretched without smoothing, every pixel of the palette is one of its cells.
    p.drawPixmap(QRect(0, 0, w - StripWidth, client.height()), ColorEditBitmap(QStringLiteral("COL_EDT_P")));
}

void TColorEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        TKoControl::mousePressEvent(event);
        return;
    }
    event->accept();
    // Focus is taken only if the control is enabled and accepts click focus. Without focus the
    // press does nothing more.
    if (isEnabled() && (focusPolicy() & Qt::ClickFocus))
        setFocus(Qt::MouseFocusReason);
    if (!hasFocus())
        return;
    const QPoint at = event->position().toPoint();
    // Remembered for the release, which raises OnClick only after a press that began on the
    // palette.
    m_picked = PaletteRect().contains(at);
    if (m_picked) {
        // The colour is read from the control's own drawing of its palette,
        // not from the screen, which the window system may not let us read.
        const QImage pixel = grab(QRect(at, QSize(1, 1))).toImage();
        SetSelectedColor(QColorToColor(pixel.pixelColor(0, 0)));
        return;
    }
    // A new pop-up opens on each press. TColorPopup makes this control its parent.
    if (SliderButtonRect().contains(at))
        OpenPopup(new TColorPopSlider(this));
    else if (TextButtonRect().contains(at))
        OpenPopup(new TColorPopEdit(this));
}

void TColorEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool picked = m_picked;
    m_picked = false;
    // The flag is cleared before anything else, so a release not preceded by a palette press never
    // clicks. A palette press released outside the control still selects the colour, but raises no
    // OnClick.
    if (event->button() == Qt::LeftButton && picked && rect().contains(event->position().toPoint()))
        RaiseClick();
    QWidget::mouseReleaseEvent(event);
}

void TColorEdit::RaiseClick()
{
    // Qt's event delivery is built without unwinding: an error of the
    // handler ends in the error box here, as the application would report it.
    try {
        // Any std::exception from the handler is shown by the application and goes no further.
        if (OnClick)
            OnClick(this);
    } catch (const std::exception &error) {
        TVxApplication::ShowException(error);
    }
}

void TColorEdit::OpenPopup(TPopWindow *popup)
{
    popup->SetColor(Color());
    popup->setFont(font());
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    // ColorPopupPlace places the pop-up against the control's global rectangle, built from its
    // top-left corner and size.
    popup->move(ColorPopupPlace(area, popup->size(), ScreenOf(this)));
    popup->show();
}

QPoint ColorPopupPlace(const QRect &control, const QSize &size, const QRect &screen)
{
    // Below the control by default. Example: a 330 by 30 pop-up under a control at x 1700, y 500,
    // 22 high, on a 1920 by 1040 screen. 1700 + 330 passes 1920, so left becomes 1370, while top
    // stays 522.
    int left = control.x();
    int top = control.y() + control.height();
    if (left + size.width() >= screen.x() + screen.width())
        left -= size.width();
    // Above the control, which stays in sight.
    if (top + size.height() >= screen.y() + screen.height())
        top = control.y() - size.height();
    return { left, top };
}

// setParent with a parent alone would reset the window flags. Passing windowFlags() keeps the
// pop-up a separate window while the edit owns it.
TColorPopup::TColorPopup(TColorEdit *owner, int buttonsLeft)
    : m_owner(owner), m_accept(new QToolButton(this)), m_cancel(new QToolButton(this))
{
    // Owned by the colour edit: it goes with the control at the latest.
    setParent(owner, windowFlags());
    m_accept->setObjectName(QStringLiteral("AcceptButton"));
    m_accept->setIcon(MarkIcon(true));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setIcon(MarkIcon(false));
    for (QToolButton *button : { m_accept, m_cancel }) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_accept->move(buttonsLeft, 1);
    // Cancel sits 25 pixels right of accept, both on row 1. Accept runs the subclass's Accept,
    // while cancel releases without choosing.
    m_cancel->move(buttonsLeft + 25, 1);
    connect(m_accept, &QToolButton::clicked, this, [this] { Accept(); });
    connect(m_cancel, &QToolButton::clicked, this, &TPopWindow::Release);
}

// The slider changes m_working, a copy of the selected colour. The control changes only on accept.
TColorPopSlider::TColorPopSlider(TColorEdit *owner) : TColorPopup(owner, 290), m_working(owner->SelectedColor())
{
    resize(PopupWidth, PopupHeight);
    AcceptButton()->resize(23, PopupHeight - 2);
    CancelButton()->resize(23, PopupHeight - 2);
}

void TColorPopSlider::Accept()
{
    if (Owner())
        Owner()->ChooseColor(m_working);
    Release();
}

void TColorPopSlider::paintEvent(QPaintEvent *event)
{
    TPopWindow::paintEvent(event);
    QPainter p(this);
    const struct
    {
        QColor color;
        int y;
    } tracks[] = { { QColor(255, 0, 0), 5 }, { QColor(0, 255, 0), 15 }, { QColor(0, 0, 255), 25 } };
    for (const auto &track : tracks) {
        p.setPen(QPen(track.color, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(2, track.y, 257, track.y);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    // Each thumb's left edge sits at its component's value, 0 to 255, along tracks drawn from x 2
    // to 257.
    p.drawRect(Red(m_working), 2, 3, 7);
    p.drawRect(Green(m_working), 11, 3, 8);
    p.drawRect(Blue(m_working), 21, 3, 8);
    p.setBrush(ColorToQColor(m_working));
    p.drawRect(270, 2, 17, 26);
}

void TColorPopSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        TColorPopup::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The row is fixed at the press, so a drag keeps changing the same component even if it strays
    // onto another track.
    m_row = at.y();
    Apply(at.x(), m_row);
}

void TColorPopSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        Apply(event->position().toPoint().x(), m_row);
}

void TColorPopSlider::Apply(int x, int row)
{
    // Example: x 130 gives 128, and x 0 is clamped to 0. x 300 is past 262 and is ignored, so
    // presses on the swatch or the buttons change nothing. Rows up to 10 set red, up to 21 green,
    // and the rest blue.
    int value = x - 2;
    if (value > 260)
        return;
    value = qBound(0, value, 255);
    if (row <= 10)
        m_working = Rgb(value, Green(m_working), Blue(m_working));
    else if (row <= 21)
        m_working = Rgb(Red(m_working), value, Blue(m_working));
    else
        m_working = Rgb(Red(m_working), Green(m_working), value);
    update();
}

TColorPopEdit::TColorPopEdit(TColorEdit *owner) : TColorPopup(owner, 90), m_edit(new QLineEdit(this))
{
    resize(PopupWidth, PopupHeight);
    AcceptButton()->resize(23, PopupHeight - 2);
    CancelButton()->resize(23, PopupHeight - 2);
    m_edit->setObjectName(QStringLiteral("ColorText"));
    m_edit->setGeometry(3, 3, 85, 17);
    m_edit->setFrame(false);
    m_edit->setValidator(new TUpperCaseValidator(m_edit));
    const TColor color = owner->SelectedColor();
    // "$" is followed by red, green and blue as two hexadecimal digits each. For example, red 255,
    // green 128 and blue 0 show as "$FF8000".
    m_edit->setText(QStringLiteral("$%1%2%3")
                        .arg(Red(color), 2, 16, QLatin1Char('0'))
                        .arg(Green(color), 2, 16, QLatin1Char('0'))
                        .arg(Blue(color), 2, 16, QLatin1Char('0'))
                        .toUpper());
    m_edit->setFocus();
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { Accept(); });
}

void TColorPopEdit::Accept()
{
    const std::optional<TColor> color = ColorFromText(m_edit->text());
    // Text that is not a colour leaves the pop-up open for correction.
    if (!color)
        return;
    if (Owner())
        Owner()->ChooseColor(*color);
    Release();
}

std::optional<TColor> ColorFromText(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    if (number.startsWith(QLatin1Char('#')))
        number[0] = QLatin1Char('$');
    // "#" becomes "$", and text starting with a digit or A to F is given a "$", so "80" reads as
    // 0x80, not eighty.
    const QChar first = number.at(0);
    if ((first >= QLatin1Char('0') && first <= QLatin1Char('9'))
        || (first >= QLatin1Char('A') && first <= QLatin1Char('F')))
        number.prepend(QLatin1Char('$'));
    // Only text starting with something else, such as a sign, is read as a decimal integer.
    // "$FF8000" gives 0xFF8000, split into red 0xFF, green 0x80 and blue 0, and held as 0x0080FF.
    // Any byte above the lowest 24 bits is dropped.
    bool ok = false;
    quint32 value = 0;
    if (number.startsWith(QLatin1Char('$')))
        value = number.mid(1).toUInt(&ok, 16);
    else
        value = quint32(number.toInt(&ok));
    if (!ok)
        return std::nullopt;
    // Red, green, blue as written; the colour value holds red lowest.
    return Rgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
