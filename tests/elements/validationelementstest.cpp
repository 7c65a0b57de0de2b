/*
 * Tests the text, number, date and check validation elements, all of which are TVerifyButton
 * objects. Each one binds by its MyControl name to an input element and computes a Value from it
 * for the reply. Each also shows a state mark, and it makes ValidateAll refuse the form only when
 * Required is set. Most tests load a form from OnePageForm, with page nodes and optional reply
 * nodes, into a fresh frame. They then read properties, ControlValue, States or the saved bytes.
 * LocaleGuard changes the default QLocale for the length of one loop iteration.
 */
#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "controls/calwindow.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/validationelements.h"
#include "elements/vxcheckbox.h"
#include "elements/vxedit.h"
#include "elements/vxmemo.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"

namespace {

// Input elements with entries and every validation element with every node
// it stores, each bound to one of them (one by a name in other letter case).
const QByteArray CanonicalPage =
    "<Edit1 Class=\"TVxEdit\" Left=\"8\" Top=\"16\" Width=\"100\" Height=\"21\"><Hint/>"
    "<Color>$00FFFFFF</Color><TabOrder>0</TabOrder><Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" "
    "Style=\"$00000000\"/></Edit1>"
    "<Edit2 Class=\"TVxEdit\" Left=\"8\" Top=\"40\" Width=\"100\" Height=\"21\"><Hint/>"
    "<Color>$00FFFFFF</Color><TabOrder>1</TabOrder><Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" "
    "Style=\"$00000000\"/></Edit2>"
    "<Edit3 Class=\"TVxEdit\" Left=\"8\" Top=\"64\" Width=\"100\" Height=\"21\"><Hint/>"
    "<Color>$00FFFFFF</Color><TabOrder>2</TabOrder><Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" "
    "Style=\"$00000000\"/></Edit3>"
    "<CheckBox1 Class=\"TVxCheckBox\" Left=\"8\" Top=\"88\" Width=\"90\" Height=\"16\"><Hint/><Caption>I "
    "agree</Caption>"
    "<Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" Style=\"$00000000\"/></CheckBox1>"
    "<TextValidate1 Class=\"TVxTextValidate\" Left=\"112\" Top=\"16\" Width=\"21\" Height=\"21\" Float=\"False\">"
    "<Hint>Two to ten characters</Hint><Required>True</Required><MyControl>edit1</MyControl>"
    "<MinLength>2</MinLength><MaxLength>10</MaxLength></TextValidate1>"
    "<NumberValidate1 Class=\"TVxNumberValidate\" Left=\"136\" Top=\"16\" Width=\"21\" Height=\"21\" Float=\"True\">"
    "<Hint>A number</Hint><Required>False</Required><MyControl>Edit1</MyControl>"
    "<AllowDecimals>True</AllowDecimals><AllowNegative>True</AllowNegative></NumberValidate1>"
    "<DateValidate1 Class=\"TVxDateValidate\" Left=\"112\" Top=\"40\" Width=\"21\" Height=\"21\">"
    "<Hint/><Required>True</Required><MyControl>Edit2</MyControl>"
    "<WeekNumbers>False</WeekNumbers><ShowToday>True</ShowToday></DateValidate1>"
    "<DateValidate2 Class=\"TVxDateValidate\" Left=\"112\" Top=\"64\" Width=\"21\" Height=\"21\">"
    "<Hint/><Required>False</Required><MyControl>Edit3</MyControl>"
    "<WeekNumbers>True</WeekNumbers><ShowToday>False</ShowToday></DateValidate2>"
    "<CheckValidate1 Class=\"TVxCheckValidate\" Left=\"112\" Top=\"88\" Width=\"21\" Height=\"21\">"
    "<Hint/><Required>True</Required><MyControl>CheckBox1</MyControl></CheckValidate1>";

// The reply values of the validation elements are never read: the ones
// below are stale and are written anew from the bound elements.
const QByteArray CanonicalReply = "<Edit1 Class=\"TVxEdit\"><Text>12.5</Text></Edit1>"
                                  "<Edit2 Class=\"TVxEdit\"><Text>3/15/2024</Text></Edit2>"
                                  "<Edit3 Class=\"TVxEdit\"><Text>53</Text></Edit3>"
                                  "<CheckBox1 Class=\"TVxCheckBox\"><Checked>True</Checked><Value>1</Value></CheckBox1>"
                                  "<TextValidate1 Class=\"TVxTextValidate\"><Value>99</Value></TextValidate1>"
                                  "<NumberValidate1 Class=\"TVxNumberValidate\"><Value>99</Value></NumberValidate1>"
                                  "<DateValidate1 Class=\"TVxDateValidate\"><Value>99</Value></DateValidate1>"
                                  "<DateValidate2 Class=\"TVxDateValidate\"><Value>99</Value></DateValidate2>"
                                  "<CheckValidate1 Class=\"TVxCheckValidate\"><Value>99</Value></CheckValidate1>";

// Typed as the shared base, so any validation class can be asked for State, Value or Required
// through it.
TVerifyButton *Button(const TVxFrame &frame, const char *name)
{
    return Element<TVerifyButton>(frame, name);
}

struct LocaleGuard
{
    // Initialized before the constructor body runs, so it holds the previous default locale before
    // setDefault replaces it. The destructor puts that locale back.
    QLocale saved;
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

TEST(ValidationElementsTest, CanonicalTemplateIsWrittenExactlyAndStable)
{
    // The stale reply values go in, and what must come out is shown below. Float is written as
    // False where the input had none, an empty <Hint/> becomes <Hint></Hint>, and MyControl keeps
    // the letter case it was read with.
    const QByteArray saved = ExpectStableRoundTrip(OnePageForm(CanonicalPage, CanonicalReply));
    const QByteArray expected[] = {
        Lines({ "        <TextValidate1 Class=\"TVxTextValidate\" Left=\"112\" Top=\"16\" Width=\"21\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint>Two to ten characters</Hint>", "          <Required>True</Required>",
                "          <MyControl>edit1</MyControl>", "          <MinLength>2</MinLength>",
                "          <MaxLength>10</MaxLength>", "        </TextValidate1>" }),
        Lines({ "        <NumberValidate1 Class=\"TVxNumberValidate\" Left=\"136\" Top=\"16\" Width=\"21\" "
                "Height=\"21\" Float=\"True\">",
                "          <Hint>A number</Hint>", "          <Required>False</Required>",
                "          <MyControl>Edit1</MyControl>", "          <AllowDecimals>True</AllowDecimals>",
                "          <AllowNegative>True</AllowNegative>", "        </NumberValidate1>" }),
        Lines({ "        <DateValidate1 Class=\"TVxDateValidate\" Left=\"112\" Top=\"40\" Width=\"21\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Required>True</Required>",
                "          <MyControl>Edit2</MyControl>", "          <WeekNumbers>False</WeekNumbers>",
                "          <ShowToday>True</ShowToday>", "        </DateValidate1>" }),
        Lines({ "        <DateValidate2 Class=\"TVxDateValidate\" Left=\"112\" Top=\"64\" Width=\"21\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Required>False</Required>",
                "          <MyControl>Edit3</MyControl>", "          <WeekNumbers>True</WeekNumbers>",
                "          <ShowToday>False</ShowToday>", "        </DateValidate2>" }),
        Lines({ "        <CheckValidate1 Class=\"TVxCheckValidate\" Left=\"112\" Top=\"88\" Width=\"21\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Required>True</Required>",
                "          <MyControl>CheckBox1</MyControl>", "        </CheckValidate1>" }),
        // Length of "12.5", the number, the day count of 15 March 2024, the
        // week, the ticked box.
        Lines({ "    <TextValidate1 Class=\"TVxTextValidate\">", "      <Value>4</Value>", "    </TextValidate1>",
                "    <NumberValidate1 Class=\"TVxNumberValidate\">", "      <Value>12.5</Value>",
                "    </NumberValidate1>", "    <DateValidate1 Class=\"TVxDateValidate\">", "      <Value>45366</Value>",
                "    </DateValidate1>", "    <DateValidate2 Class=\"TVxDateValidate\">", "      <Value>53</Value>",
                "    </DateValidate2>", "    <CheckValidate1 Class=\"TVxCheckValidate\">", "      <Value>1</Value>",
                "    </CheckValidate1>", "  </Reply>" }),
    };
    for (const QByteArray &block : expected)
        EXPECT_CONTAINS(saved, block);

    TVxFrame frame;
    // Reloading the saved bytes and writing them as key=value text must carry the same computed
    // numbers.
    LoadInto(frame, saved, ffPlain);
    const QByteArray text = SavedBytes(frame, ffValues | ffInformation | ffPlain | ffTextList);
    for (const char *line :
         { "/VxForm/Reply/NumberValidate1/Value=12.5\r\n", "/VxForm/Reply/DateValidate1/Value=45366\r\n" })
        EXPECT_CONTAINS(text, line);
}

TEST(ValidationElementsTest, PropertiesFromTheFileAndTheHost)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm(CanonicalPage, CanonicalReply));
    auto *text = Element<TVxTextValidate>(frame, "TextValidate1");
    EXPECT_TRUE(text->Required());
    EXPECT_EQ(text->MinLength(), 2);
    EXPECT_EQ(text->MaxLength(), 10);
    EXPECT_EQ(text->toolTip(), "Two to ten characters");
    // MyControl reads edit1, yet the element bound is Edit1.
    EXPECT_EQ(text->LinkedControl(), Element(frame, "Edit1")) << "bound without regard to case";
    auto *number = Element<TVxNumberValidate>(frame, "NumberValidate1");
    EXPECT_TRUE(number->AllowDecimals());
    EXPECT_TRUE(number->AllowNegative());
    EXPECT_TRUE(number->DoFloat());
    EXPECT_TRUE(Element<TVxDateValidate>(frame, "DateValidate1")->ShowToday());
    EXPECT_TRUE(Element<TVxDateValidate>(frame, "DateValidate2")->WeekNumbers());

    const std::pair<const char *, const char *> values[] = {
        { "TextValidate1", "4" }, { "NumberValidate1", "12.5" }, { "DateValidate2", "53" }, { "CheckValidate1", "1" }
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(frame.ControlValue(name), value) << name;
    // Passes because "12.5", 4 characters, lies within 2 to 10, and the required date and the
    // ticked box are both filled.
    EXPECT_TRUE(frame.ValidateAll());
}

TEST(ValidationElementsTest, MissingNodesGiveTheDefaults)
{
    struct Case
    {
        const char *className;
        std::vector<std::pair<const char *, QVariant>> properties;
        QByteArray ownNodes;
    };
    const Case cases[] = {
        { "TVxTextValidate",
          { { "MinLength", 0 }, { "MaxLength", 50 } },
          Lines({ "          <MinLength>0</MinLength>", "          <MaxLength>50</MaxLength>" }) },
        { "TVxNumberValidate",
          { { "AllowDecimals", false }, { "AllowNegative", false } },
          Lines(
              { "          <AllowDecimals>False</AllowDecimals>", "          <AllowNegative>False</AllowNegative>" }) },
        { "TVxDateValidate",
          { { "WeekNumbers", false }, { "ShowToday", false } },
          Lines({ "          <WeekNumbers>False</WeekNumbers>", "          <ShowToday>False</ShowToday>" }) },
        { "TVxCheckValidate", {}, {} },
    };
    for (const Case &c : cases) {
        TVxFrame frame;
        // Width 40 is given, yet the size below stays 21 by 21.
        LoadInto(frame, OnePageForm(QByteArray("<V1 Class=\"") + c.className + "\" Width=\"40\"/>"));
        ASSERT_FALSE(frame.LoadFailed()) << c.className;
        TVerifyButton *button = Button(frame, "V1");
        ASSERT_NE(button, nullptr) << c.className;
        EXPECT_STREQ(button->metaObject()->className(), c.className);
        EXPECT_EQ(button->geometry(), QRect(0, 0, 21, 21)) << "the size is fixed";
        EXPECT_FALSE(button->Required());
        EXPECT_EQ(button->MyControl(), "");
        EXPECT_EQ(button->property("DoFloat"), false);
        for (const auto &[name, value] : c.properties)
            EXPECT_EQ(button->property(name), value) << c.className << " " << name;
        // An element bound to nothing reports 0.
        EXPECT_EQ(frame.ControlValue("V1"), "0") << "unbound";

        const QByteArray saved = SavedBytes(frame, ffTemplate);
        // The common nodes come first, Hint, Required and MyControl, all empty. The class's own
        // nodes follow, then the closing tag.
        const QByteArray node = Lines({ "          <Hint></Hint>", "          <Required>False</Required>",
                                        "          <MyControl></MyControl>" })
            + c.ownNodes + "        </V1>\r\n";
        EXPECT_CONTAINS(saved, node);
        EXPECT_CONTAINS(saved, "    <V1 Class=\"" + QByteArray(c.className) + "\">\r\n      <Value>0</Value>\r\n");
    }
}

// MinLength 3 and MaxLength 5 in every case. Empty text counts only when Required is set, so empty
// is normal when optional but a warning when required. "ab" and "abcdef" fall outside 3 to 5. They
// always show a warning, but they refuse the form only when required.
TEST(ValidationElementsTest, OnlyRequiredElementsRefuseTheFormButEveryMarkShows)
{
    struct Case
    {
        bool required;
        const char *text;
        bool accepted;
        TVerifyButton::TVerifyState state;
    };
    const Case cases[] = {
        { false, "", true, TVerifyButton::vsNormal },        { false, "ab", true, TVerifyButton::vsWarning },
        { false, "abc", true, TVerifyButton::vsNormal },     { true, "", false, TVerifyButton::vsWarning },
        { true, "ab", false, TVerifyButton::vsWarning },     { true, "abcde", true, TVerifyButton::vsNormal },
        { true, "abcdef", false, TVerifyButton::vsWarning },
    };
    for (const Case &c : cases) {
        TVxFrame frame;
        LoadInto(frame,
                 OnePageForm("<Edit1 Class=\"TVxEdit\"/><V1 Class=\"TVxTextValidate\"><Required>"
                                 + QByteArray(c.required ? "True" : "False")
                                 + "</Required><MyControl>Edit1</MyControl><MinLength>3</MinLength>"
                                   "<MaxLength>5</MaxLength></V1>",
                             "<Edit1 Class=\"TVxEdit\"><Text>" + QByteArray(c.text) + "</Text></Edit1>"));
        EXPECT_EQ(frame.ValidateAll(), c.accepted) << c.required << " \"" << c.text << "\"";
        EXPECT_EQ(Button(frame, "V1")->State(), c.state) << c.required << " \"" << c.text << "\"";
    }
}

// A memo's text is its lines joined by CR LF, as the form file keeps it, so
// each line break counts two characters.
TEST(ValidationElementsTest, MemoLengthCountsLineBreaksAsTheFileDoes)
{
    // length is the Value the element reports. For example, "ab\r\ncd" counts 6, over the maximum
    // of 5, so it is refused.
    const struct
    {
        const char *lines;
        bool accepted;
        double length;
    } cases[] = { { "abcde", true, 5 }, { "ab\r\ncd", false, 6 }, { "a\r\nb", true, 4 } };
    for (const auto &c : cases) {
        TVxFrame frame;
        LoadInto(frame,
                 OnePageForm("<Memo1 Class=\"TVxMemo\"/><V1 Class=\"TVxTextValidate\"><Required>True</Required>"
                             "<MyControl>Memo1</MyControl><MinLength>1</MinLength><MaxLength>5</MaxLength></V1>"));
        Element<TVxMemo>(frame, "Memo1")->SetLines(QString::fromLatin1(c.lines));
        EXPECT_EQ(frame.ValidateAll(), c.accepted) << c.lines;
        EXPECT_EQ(Button(frame, "V1")->Value(), c.length) << c.lines;
    }
}

TEST(ValidationElementsTest, UnboundElementsShowTheErrorAndRefuseOnlyWhenRequired)
{
    // Edit1 lies on the other page, Edit2 nowhere.
    const QByteArray form =
        FormDocument("<GUI Width=\"400\" Height=\"300\"><Pages>"
                     "<Page1 Caption=\"One\" Color=\"$00FFFFFF\"><Edit1 Class=\"TVxEdit\"/></Page1>"
                     "<Page2 Caption=\"Two\" Color=\"$00FFFFFF\">"
                     "<V1 Class=\"TVxNumberValidate\"><Required>False</Required><MyControl>Edit1</MyControl></V1>"
                     "<V2 Class=\"TVxCheckValidate\"><Required>REQ</Required><MyControl>Edit2</MyControl></V2>"
                     "</Page2></Pages></GUI>");
    for (bool required : { false, true }) {
        TVxFrame frame;
        LoadInto(frame, QByteArray(form).replace("REQ", required ? "True" : "False"));
        EXPECT_EQ(frame.ValidateAll(), !required);
        for (const char *name : { "V1", "V2" }) {
            EXPECT_EQ(Button(frame, name)->LinkedControl(), nullptr) << name;
            // Both show the error mark whether or not the element is required.
            EXPECT_EQ(Button(frame, name)->State(), TVerifyButton::vsError) << name;
        }
    }
}

TEST(ValidationElementsTest, ValidateAllRefreshesEveryMarkInOnePass)
{
    TVxFrame frame;
    LoadInto(
        frame,
        OnePageForm("<Edit1 Class=\"TVxEdit\"/><Edit2 Class=\"TVxEdit\"/><CheckBox1 Class=\"TVxCheckBox\"/>"
                    "<V1 Class=\"TVxTextValidate\"><Required>True</Required><MyControl>Edit1</MyControl></V1>"
                    "<V2 Class=\"TVxDateValidate\"><Required>True</Required><MyControl>Edit2</MyControl></V2>"
                    "<V3 Class=\"TVxCheckValidate\"><Required>True</Required><MyControl>CheckBox1</MyControl></V3>"));
    frame.show();
    // One call marks all three required elements, because each bound input is empty.
    EXPECT_FALSE(frame.ValidateAll());
    for (const char *name : { "V1", "V2", "V3" })
        EXPECT_EQ(Button(frame, name)->State(), TVerifyButton::vsWarning) << name;

    // The user answers each warning: the mark goes at once, the form passes.
    QTest::keyClicks(Element(frame, "Edit1"), "x");
    QTest::keyClicks(Element(frame, "Edit2"), "1/2/2025");
    QTest::mouseClick(Element(frame, "CheckBox1"), Qt::LeftButton);
    // The marks clear as soon as each input changes, without another ValidateAll.
    for (const char *name : { "V1", "V2", "V3" })
        EXPECT_EQ(Button(frame, name)->State(), TVerifyButton::vsNormal) << name;
    EXPECT_TRUE(frame.ValidateAll());
}

TEST(ValidationElementsTest, ReplyNumbersUseTheWritingLocalesSeparator)
{
    struct Case
    {
        QLocale::Language language;
        const char *text;
        QByteArray value;
    };
    for (const Case &c : { Case{ QLocale::English, "12.5", "<Value>12.5</Value>" },
                           Case{ QLocale::German, "12,5", "<Value>12,5</Value>" },
                           Case{ QLocale::English, "-0.25", "<Value>-0.25</Value>" },
                           Case{ QLocale::English, "abc", "<Value>0</Value>" } }) {
        // Set before the frame is built, so reading the edit text and writing the reply both use
        // this locale. Text that is no number, such as "abc", is written as 0.
        LocaleGuard locale{ QLocale(c.language) };
        TVxFrame frame;
        LoadInto(frame,
                 OnePageForm("<Edit1 Class=\"TVxEdit\"/><V1 Class=\"TVxNumberValidate\"><MyControl>Edit1</MyControl>"
                             "<AllowDecimals>True</AllowDecimals><AllowNegative>True</AllowNegative></V1>",
                             "<Edit1 Class=\"TVxEdit\"><Text>" + QByteArray(c.text) + "</Text></Edit1>"));
        const QByteArray reply = SavedBytes(frame, ffValues | ffInformation | ffPlain);
        EXPECT_CONTAINS(reply, "<V1 Class=\"TVxNumberValidate\">\r\n      " + c.value + "\r\n");
    }
}

TEST(ValidationElementsTest, ClicksCheckOnlyOutsideTheDesigner)
{
    for (bool designing : { false, true }) {
        TVxFrame frame;
        frame.SetDesigning(designing);
        LoadInto(frame,
                 OnePageForm("<Edit1 Class=\"TVxEdit\"/><V1 Class=\"TVxTextValidate\"><Required>True</Required></V1>"
                             "<V2 Class=\"TVxDateValidate\"><MyControl>Edit1</MyControl></V2>"));
        frame.show();
        QTest::mouseClick(Button(frame, "V1"), Qt::LeftButton);
        // Outside the designer, V1 is required and bound to nothing, so the click gives the error
        // mark. In the designer the click checks nothing and the mark stays normal.
        EXPECT_EQ(Button(frame, "V1")->State(), designing ? TVerifyButton::vsNormal : TVerifyButton::vsError);
        QTest::mouseClick(Button(frame, "V2"), Qt::LeftButton);
        bool calendar = false;
        // A date element opens its calendar as a top-level window, so the visible windows are
        // searched for one.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<TCalWindow *>(widget); window && window->isVisible()) {
                calendar = true;
                // Any calendar found is released so it does not carry into the next pass.
                window->Release();
            }
        EXPECT_EQ(calendar, !designing);
        FlushDeferredCalls();
    }
}

TEST(ValidationElementsTest, LinksAreNamedAfterTheirElementsAndNeedAFrame)
{
    const std::pair<const char *, std::function<void(QObject *)>> cases[] = {
        { "TVxTextValidateLink", [](QObject *owner) { TVxTextValidate element(owner); } },
        { "TVxNumberValidateLink", [](QObject *owner) { TVxNumberValidate element(owner); } },
        { "TVxDateValidateLink", [](QObject *owner) { TVxDateValidate element(owner); } },
        { "TVxCheckValidateLink", [](QObject *owner) { TVxCheckValidate element(owner); } },
    };
    for (const auto &[linkClass, create] : cases) {
        QObject notAFrame;
        try {
            create(&notAFrame);
            // Reached only if constructing the element with a plain QObject owner did not throw.
            ADD_FAILURE() << linkClass << " accepted an owner that is no frame";
        } catch (const EVxError &error) {
            // The message names the link class, which is the element class with Link appended.
            EXPECT_EQ(QString(error.what()), QString(linkClass) + ": Owner must be a TVxFrame");
        }
    }
    for (const char *className : { "TVxTextValidate", "TVxNumberValidate", "TVxDateValidate", "TVxCheckValidate" })
        EXPECT_TRUE(TElementRegistry::Instance().Contains(className)) << className;
}

} // namespace
