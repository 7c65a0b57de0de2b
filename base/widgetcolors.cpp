#include "base/widgetcolors.h"

#include <QVariant>
#include <QWidget>

namespace {

const char *const FontColorProperty = "vxFontColor";
const char *const ControlColorProperty = "vxControlColor";

const std::initializer_list<QPalette::ColorRole> FontRoles = {QPalette::WindowText, QPalette::Text,
                                                               QPalette::ButtonText};
const std::initializer_list<QPalette::ColorRole> ControlRoles = {QPalette::Window, QPalette::Base,
                                                                  QPalette::Button};

void SetRoles(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    const QColor value = ColorToQColor(color);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, value);
}

bool Remembered(const QWidget *widget, const char *property, TColor &color)
{
    bool ok = false;
    const int value = widget->property(property).toInt(&ok);
    if (ok)
        color = TColor(value);
    return ok;
}

// Elements set their look when created and again from the form file, mostly
// to the same colour. A palette change travels through every child widget
// with an event each, so an unchanged colour is not set again.
bool Unchanged(const QWidget *widget, const char *property, std::initializer_list<QPalette::ColorRole> roles,
               TColor color)
{
    TColor current = clNone;
    if (!Remembered(widget, property, current) || current != color)
        return false;
    const QColor value = ColorToQColor(color);
    const QPalette &palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        if (palette.color(role) != value)
            return false;
    return true;
}

void SetColors(QWidget *widget, const char *property, std::initializer_list<QPalette::ColorRole> roles,
               TColor color)
{
    if (Unchanged(widget, property, roles, color))
        return;
    widget->setProperty(property, int(color));
    QPalette palette = widget->palette();
    SetRoles(palette, roles, color);
    widget->setPalette(palette);
}

} // namespace

void SetFontColor(QWidget *widget, TColor color)
{
    SetColors(widget, FontColorProperty, FontRoles, color);
}

TColor FontColor(const QWidget *widget, TColor def)
{
    Remembered(widget, FontColorProperty, def);
    return def;
}

void SetControlColor(QWidget *widget, TColor color)
{
    SetColors(widget, ControlColorProperty, ControlRoles, color);
}

TColor ControlColor(const QWidget *widget, TColor def)
{
    Remembered(widget, ControlColorProperty, def);
    return def;
}

void SetFontAndControlColors(QWidget *widget, TColor fontColor, TColor controlColor)
{
    const bool fontSame = Unchanged(widget, FontColorProperty, FontRoles, fontColor);
    const bool controlSame = Unchanged(widget, ControlColorProperty, ControlRoles, controlColor);
    if (fontSame && controlSame)
        return;
    widget->setProperty(FontColorProperty, int(fontColor));
    widget->setProperty(ControlColorProperty, int(controlColor));
    QPalette palette = widget->palette();
    SetRoles(palette, FontRoles, fontColor);
    SetRoles(palette, ControlRoles, controlColor);
    widget->setPalette(palette);
}
