/*
 * Tests TValueStrings, a list of name=value lines whose name lookups ignore case and take the
 * first line carrying a name, and which raises OnChange after changes. TCountingStrings counts
 * those raises, so tests can check that SetText, SetValue and update brackets report a change once
 * and only when something changed. The free helpers ValueFromIndex and SetDefaultValue are checked
 * on the same kind of list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/valuestrings.h"
#include "support/testsupport.h"

namespace {

// Counts each OnChange call; tests reset changes after setup so only the step under test is
// counted.
struct TCountingStrings : TValueStrings
{
    int changes = 0;
    TCountingStrings()
    {
        OnChange = [this] { ++changes; };
    }
};

struct TSplitCase
{
    const char *text;
    QStringList lines;
};

class ValueStringsSplit : public testing::TestWithParam<TSplitCase>
{
};

TEST_P(ValueStringsSplit, KeepsOnlyNameValueLinesWithOneChange)
{
    TCountingStrings list;
    list.SetValue("old", "x");
    // The count is cleared so it covers SetText alone, which also replaces the earlier line.
    list.changes = 0;
    list.SetText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(list.Lines(), GetParam().lines);
    EXPECT_EQ(list.changes, 1);
}

// Lines split at CR, LF or CRLF. Empty pieces and lines without an equals sign are dropped, but a
// line starting with one is kept, with an empty name.
INSTANTIATE_TEST_SUITE_P(LineBreaks, ValueStringsSplit,
                         testing::Values(TSplitCase{ "a=1\nb=2", { "a=1", "b=2" } },
                                         TSplitCase{ "a=1\rb=2\r\nc=3\n", { "a=1", "b=2", "c=3" } },
                                         // CR LF is one break, LF CR two: no empty piece survives either way.
                                         TSplitCase{ "a=1\n\rb=2\r\n\r\nc=", { "a=1", "b=2", "c=" } },
                                         TSplitCase{ "A=1\nxyz\nB=", { "A=1", "B=" } },
                                         TSplitCase{ "=lead\nno equals", { "=lead" } }, TSplitCase{ "", {} }));

TEST(ValueStrings, NamesAndValuesSplitAtTheFirstEquals)
{
    TValueStrings list;
    // The input ends lines with LF, while Text below rebuilds the text with CRLF after every line,
    // the last included.
    list.SetText("Url=http://x/?a=b\nEmpty=\nname=second");
    // Add appends a second line for the name rather than replacing the existing one.
    list.Add("NAME=third");
    EXPECT_EQ(list.Names(0), "Url");
    EXPECT_EQ(list.ValueOf("url"), "http://x/?a=b");
    EXPECT_EQ(list.ValueOf("NAME"), "second"); // the first line of a name counts
    EXPECT_EQ(list.ValueOf("Empty"), "");
    EXPECT_EQ(list.ValueOf("missing"), "");
    EXPECT_EQ(ValueFromIndex(list, 0), "http://x/?a=b");
    EXPECT_EQ(ValueFromIndex(list, 3), "third");
    // An index outside the list gives an empty value.
    EXPECT_EQ(ValueFromIndex(list, -1), "");
    EXPECT_EQ(ValueFromIndex(list, 4), "");
    EXPECT_EQ(list.Text(), "Url=http://x/?a=b\r\nEmpty=\r\nname=second\r\nNAME=third\r\n");
}

TEST(ValueStrings, NamesAreFoundAfterEveryKindOfChange)
{
    // Each step changes the list, then every name is looked up: the first
    // line of a name counts, in any case, and lines without "=" have none.
    const struct
    {
        const char *name;
        std::function<void(TValueStrings &)> change;
        QList<std::pair<QString, int>> expected; // name -> line, -1 missing
    } cases[] = {
        { "a repeated name: the first line",
          [](TValueStrings &l) { l.SetText("a=1\nA=2\nb=3"); },
          { { "a", 0 }, { "A", 0 }, { "b", 2 } } },
        { "the first of two removed: the second takes over",
          [](TValueStrings &l) {
              l.SetText("a=1\nA=2\nb=3");
              l.Delete(0);
          },
          { { "a", 0 }, { "B", 1 } } },
        { "a line removed before others moves them up",
          [](TValueStrings &l) {
              l.SetText("x=0\ny=1\nz=2");
              l.Delete(1);
          },
          { { "x", 0 }, { "y", -1 }, { "z", 1 } } },
        { "added after a removal",
          [](TValueStrings &l) {
              l.SetText("x=0\ny=1");
              l.Delete(0);
              l.Add("X=9");
          },
          { { "x", 1 }, { "y", 0 } } },
        { "added twice: the first counts",
          [](TValueStrings &l) {
              l.Add("Name=1");
              l.Add("NAME=2");
          },
          { { "name", 0 } } },
        { "a line without a name",
          [](TValueStrings &l) {
              // Add keeps a line without an equals sign, unlike SetText, and that line has no
              // name.
              l.Add("plain");
              l.Add("plain=1");
          },
          { { "plain", 1 } } },
        { "letters outside ASCII",
          [](TValueStrings &l) { l.SetValue(QString::fromUtf8("\xC3\x84rger"), "1"); },
          { { QString::fromUtf8("\xC3\xA4RGER"), 0 }, { "ARGER", -1 } } },
        { "cleared",
          [](TValueStrings &l) {
              l.SetText("a=1");
              l.Clear();
              l.SetValue("b", "2");
          },
          { { "a", -1 }, { "b", 0 } } },
        { "empty text", [](TValueStrings &l) { l.SetText("a=1\n=2"); }, { { "", 1 }, { "a", 0 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TValueStrings list;
        c.change(list);
        for (const auto &[name, line] : c.expected)
            EXPECT_EQ(list.IndexOfName(name), line) << name.toStdString();
    }
}

TEST(ValueStrings, SetValueReportsOnlyRealChanges)
{
    TCountingStrings list;
    list.SetText("a=1\nb=2");
    list.changes = 0;

    // Setting the value a line already holds raises nothing.
    list.SetValue("a", "1");
    EXPECT_EQ(list.changes, 0);

    list.SetValue("B", "3"); // replaces the line, taking the given spelling
    EXPECT_EQ(list.Lines(), QStringList({ "a=1", "B=3" }));
    EXPECT_EQ(list.changes, 1);

    // A new name is appended, and an empty value leaves the line as a= rather than removing it.
    list.SetValue("c", "");
    list.SetValue("a", "");
    EXPECT_EQ(list.Lines(), QStringList({ "a=", "B=3", "c=" }));
    EXPECT_EQ(list.changes, 3);
}

TEST(ValueStrings, NestedUpdateRaisesOnceAtTheEndAndOnlyAfterAChange)
{
    TCountingStrings list;
    list.BeginUpdate();
    list.BeginUpdate();
    list.SetValue("a", "1");
    list.SetValue("b", "2");
    list.EndUpdate();
    EXPECT_EQ(list.changes, 0);
    // Only the outermost EndUpdate raises, and just once for both changes.
    list.EndUpdate();
    EXPECT_EQ(list.changes, 1);

    list.BeginUpdate();
    list.SetValue("a", "1");
    list.EndUpdate();
    EXPECT_EQ(list.changes, 1);

    // The next bracket starts clean.
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(list.changes, 1);
}

TEST(ValueStrings, DefaultValueFillsOnlyMissingOrEmpty)
{
    TValueStrings list;
    list.SetText("A=1\nxyz\nB=");
    // SetText dropped the xyz line, leaving two.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ValueOf("B"), "");

    SetDefaultValue(list, "B", "new");
    SetDefaultValue(list, "A", "other");
    // Filled values keep their lines, and a missing name is appended at the end.
    SetDefaultValue(list, "C", "3");
    EXPECT_EQ(list.ValueOf("B"), "new");
    EXPECT_EQ(list.ValueOf("A"), "1");
    EXPECT_EQ(list.Lines(), QStringList({ "A=1", "B=new", "C=3" }));
}

} // namespace
