#include "controls/jtext.h"

#include <QPainter>

#include "base/filemanager.h"
#include "base/widgetcolors.h"
#include "controls/controlbitmaps.h"

namespace {

// Every kind of line break starts a new line, as it does on the platform.
QString WithPlainLineBreaks(QString text)
{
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
    painter.drawText(rect().adjusted(m_textIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     WithPlainLineBreaks(m_caption));
}

// ---------------------------------------------------------------- TJCheckBox

TJCheckBox::TJCheckBox(QWidget *parent)
    : TJText(parent), m_checkedBitmap(ControlBitmap(QStringLiteral("JCHECKBOX"))),
      m_uncheckedBitmap(ControlBitmap(QStringLiteral("JUNCHECKBOX")))
{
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
    painter.drawPixmap(0, 0, m_checked ? m_checkedBitmap : m_uncheckedBitmap);
}

// ---------------------------------------------------------------- TJRadioBox

TJRadioBox::TJRadioBox(QWidget *parent)
    : TJText(parent), m_checkedBitmap(TransparentBitmap(ControlBitmap(QStringLiteral("JRADIOBOX")))),
      m_uncheckedBitmap(TransparentBitmap(ControlBitmap(QStringLiteral("JUNRADIOBOX"))))
{
    SetTextIndent(16);
}

void TJRadioBox::SetChecked(bool value)
{
    m_checked = value;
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
    if (!m_url.isEmpty())
        TFileManager::ShellOpen(m_url);
}
