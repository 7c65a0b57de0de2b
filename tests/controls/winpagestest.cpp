/*
 * Exercises the page container TWinPages and the dynamic menu TDynMenu through their public calls.
 * The fixture holds one 200 by 100 container whose OnChange handler records each reported page and
 * index in changes, so tests can count events, and Names lists the pages' object names in page
 * order. The tests cover how new pages are numbered, when activation shows a page and reports a
 * change, and which calls leave no active page. They also check how clicks, focus and tab order
 * pass through a page, building widgets that need real focus inside a shown top-level window.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/dynmenu.h"
#include "base/taborder.h"
#include "controls/winpages.h"
#include "support/testsupport.h"

namespace {

class WinPagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        pages.resize(200, 100);
        // Every OnChange call is appended in order, so changes.size() counts events and
        // changes.last() is the latest (page, index) pair.
        pages.OnChange = [this](TWinPages *, TWinPage *page, int index) { changes.append({ page, index }); };
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < pages.PageCount(); ++i)
            names << pages.Pages(i)->objectName();
        return names;
    }

    TWinPages pages;
    QList<std::pair<TWinPage *, int>> changes;
};

TEST_F(WinPagesTest, NewPagesTakeTheFirstFreeNumber)
{
    TWinPage *first = pages.AddPage(false);
    EXPECT_EQ(first->objectName(), "Page1");
    EXPECT_EQ(first->Caption(), "Page1");
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(pages.ActivePageIndex(), -1);
    EXPECT_EQ(pages.AddPage(false)->objectName(), "Page2");
    // Once Page1 is deleted its number is again the lowest free one, yet the new page goes to the
    // end of the list, so the order reads Page2, Page1.
    pages.DeletePage(first);
    EXPECT_EQ(pages.AddPage(false)->objectName(), "Page1");
    EXPECT_EQ(Names(), QStringList({ "Page2", "Page1" }));
    // None of these adds or deletes activates a page, so no event reaches OnChange.
    EXPECT_TRUE(changes.isEmpty());
}

TEST(WinPagesNaming, NewPagesSeeHowTheOthersWereRenamed)
{
    QStringList hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << QStringLiteral("Page%1").arg(i);
    QStringList hundredButOne = hundred;
    // Index 56 holds Page57, so that is the only number left free among 1 to 100.
    hundredButOne[56] = QStringLiteral("Elsewhere");
    const struct
    {
        const char *name;
        QStringList renamedTo; // one page per name, renamed so after it was added
        QString next;
    } cases[] = {
        { "renamed away: its number is free", { "Intro" }, "Page1" },
        { "names compare without regard to case", { "PAGE1" }, "Page2" },
        { "a number written otherwise is no number", { "Page01", "Page2x" }, "Page1" },
        { "swapped numbers", { "Page2", "Page1" }, "Page3" },
        { "a name given twice over", { "Page1", "Page1" }, "Page2" },
        { "all of 1 to 100 taken", hundred, "Page101" },
        { "the one free number among a hundred", hundredButOne, "Page57" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TWinPages pages;
        QList<TWinPage *> added;
        for (int i = 0; i < c.renamedTo.size(); ++i)
            added << pages.AddPage(false);
        for (int i = 0; i < c.renamedTo.size(); ++i)
            added[i]->setObjectName(c.renamedTo[i]);
        // The final AddPage must go by the names the pages carry now, not by those it handed out:
        // in the swapped case Page1 and Page2 are both still taken, so the answer is Page3.
        EXPECT_EQ(pages.AddPage(false)->objectName(), c.next);
    }

    // A page left out of the order is still the container's, name and all,
    // until it is destroyed.
    TWinPages pages;
    TWinPage *first = pages.AddPage(false);
    TWinPage *second = pages.AddPage(false);
    // The order now holds only second, yet first still carries the name Page1, so the next number
    // is 3; deleting first frees 1.
    pages.SetPageOrder({ second });
    EXPECT_EQ(pages.AddPage(false)->objectName(), "Page3");
    delete first;
    EXPECT_EQ(pages.AddPage(false)->objectName(), "Page1");
}

TEST_F(WinPagesTest, ActivationShowsOnePageAndReportsOnce)
{
    TWinPage *a = pages.AddPage(false);
    // Adding with activation reports the new page once, with index 1, and sizes it to the whole
    // container.
    TWinPage *b = pages.AddPage(true);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], std::make_pair(b, 1));
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->geometry(), pages.rect());

    for (int index : { -1, 2, 1 })
        pages.SetActivePageIndex(index);
    pages.SetActivePage(nullptr);
    EXPECT_EQ(changes.size(), 1) << "out of range, none, or the active page: no event";

    // Switching to a hides the page shown before, then reports index 0.
    pages.SetActivePage(a);
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(a->isHidden());
    EXPECT_EQ(changes.last(), std::make_pair(a, 0));
}

TEST_F(WinPagesTest, StructuralChangesLeaveNoActivePage)
{
    TWinPage *a = pages.AddPage(true);
    TWinPage *b = pages.AddPage(false);
    TWinPage *c = pages.AddPage(false);

    // Moving index 0 to 2 puts Page1 last and clears the active page even though that page was
    // active.
    pages.MovePage(0, 2);
    EXPECT_EQ(Names(), QStringList({ "Page2", "Page3", "Page1" }));
    EXPECT_EQ(pages.ActivePage(), nullptr);
    EXPECT_EQ(pages.ActivePageIndex(), -1);

    pages.SetActivePage(b);
    // GetPageCaptions pairs each caption with its page; feeding the same order back still clears
    // the active page.
    QList<TWinPage *> order;
    for (const auto &entry : pages.GetPageCaptions())
        order << entry.second;
    pages.SetPageOrder(order);
    EXPECT_EQ(Names(), QStringList({ "Page2", "Page3", "Page1" }));
    EXPECT_EQ(pages.ActivePageIndex(), -1);

    pages.SetActivePage(c);
    pages.DeletePage(c);
    EXPECT_EQ(pages.ActivePage(), nullptr);
    EXPECT_EQ(pages.PageCount(), 2);
    pages.DeletePage(c); // no longer listed: ignored

    const int events = changes.size();
    // Clearing all pages raises no OnChange event.
    pages.ClearPages();
    EXPECT_EQ(pages.PageCount(), 0);
    EXPECT_EQ(changes.size(), events);
    // a is only added first so that b and c get indices 1 and 2; nothing reads it later.
    Q_UNUSED(a);
}

TEST_F(WinPagesTest, ClicksOnPagesReachTheContainer)
{
    pages.show();
    TWinPage *page = pages.AddPage(true);
    int clicks = 0;
    QPoint pressedAt;
    // Only clicks whose sender is the container are counted, so a click reported with the page as
    // sender would leave the count at 0.
    pages.OnClick = [&](QObject *sender) { clicks += sender == &pages; };
    pages.OnMouseDown = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { pressedAt = { x, y }; };
    // The page fills the container from its origin, so page and container coordinates agree and
    // the press at (12, 7) is reported unchanged.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(12, 7));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedAt, QPoint(12, 7));
}

TEST_F(WinPagesTest, FocusLeavesAPageThatIsHidden)
{
    QWidget window;
    auto *container = new TWinPages(&window);
    container->resize(200, 100);
    TWinPage *first = container->AddPage(true);
    TWinPage *second = container->AddPage(false);
    auto *onFirst = new QWidget(first);
    onFirst->setFocusPolicy(Qt::StrongFocus);
    auto *onSecond = new QWidget(second);
    onSecond->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    onFirst->setFocus();
    ASSERT_EQ(window.focusWidget(), onFirst);
    // Hiding the first page must take focus off onFirst; the only other focusable widget lies on
    // the second page.
    container->SetActivePage(second);
    EXPECT_EQ(window.focusWidget(), onSecond);
}

TEST_F(WinPagesTest, TabKeysFollowTheTabOrderNumbers)
{
    QWidget window;
    auto *container = new TWinPages(&window);
    TWinPage *page = container->AddPage(true);
    QList<QLineEdit *> edits;
    // Creation order and tab numbers differ: edits[0] gets 2, edits[1] 0 and edits[2] 1, so Tab
    // runs edits[1], edits[2], edits[0], and Backtab from edits[0] returns to edits[2].
    for (int order : { 2, 0, 1 }) {
        edits << new QLineEdit(page);
        SetTabOrder(edits.last(), order);
    }
    window.show();
    window.activateWindow();
    edits[1]->setFocus();
    QTest::keyClick(edits[1], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), edits[2]);
    QTest::keyClick(edits[2], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), edits[0]);
    QTest::keyClick(edits[0], Qt::Key_Backtab);
    EXPECT_EQ(window.focusWidget(), edits[2]);
}

TEST(DynMenuTest, RebuildsItsItemsOnEveryPopup)
{
    TDynMenu menu;
    menu.addAction("fixed");
    // Items from DynStart on are the rebuilt ones; the fixed action at index 0 stays.
    menu.DynStart = 1;
    menu.ItemTexts = { "a", "b", "c" };
    int clicked = -2;
    menu.OnClick = [&](QObject *) { clicked = menu.ClickedIndex; };
    // Three popups still leave one fixed plus three dynamic actions, so each rebuild replaces the
    // old items instead of adding to them.
    for (int round = 0; round < 3; ++round) {
        menu.Popup(10, 10);
        menu.hide();
        ASSERT_EQ(menu.actions().size(), 4);
    }
    for (QAction *item : menu.actions())
        EXPECT_FALSE(item->isChecked()) << "checked index -1 checks nothing";
    // CheckedIndex counts among the dynamic items: 1 checks actions()[2], that is DynStart plus 1.
    menu.CheckedIndex = 1;
    menu.Popup(10, 10);
    menu.hide();
    EXPECT_TRUE(menu.actions()[2]->isChecked());
    // Triggering actions()[3] reports ClickedIndex 2, again counted from DynStart.
    menu.actions()[3]->trigger();
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(menu.actions()[0]->text(), "fixed");
}

} // namespace
