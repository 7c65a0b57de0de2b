/*
 * Checks the widget colour helpers against the widget's palette. Setting the same font colour
 * again must still repair any palette roles that others changed in between. Setting font and
 * control colours together must put each into its own roles, and a later control colour alone must
 * leave the text colour as it was.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "base/widgetcolors.h"
#include "support/testsupport.h"

namespace {

// Colours are not set again when unchanged; what counts as unchanged must
// include the palette itself, which others may have changed meanwhile.
TEST(WidgetColors, SettingAgainAppliesWhateverChangedMeanwhile)
{
    QWidget widget;
    SetFontColor(&widget, clRed);
    // The repeated identical call must leave the first result standing, with Text still red.
    SetFontColor(&widget, clRed);
    EXPECT_EQ(widget.palette().color(QPalette::Text), ColorToQColor(clRed));

    QPalette changed = widget.palette();
    changed.setColor(QPalette::WindowText, Qt::green);
    // The palette is replaced without going through the helper, so the next call with the same red
    // has to notice the difference and write WindowText again.
    widget.setPalette(changed);
    SetFontColor(&widget, clRed);
    EXPECT_EQ(widget.palette().color(QPalette::WindowText), ColorToQColor(clRed)) << "the palette was changed";

    SetFontColor(&widget, clBlue);
    EXPECT_EQ(FontColor(&widget), clBlue);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        EXPECT_EQ(widget.palette().color(role), ColorToQColor(clBlue));
}

TEST(WidgetColors, BothColoursAtOnceEachTakeTheirRoles)
{
    struct Case
    {
        TColor font;
        TColor control;
    };
    // The pairs change one colour at a time, and one pair repeats, so an update to one colour must
    // not be skipped because the other matches the last call.
    const Case cases[] = {
        { clBlack, clWhite }, { clBlack, clRed }, { clBlue, clRed }, { clBlue, clRed }, { clLime, clRed }
    };
    QWidget widget;
    for (const Case &c : cases) {
        SetFontAndControlColors(&widget, c.font, c.control);
        EXPECT_EQ(FontColor(&widget), c.font);
        EXPECT_EQ(ControlColor(&widget), c.control);
        EXPECT_EQ(widget.palette().color(QPalette::Text), ColorToQColor(c.font));
        EXPECT_EQ(widget.palette().color(QPalette::ButtonText), ColorToQColor(c.font));
        EXPECT_EQ(widget.palette().color(QPalette::Base), ColorToQColor(c.control));
        EXPECT_EQ(widget.palette().color(QPalette::Window), ColorToQColor(c.control));
    }
    SetControlColor(&widget, clWhite);
    EXPECT_EQ(widget.palette().color(QPalette::Button), ColorToQColor(clWhite));
    EXPECT_EQ(widget.palette().color(QPalette::Text), ColorToQColor(clLime)) << "the text colour stays";
}

} // namespace
