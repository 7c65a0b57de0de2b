#pragma once

#include "base/color.h"

class QWidget;

// Form files keep a control's colours as TColor values, system colours
// included; Qt keeps colours in the palette. These keep both: the TColor is
// remembered on the widget so it reads back exactly, and the palette roles
// that Qt's own and our self-drawn controls paint with follow it.

// Text colour: WindowText, Text and ButtonText.
void SetFontColor(QWidget *widget, TColor color);
TColor FontColor(const QWidget *widget, TColor def = clWindowText);

// Background colour: Window, Base and Button.
void SetControlColor(QWidget *widget, TColor color);
TColor ControlColor(const QWidget *widget, TColor def = clWindow);

// Both at once, with one palette change instead of two.
void SetFontAndControlColors(QWidget *widget, TColor fontColor, TColor controlColor);
