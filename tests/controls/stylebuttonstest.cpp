/*
 * Tests the three-button style rows TFontButtons, TAlignButtons and TLayoutButtons through their
 * shared TStyleButtons base. Each table case builds a fresh row, hooks OnChange and OnClick to
 * append a letter and the current integer value to a string, then acts by pressing buttons,
 * sending Space or setting the integer property by name. It then compares the event string, the
 * final integer value and which of the three buttons are down. Further tests cover the typed
 * accessors, the split of the width into thirds and the 12 by 12 glyphs the buttons carry.
 */
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "controls/stylebuttons.h"
#include "support/testsupport.h"

namespace {

// Notes what a row of style buttons raises, in order: "C" for OnChange, "K"
// for OnClick, each followed by the integer value the handler saw.
void Record(TStyleButtons &buttons, QString &events, const std::function<int()> &value)
{
    // Each lambda calls value() inside the handler, so the number recorded is the integer view as
    // the handler saw it; the cases show it already holds the new value by then.
    buttons.OnChange = [&events, value](QObject *) { events += QStringLiteral("C%1 ").arg(value()); };
    buttons.OnClick = [&events, value](QObject *) { events += QStringLiteral("K%1 ").arg(value()); };
}

QString DownStates(const TStyleButtons &buttons)
{
    QString states;
    // One character per button in index order, '1' where checked, so "101" means buttons 0 and 2
    // are down.
    for (int i = 0; i < TStyleButtons::ButtonCount; ++i)
        states += buttons.Button(i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

void Press(TStyleButtons &buttons, int index)
{
    // With no position given, QTest::mouseClick clicks the button's centre.
    QTest::mouseClick(buttons.Button(index), Qt::LeftButton);
}

enum Kind { Font, Align, Layout };

std::unique_ptr<TStyleButtons> Make(Kind kind)
{
    switch (kind) {
    case Font:
        return std::make_unique<TFontButtons>();
    case Align:
        return std::make_unique<TAlignButtons>();
    case Layout:
        return std::make_unique<TLayoutButtons>();
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

// The integer view, read and written by its published name as a host does.
const char *IntegerViewName(const TStyleButtons &buttons)
{
    // The property name follows the dynamic type found by qobject_cast, so one pair of helpers
    // serves all three rows and goes through the published property rather than the C++ accessor.
    if (qobject_cast<const TFontButtons *>(&buttons))
        return "StyleInt";
    if (qobject_cast<const TAlignButtons *>(&buttons))
        return "AlignmentInt";
    return "LayoutInt";
}

int IntegerView(const TStyleButtons &buttons)
{
    // An unknown property name gives an invalid QVariant, which toInt turns into 0.
    return buttons.property(IntegerViewName(buttons)).toInt();
}

void SetIntegerView(TStyleButtons &buttons, int value)
{
    buttons.setProperty(IntegerViewName(buttons), value);
}

TEST(StyleButtonsTest, PressesAndSettersRaiseTheirEventsInOrder)
{
    struct Case
    {
        const char *name;
        Kind kind;
        bool readOnly;
        std::function<void(TStyleButtons &)> act;
        const char *events;
        int value;
        const char *down;
    };
    // press, set and space each return an action bound to its arguments, so a case stores its
    // whole input as one callable.
    const auto press = [](std::vector<int> indexes) {
        return [indexes](TStyleButtons &buttons) {
            for (int index : indexes)
                Press(buttons, index);
        };
    };
    const auto set = [](std::vector<int> values) {
        return [values](TStyleButtons &buttons) {
            for (int value : values)
                SetIntegerView(buttons, value);
        };
    };
    const auto space = [](int index) {
        return [index](TStyleButtons &buttons) {
            // The window must be active and the button focused before Space reaches it as a key
            // press.
            QApplication::setActiveWindow(&buttons);
            buttons.Button(index)->setFocus();
            QTest::keyClick(buttons.Button(index), Qt::Key_Space);
        };
    };
    // Font buttons form a bit set: bold 1, italic 2, underline 4, so italic then underline gives 6
    // and "011"; setting 8 + 2 keeps only 2. Setting the same value twice raises OnChange once,
    // setting never raises OnClick, and read-only rows ignore presses. Alignment buttons run left,
    // centre, right with values 0, 2, 1; pressing the already checked left button still raises
    // both events, and 3 or -1 is ignored. Layout runs top, middle, bottom as 0, 1, 2.
    const Case cases[] = {
        { "bold pressed", Font, false, press({ 0 }), "C1 K1 ", 1, "100" },
        { "bold pressed twice", Font, false, press({ 0, 0 }), "C1 K1 C0 K0 ", 0, "000" },
        { "italic and underline", Font, false, press({ 1, 2 }), "C2 K2 C6 K6 ", 6, "011" },
        { "font style set", Font, false, set({ 5 }), "C5 ", 5, "101" },
        { "font style set twice", Font, false, set({ 5, 5 }), "C5 ", 5, "101" },
        { "strike-out is not kept", Font, false, set({ 8 + 2 }), "C2 ", 2, "010" },
        { "read-only font", Font, true, press({ 0, 2 }), "", 0, "000" },
        { "Space on the italic button", Font, false, space(1), "C2 K2 ", 2, "010" },
        { "centre pressed", Align, false, press({ 1 }), "C2 K2 ", 2, "010" },
        { "right pressed", Align, false, press({ 2 }), "C1 K1 ", 1, "001" },
        { "left pressed while left", Align, false, press({ 0 }), "C0 K0 ", 0, "100" },
        { "centre set twice", Align, false, set({ 2, 2 }), "C2 ", 2, "010" },
        { "right set", Align, false, set({ 1 }), "C1 ", 1, "001" },
        { "no alignment set", Align, false, set({ 3, -1 }), "", 0, "100" },
        { "read-only alignment", Align, true, press({ 2 }), "", 0, "100" },
        { "middle layout pressed", Layout, false, press({ 1 }), "C1 K1 ", 1, "010" },
        { "bottom layout pressed", Layout, false, press({ 2 }), "C2 K2 ", 2, "001" },
        { "bottom layout set", Layout, false, set({ 2, 2 }), "C2 ", 2, "001" },
        { "no layout set", Layout, false, set({ 3 }), "", 0, "100" },
        { "read-only layout", Layout, true, press({ 1, 2 }), "", 0, "100" },
    };
    for (const Case &c : cases) {
        // A new row per case so no state carries over; showing it lets mouse clicks and focus
        // reach its buttons.
        const std::unique_ptr<TStyleButtons> buttons = Make(c.kind);
        buttons->show();
        buttons->SetReadOnly(c.readOnly);
        QString events;
        Record(*buttons, events, [&] { return IntegerView(*buttons); });
        c.act(*buttons);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(IntegerView(*buttons), c.value) << c.name;
        EXPECT_EQ(DownStates(*buttons), c.down) << c.name;
    }
}

TEST(StyleButtonsTest, TypedValuesMatchTheIntegerViews)
{
    TFontButtons font;
    // Strike-out is dropped from the typed style too, and bold plus underline reads as 1 + 4 = 5
    // in the integer view.
    font.SetStyle(fsBold | fsUnderline | fsStrikeOut);
    EXPECT_EQ(font.Style(), fsBold | fsUnderline);
    EXPECT_EQ(font.StyleInt(), 5);

    TAlignButtons align;
    // A new alignment row starts left-justified and a new layout row at the top; centre and bottom
    // both map to 2 in their views.
    EXPECT_EQ(align.Alignment(), taLeftJustify);
    align.SetAlignment(taCenter);
    EXPECT_EQ(align.AlignmentInt(), 2);

    TLayoutButtons layout;
    EXPECT_EQ(layout.Layout(), tlTop);
    layout.SetLayout(tlBottom);
    EXPECT_EQ(layout.LayoutInt(), 2);
}

TEST(StyleButtonsTest, ButtonsShareTheWidthInThirds)
{
    TAlignButtons buttons;
    buttons.show();
    // The default 63 by 21 gives each button 21 pixels, so the third starts at 2 * 21 = 42.
    EXPECT_EQ(buttons.size(), QSize(63, 21));
    EXPECT_EQ(buttons.Button(2)->geometry(), QRect(42, 0, 21, 21));
    buttons.resize(100, 30);
    // At width 100 each button gets 100 / 3 = 33 pixels, rounded down, so the buttons end at x 98
    // and the rightmost column is left over.
    EXPECT_EQ(buttons.Button(0)->geometry(), QRect(0, 0, 33, 30));
    EXPECT_EQ(buttons.Button(1)->geometry(), QRect(33, 0, 33, 30));
    EXPECT_EQ(buttons.Button(2)->geometry(), QRect(66, 0, 33, 30));
}

// Where the black ink of a glyph lies: the bounding box of its black pixels.
QRect BlackArea(const QPixmap &glyph)
{
    const QImage image = glyph.toImage();
    // A null QRect united with a one-pixel rectangle yields that rectangle, so area grows into the
    // bounding box and stays null for a glyph with no black pixel.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black))
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(StyleButtonsTest, GlyphsShowWhatTheirButtonsChoose)
{
    // The short lines of the text glyphs: rows 3 and 7.
    const auto shortLine = [](const char *name) {
        // Only row 3 is scanned; left is the first black column and 11 - right the gap after the
        // last black column of the 12-pixel glyph, so the pair gives the margins on each side, -1
        // and 12 if the row holds no black.
        const QImage image = StyleButtonGlyph(name).toImage();
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, 3) == QColor(Qt::black)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        return std::pair(left, 11 - right);
    };
    const auto [leftLeft, leftRight] = shortLine("GLLEFTALIGN");
    EXPECT_LT(leftLeft, leftRight) << "set to the left";
    const auto [rightLeft, rightRight] = shortLine("GLRIGHTALIGN");
    EXPECT_GT(rightLeft, rightRight) << "set to the right";
    const auto [centreLeft, centreRight] = shortLine("GLCENTERALIGN");
    // A centred line may sit one pixel off when the free width is odd.
    EXPECT_LE(std::abs(centreLeft - centreRight), 1) << "centred";

    // The top glyph's ink centres above row 4 and the bottom glyph's below row 7, while the middle
    // glyph's ink starts at row 5.
    EXPECT_LT(BlackArea(StyleButtonGlyph("GLTOPALIGN")).center().y(), 4);
    EXPECT_EQ(BlackArea(StyleButtonGlyph("GLVCENTERALIGN")).top(), 5);
    EXPECT_GT(BlackArea(StyleButtonGlyph("GLBOTTOMALIGN")).center().y(), 7);
    for (const char *name : { "GLLEFTALIGN", "GLTOPALIGN", "GLBOTTOMALIGN" })
        EXPECT_EQ(StyleButtonGlyph(name).size(), QSize(12, 12)) << name;
    // An unknown glyph name yields a null pixmap.
    EXPECT_TRUE(StyleButtonGlyph("GLNOTHING").isNull());

    TLayoutButtons layout;
    // Layout button 2 carries the bottom glyph and alignment button 1 the centre glyph, matching
    // the button order used in the table above.
    EXPECT_EQ(layout.Button(2)->icon().pixmap(12, 12).toImage(), StyleButtonGlyph("GLBOTTOMALIGN").toImage());
    TAlignButtons align;
    EXPECT_EQ(align.Button(1)->icon().pixmap(12, 12).toImage(), StyleButtonGlyph("GLCENTERALIGN").toImage());
}

} // namespace
