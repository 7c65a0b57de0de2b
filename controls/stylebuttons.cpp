/*
 * Rows of three checkable tool buttons that edit one integer value. TStyleButtons builds the
 * buttons, lays them out in equal thirds and routes each click to Press. Subclasses decide through
 * PressedValue what a press makes of the value, and through IsDown which buttons show as checked.
 * TFontButtons toggles one bit per button; TAlignButtons and TLayoutButtons each pick one of three
 * values in an exclusive group, with glyphs drawn by StyleButtonGlyph.
 */
#include "controls/stylebuttons.h"

#include <QButtonGroup>
#include <QHash>
#include <QPainter>
#include <QToolButton>

#include "base/vxapplication.h"

namespace {

constexpr int GlyphSize = 12;
const QColor GlyphGrey(128, 128, 128);

// Five lines of text, long and short in turn, set against the left edge, the
// middle or the right edge.
QPixmap TextLinesGlyph(Qt::Alignment alignment)
{
    QPixmap glyph(GlyphSize, GlyphSize);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    for (int line = 0; line < 5; ++line) {
        // Lines on rows 1, 3, 5, 7 and 9 alternate between 10 and 6 pixels wide.
        const int width = line % 2 == 0 ? 10 : 6;
        int left = 1;
        if (alignment & Qt::AlignHCenter)
            left = (GlyphSize - width) / 2;
        else if (alignment & Qt::AlignRight)
            left = GlyphSize - 1 - width;
        p.fillRect(left, 1 + 2 * line, width, 1, Qt::black);
    }
    return glyph;
}

// Three bars, two rows high, one above the other; the chosen one black.
QPixmap BarsGlyph(int blackBar)
{
    QPixmap glyph(GlyphSize, GlyphSize);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    for (int bar = 0; bar < 3; ++bar)
        p.fillRect(1, 1 + 4 * bar, 10, 2, bar == blackBar ? QColor(Qt::black) : GlyphGrey);
    return glyph;
}

QToolButton *MakeSpeedButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoRaise(false);
    // Each button is a tab stop of its own, so the row can be used from the
    // keyboard: Space presses the focused button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The alignment buttons from left to right show these values.
constexpr TAlignment AlignmentOfButton[] = { taLeftJustify, taCenter, taRightJustify };

} // namespace

QPixmap StyleButtonGlyph(const QString &resourceName)
{
    static QHash<QString, QPixmap> cache;
    // Names match regardless of case, and the cache is keyed on the upper-case name.
    const QString name = resourceName.toUpper();
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return *found;
    QPixmap glyph;
    if (name == QLatin1String("GLLEFTALIGN"))
        glyph = TextLinesGlyph(Qt::AlignLeft);
    else if (name == QLatin1String("GLCENTERALIGN"))
        glyph = TextLinesGlyph(Qt::AlignHCenter);
    else if (name == QLatin1String("GLRIGHTALIGN"))
        glyph = TextLinesGlyph(Qt::AlignRight);
    else if (name == QLatin1String("GLTOPALIGN"))
        glyph = BarsGlyph(0);
    else if (name == QLatin1String("GLVCENTERALIGN"))
        glyph = BarsGlyph(1);
    else if (name == QLatin1String("GLBOTTOMALIGN"))
        glyph = BarsGlyph(2);
    else
        return glyph;
    cache.insert(name, glyph);
    return glyph;
}

TStyleButtons::TStyleButtons(QWidget *parent, bool exclusive) : QWidget(parent)
{
    if (exclusive) {
        // In an exclusive group the buttons act as radio buttons; each is added with its index as
        // its id.
        m_group = new QButtonGroup(this);
        m_group->setExclusive(true);
    }
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i] = MakeSpeedButton(this);
        if (m_group)
            m_group->addButton(m_buttons[i], i);
        // Each click goes through Press, whether the group made the change or the button toggled
        // itself.
        connect(m_buttons[i], &QToolButton::clicked, this, [this, i] { Press(i); });
    }
    resize(DefaultWidth, DefaultHeight);
}

void TStyleButtons::SetValue(int value)
{
    // Setting the current value again neither updates the buttons nor calls OnChange; OnClick is
    // called only for presses.
    if (value == m_value)
        return;
    m_value = value;
    ShowValue();
    if (OnChange)
        OnChange(this);
}

void TStyleButtons::ShowValue()
{
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setChecked(IsDown(i, m_value));
}

void TStyleButtons::Press(int index)
{
    if (m_readOnly) {
        // The click has already toggled the button; showing the stored value puts it back.
        ShowValue();
        return;
    }
    // Qt's signal delivery is built without unwinding: an error of a handler
    // ends in the error box here, as the application would report it.
    try {
        // The value is stored before ShowValue and OnChange run, so handlers read the new value;
        // OnClick comes last.
        m_value = PressedValue(index, m_value);
        ShowValue();
        if (OnChange)
            OnChange(this);
        if (OnClick)
            OnClick(this);
    } catch (const std::exception &error) {
        TVxApplication::ShowException(error);
    }
}

void TStyleButtons::resizeEvent(QResizeEvent *event)
{
    // Each button gets the width divided by ButtonCount, rounded down: 70 pixels give three
    // buttons 23 wide and one spare pixel at the right.
    const int third = width() / ButtonCount;
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setGeometry(i * third, 0, third, height());
    QWidget::resizeEvent(event);
}

TFontButtons::TFontButtons(QWidget *parent) : TStyleButtons(parent, false)
{
    const struct
    {
        const char *text;
        TFontStyle style;
    } faces[] = { { "B", fsBold }, { "I", fsItalic }, { "U", fsUnderline } };
    for (int i = 0; i < ButtonCount; ++i) {
        Button(i)->setText(QString::fromLatin1(faces[i].text));
        QFont face = Button(i)->font();
        SetFontStyles(face, faces[i].style);
        Button(i)->setFont(face);
    }
}

int TFontButtons::PressedValue(int index, int current) const
{
    return current ^ (1 << index);
}

bool TFontButtons::IsDown(int index, int value) const
{
    return value & (1 << index);
}

TAlignButtons::TAlignButtons(QWidget *parent) : TStyleButtons(parent, true)
{
    const char *glyphs[] = { "GLLEFTALIGN", "GLCENTERALIGN", "GLRIGHTALIGN" };
    for (int i = 0; i < ButtonCount; ++i)
        Button(i)->setIcon(StyleButtonGlyph(QString::fromLatin1(glyphs[i])));
    Button(0)->setChecked(true);
}

void TAlignButtons::SetAlignmentInt(int value)
{
    // Values other than the three alignments are ignored.
    if (value == taLeftJustify || value == taRightJustify || value == taCenter)
        SetValue(value);
}

int TAlignButtons::PressedValue(int index, int) const
{
    return AlignmentOfButton[index];
}

bool TAlignButtons::IsDown(int index, int value) const
{
    return AlignmentOfButton[index] == value;
}

TLayoutButtons::TLayoutButtons(QWidget *parent) : TStyleButtons(parent, true)
{
    const char *glyphs[] = { "GLTOPALIGN", "GLVCENTERALIGN", "GLBOTTOMALIGN" };
    for (int i = 0; i < ButtonCount; ++i)
        Button(i)->setIcon(StyleButtonGlyph(QString::fromLatin1(glyphs[i])));
    Button(0)->setChecked(true);
}

void TLayoutButtons::SetLayoutInt(int value)
{
    // Values outside tlTop to tlBottom are ignored; a layout value is also its button's index.
    if (value >= tlTop && value <= tlBottom)
        SetValue(value);
}

int TLayoutButtons::PressedValue(int index, int) const
{
    return index;
}

bool TLayoutButtons::IsDown(int index, int value) const
{
    return index == value;
}
