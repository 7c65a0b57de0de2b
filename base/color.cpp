#include "base/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColorOf(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0:
        return palette.color(QPalette::Button); // scroll bar
    case 1:
        return palette.color(QPalette::Dark); // desktop
    case 2:
    case 27:
        return palette.color(QPalette::Highlight); // active caption
    case 3:
    case 28:
        return palette.color(QPalette::Mid); // inactive caption
    case 4:
    case 30:
        return palette.color(QPalette::Window); // menu
    case 5:
        return palette.color(QPalette::Base); // window
    case 6:
        return palette.color(QPalette::Shadow); // window frame
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::Text); // window text
    case 9:
        return palette.color(QPalette::HighlightedText); // caption text
    case 10:
    case 11:
        return palette.color(QPalette::Window); // borders
    case 12:
        return palette.color(QPalette::Mid); // application workspace
    case 13:
    case 29:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 19:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 21:
        return palette.color(QPalette::Shadow); // 3D dark shadow
    case 22:
        return palette.color(QPalette::Midlight); // 3D light
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    case 26:
        return palette.color(QPalette::Link); // hot light
    default:
        break;
    }
    return palette.color(QPalette::Window);
}

} // namespace

bool IsSystemColor(TColor color)
{
    const quint32 high = quint32(color) >> 24;
    return high == 0x80 || high == 0xFF;
}

QColor ColorToQColor(TColor color)
{
    if (IsSystemColor(color))
        return SystemColorOf(int(quint32(color) & 0xFF));
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color == clDefault)
        return QGuiApplication::palette().color(QPalette::Window);
    const quint32 value = quint32(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return TColor(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}
