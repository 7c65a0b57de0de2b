/*
 * A transparent caption control and three clickable kinds built on it: a check box, a radio box
 * and a link. TJText draws the caption at its indent and a dotted focus frame; the two boxes use a
 * 16-pixel indent and then draw their 13 x 13 bitmap at the left. Each Click first runs the base
 * Click, so OnClick sees the old state, and only then changes state. Radio boxes keep their group
 * exclusive among the parent's direct children and step through it with the arrow keys in tab
 * order.
 */
#include "controls/jtext.h"

#include <QKeyEvent>
#include <QPainter>

#include "base/filemanager.h"
#include "base/taborder.h"
#include "base/widgetcolors.h"
#include "controls/controlbitmaps.h"

namespace {

// Every kind of line break starts a new line, as it does on the platform.
QString WithPlainLineBreaks(QString text)
{
    // "\r\n" must be replaced before a lone "\r", or it would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// ---------------------------------------------------------------- TJText

TJText::TJText(QWidget *parent) : TGraphicControl(parent)
{
    resize(73, 16);
}

void TJText::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TJText::SetTextIndent(int indent)
{
    m_textIndent = indent;
    update();
}

void TJText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(TextColor());
    const QRect textArea = rect().adjusted(m_textIndent, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    QRect drawn;
    // drawn receives the area the text actually covers, which sizes the focus frame below.
    painter.drawText(textArea, flags, WithPlainLineBreaks(m_caption), &drawn);
    if (!hasFocus())
        return;
    // The control is drawn transparent over any background, so the frame
    // takes the text's colour.
    const QRect frame = m_caption.isEmpty() ? rect() : drawn.adjusted(-1, 0, 1, 0);
    painter.setPen(QPen(TextColor(), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The frame is clipped to the control and shrunk by one at the right and bottom, since a
    // rectangle outline reaches one pixel past them.
    painter.drawRect(frame.intersected(rect()).adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- TJCheckBox

TJCheckBox::TJCheckBox(QWidget *parent)
    : TJText(parent),
      m_checkedBitmap(ControlBitmap(QStringLiteral("JCHECKBOX"))),
      m_uncheckedBitmap(ControlBitmap(QStringLiteral("JUNCHECKBOX")))
{
    setFocusPolicy(Qt::StrongFocus);
    SetTextIndent(16);
}

void TJCheckBox::SetChecked(bool value)
{
    m_checked = value;
    update();
}

void TJCheckBox::Click()
{
    TJText::Click();
    SetChecked(!m_checked);
}

void TJCheckBox::paintEvent(QPaintEvent *event)
{
    TJText::paintEvent(event);
    QPainter painter(this);
    // Drawn after the caption pass, the bitmap sits in the indent left free for it.
    painter.drawPixmap(0, 0, m_checked ? m_checkedBitmap : m_uncheckedBitmap);
}

// ---------------------------------------------------------------- TJRadioBox

TJRadioBox::TJRadioBox(QWidget *parent)
    : TJText(parent),
      m_checkedBitmap(TransparentBitmap(ControlBitmap(QStringLiteral("JRADIOBOX")))),
      m_uncheckedBitmap(TransparentBitmap(ControlBitmap(QStringLiteral("JUNRADIOBOX"))))
{
    setFocusPolicy(Qt::StrongFocus);
    SetTextIndent(16);
}

void TJRadioBox::SetChecked(bool value)
{
    m_checked = value;
    // Only checking affects the siblings; unchecking this box leaves the others as they are.
    if (value && parentWidget()) {
        // The others change quietly: their own setters would start this again.
        const auto siblings = parentWidget()->findChildren<TJRadioBox *>(Qt::FindDirectChildrenOnly);
        for (TJRadioBox *other : siblings)
            if (other != this && other->m_groupID == m_groupID)
                other->ClearChecked();
    }
    update();
}

void TJRadioBox::ClearChecked()
{
    m_checked = false;
    update();
}

void TJRadioBox::SetGroupID(int value)
{
    if (value == m_groupID)
        return;
    m_groupID = value;
    ClearChecked();
}

void TJRadioBox::Click()
{
    TJText::Click();
    SetChecked(true);
}

void TJRadioBox::paintEvent(QPaintEvent *event)
{
    TJText::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_checked ? m_checkedBitmap : m_uncheckedBitmap);
}

void TJRadioBox::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        TJText::keyPressEvent(event);
        return;
    }
    // Accepted even without a neighbour, so the window does not scroll instead.
    event->accept();
    if (TJRadioBox *target = GroupNeighbour(step)) {
        target->setFocus(Qt::OtherFocusReason);
        // Click, not SetChecked, so the target raises OnClick and unchecks the rest of its group.
        target->Click();
    }
}

TJRadioBox *TJRadioBox::GroupNeighbour(int step) const
{
    QList<TJRadioBox *> group;
    for (QWidget *child : TabOrderedChildren(parentWidget()))
        if (auto *box = qobject_cast<TJRadioBox *>(child); box && box->m_groupID == m_groupID)
            group.append(box);
    const int at = group.indexOf(const_cast<TJRadioBox *>(this));
    // A box alone in its group, or missing from the tab-ordered list, has no neighbour.
    if (at < 0 || group.size() < 2)
        return nullptr;
    // Adding the size before the modulo keeps the index non-negative: at 0 with step -1 in a group
    // of 3, (0 - 1 + 3) % 3 = 2, the last box.
    return group[(at + step + group.size()) % group.size()];
}

// ---------------------------------------------------------------- TJURL

TJURL::TJURL(QWidget *parent) : TJText(parent)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetFontColor(this, clBlue);
    setCursor(Qt::PointingHandCursor);
}

void TJURL::Click()
{
    TJText::Click();
    // An empty URL opens nothing, though OnClick has already been raised.
    if (!m_url.isEmpty())
        TFileManager::ShellOpen(m_url);
}
