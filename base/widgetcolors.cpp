#include "base/widgetcolors.h"

#include <QVariant>
#include <QWidget>

namespace {

const char *const FontColorProperty = "vxFontColor";
const char *const ControlColorProperty = "vxControlColor";

void SetRoles(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    QPalette palette = widget->palette();
    const QColor value = ColorToQColor(color);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, value);
    widget->setPalette(palette);
}

TColor Remembered(const QWidget *widget, const char *property, TColor def)
{
    bool ok = false;
    const int value = widget->property(property).toInt(&ok);
    return ok ? TColor(value) : def;
}

} // namespace

void SetFontColor(QWidget *widget, TColor color)
{
    widget->setProperty(FontColorProperty, int(color));
    SetRoles(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color);
}

TColor FontColor(const QWidget *widget, TColor def)
{
    return Remembered(widget, FontColorProperty, def);
}

void SetControlColor(QWidget *widget, TColor color)
{
    widget->setProperty(ControlColorProperty, int(color));
    SetRoles(widget, {QPalette::Window, QPalette::Base, QPalette::Button}, color);
}

TColor ControlColor(const QWidget *widget, TColor def)
{
    return Remembered(widget, ControlColorProperty, def);
}
