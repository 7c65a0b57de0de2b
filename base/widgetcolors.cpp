/*
 * Sets text and background colours on widgets by writing palette roles, and remembers each TColor
 * set per widget in a side table so the getters return it exactly. A setter skips the palette
 * write when the remembered colour matches and every target role already shows it. The combined
 * setter writes both groups in one palette change.
 */
#include "base/widgetcolors.h"

#include <QWidget>

#include <optional>

#include "base/objectdata.h"

namespace {

// The colours last set on a widget.
struct TSetColors
{
    std::optional<TColor> font, control;
};
using TColorKind = std::optional<TColor> TSetColors::*;
const TColorKind FontColorProperty = &TSetColors::font;
const TColorKind ControlColorProperty = &TSetColors::control;
using TSetColorsTable = TObjectData<TSetColors>;

void Remember(QWidget *widget, TColorKind kind, TColor color)
{
    const TSetColors *known = TSetColorsTable::Table().Find(widget);
    // Starts from the existing entry, so setting one colour keeps the other.
    TSetColors colors = known ? *known : TSetColors{};
    colors.*kind = color;
    TSetColorsTable::Table().Set(widget, colors);
}

const std::initializer_list<QPalette::ColorRole> FontRoles = { QPalette::WindowText, QPalette::Text,
                                                               QPalette::ButtonText };
const std::initializer_list<QPalette::ColorRole> ControlRoles = { QPalette::Window, QPalette::Base, QPalette::Button };

void SetRoles(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    const QColor value = ColorToQColor(color);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, value);
}

bool Remembered(const QWidget *widget, TColorKind kind, TColor &color)
{
    const TSetColors *known = TSetColorsTable::Table().Find(widget);
    // False when the widget has no entry or that colour was never set; Color is then left
    // untouched.
    if (!known || !(known->*kind))
        return false;
    color = *(known->*kind);
    return true;
}

// Elements set their look when created and again from the form file, mostly
// to the same colour. A palette change travels through every child widget
// with an event each, so an unchanged colour is not set again.
bool Unchanged(const QWidget *widget, TColorKind property, std::initializer_list<QPalette::ColorRole> roles,
               TColor color)
{
    TColor current = clNone;
    // Both checks are needed: a matching record is not enough if the palette was changed
    // elsewhere, and matching roles are not enough when no record exists for the getter to return.
    if (!Remembered(widget, property, current) || current != color)
        return false;
    const QColor value = ColorToQColor(color);
    const QPalette &palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        if (palette.color(role) != value)
            return false;
    return true;
}

void SetColors(QWidget *widget, TColorKind property, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    if (Unchanged(widget, property, roles, color))
        return;
    Remember(widget, property, color);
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
    // Def comes back unchanged when no font colour was remembered.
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
    // Both groups are rewritten when either one differs.
    const bool fontSame = Unchanged(widget, FontColorProperty, FontRoles, fontColor);
    const bool controlSame = Unchanged(widget, ControlColorProperty, ControlRoles, controlColor);
    if (fontSame && controlSame)
        return;
    // Replaces the whole entry, since both colours are given.
    TSetColorsTable::Table().Set(widget, TSetColors{ fontColor, controlColor });
    QPalette palette = widget->palette();
    SetRoles(palette, FontRoles, fontColor);
    SetRoles(palette, ControlRoles, controlColor);
    widget->setPalette(palette);
}
