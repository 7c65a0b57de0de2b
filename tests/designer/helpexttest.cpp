/*
 * Tests the designer's help system: THelpIndex, which reads the help pages in the source tree, and
 * THelpExt, which picks a help file and opens a help window on the contents, the index or a
 * keyword's page. It also tests F1 on the design surface and how HelpKeywordOf resolves a widget's
 * keyword. The file is either the copy installed under BinaryDir() or the path held in the
 * "Helpfile" store value. THelpfileValue sets that value only for one test's lifetime, and the
 * tests create it before calling Start, whose HelpFile() then reflects it.
 */
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/koconfig.h"
#include "core/elementregistry.h"
#include "designer/app/helpext.h"
#include "designer/app/helpwindow.h"
#include "designer/editors/vxpropedit.h"
#include "designer/surface/topformhook.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

// The help pages in the source tree. The THelpIndex tests read these directly rather than the
// installed copy that THelpExt finds.
QString SourceHelpFile()
{
    return SourceDir() + QStringLiteral("/resources/help/vxdesign.html");
}

// The store value "Helpfile" for the time of a test.
class THelpfileValue
{
public:
    explicit THelpfileValue(const QString &value) { TKoRegistry().WriteString(QString(), Name(), value); }
    // Deletes the value from the default path's Configuration key, so tests that run later start
    // with no Helpfile value and use the installed pages.
    ~THelpfileValue()
    {
        TRegistryStore().DeleteValue(TKoRegistry::DefaultPath() + QStringLiteral("\\Configuration"), Name());
    }
    // The one name used both to write and to delete the value, so the two cannot drift apart.
    static QString Name() { return QStringLiteral("Helpfile"); }
};

TEST(HelpIndex, HasATopicForEveryElementClassWindowAndEditorKeyword)
{
    THelpIndex index;
    ASSERT_TRUE(index.Load(SourceHelpFile()));
    QStringList keywords = TElementRegistry::Instance().ClassNames();
    // Pins the number of registered element classes. A new element class fails this test until the
    // count is raised and the class has a help topic.
    ASSERT_EQ(keywords.size(), 27);
    // The windows' keywords and those the palette gives the form-level editors.
    keywords << QStringLiteral("Palette") << QStringLiteral("TMainForm") << QStringLiteral("Taborder")
             << QStringLiteral("Information") << QStringLiteral("Message") << QStringLiteral("Mainform")
             << QStringLiteral("MainForm") << QStringLiteral("Pageorder");
    // Every keyword must resolve to a local file that exists. A URL that points at a missing page
    // counts as a failure, not just an empty result.
    for (const QString &keyword : keywords) {
        const QUrl page = index.Find(keyword);
        EXPECT_TRUE(page.isLocalFile() && QFileInfo::exists(page.toLocalFile())) << keyword.toStdString();
    }
    // The test expects class names to match regardless of case, and an editor class such as
    // TVxEditPropEdit to lead to its element's page.
    EXPECT_EQ(index.Find(QStringLiteral("tvxlabel")).fileName(), QStringLiteral("vxlabel.html"));
    EXPECT_EQ(index.Find(QStringLiteral("TVxEditPropEdit")).fileName(), QStringLiteral("vxedit.html"));
    // An unknown keyword gives an empty URL, not a fallback page.
    EXPECT_TRUE(index.Find(QStringLiteral("TVxNoSuchThing")).isEmpty());
}

TEST(HelpIndex, EveryLinkOfEveryPageLeadsToAPage)
{
    const QDir folder(QFileInfo(SourceHelpFile()).absolutePath());
    int pages = 0;
    // Links that are not local files, such as web links, are skipped; only local targets are
    // checked for existence.
    for (const QString &name : folder.entryList({ QStringLiteral("*.html") })) {
        ++pages;
        for (const THelpTopic &link : THelpIndex::ReadLinks(folder.filePath(name))) {
            if (link.Page.isLocalFile()) {
                EXPECT_TRUE(QFileInfo::exists(link.Page.toLocalFile()))
                    << name.toStdString() << ": " << link.Page.toString().toStdString();
            }
        }
    }
    // Guards against a wrong folder. With no pages found, the loops would run zero times and every
    // check would pass vacuously.
    EXPECT_GT(pages, 30);
}

TEST(HelpIndex, ReadsTheContentsAsNestedLines)
{
    THelpIndex index;
    ASSERT_TRUE(index.Load(SourceHelpFile()));
    const QList<THelpTopic> &contents = index.Contents();
    // Each contents entry carries a nesting level. The palette heading sits at level 0 and Label
    // sits beneath it at level 1.
    const auto label = std::find_if(contents.begin(), contents.end(),
                                    [](const THelpTopic &topic) { return topic.Title == QLatin1String("Label"); });
    ASSERT_NE(label, contents.end());
    EXPECT_EQ(label->Level, 1);
    EXPECT_EQ(contents.first().Title, QStringLiteral("The palette"));
    EXPECT_EQ(contents.first().Level, 0);
}

class HelpExtTest : public testing::Test
{
protected:
    // Clears the dialog history so each test's count of warnings covers only its own dialogs.
    void SetUp() override { TestDialogs().ClearHistory(); }
    // A fresh, empty folder for each test's own help pages.
    QTemporaryDir dir;
};

TEST_F(HelpExtTest, FindsThePagesInstalledBesideTheProgram)
{
    THelpExt help;
    help.Start();
    // With no Helpfile value set, Start uses the copy installed beside the test binary.
    EXPECT_EQ(help.HelpFile(), BinaryDir() + QStringLiteral("/share/vx/help/vxdesign.html"));
    help.ShowContents();
    ASSERT_TRUE(help.Window());
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->Browser()->source().fileName(), QStringLiteral("vxdesign.html"));
    // More than three top-level items shows the contents tree was filled from the page rather than
    // left empty.
    EXPECT_GT(help.Window()->ContentsTree()->topLevelItemCount(), 3);
}

TEST_F(HelpExtTest, TheStoreValueHelpfilePointsElsewhere)
{
    // A small help set: ours.html is the contents page, and keywords.html links the keyword
    // TVxLabel to forms.html. The test expects a keyword lookup to follow that link beside the
    // configured file.
    WriteFileBytes(dir.filePath(QStringLiteral("ours.html")), "<ul><li><a href=\"forms.html\">Our forms</a></li></ul>");
    WriteFileBytes(dir.filePath(QStringLiteral("forms.html")), "<p>How we design forms here</p>");
    WriteFileBytes(dir.filePath(QStringLiteral("keywords.html")), "<p><a href=\"forms.html\">TVxLabel</a></p>");
    const THelpfileValue value(dir.filePath(QStringLiteral("ours.html")));
    THelpExt help;
    help.Start();
    EXPECT_EQ(help.HelpFile(), dir.filePath(QStringLiteral("ours.html")));
    help.ShowKeyword(QStringLiteral("TVxLabel"));
    ASSERT_TRUE(help.Window());
    EXPECT_EQ(help.Window()->Browser()->source(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("forms.html"))));
}

TEST_F(HelpExtTest, AMissingHelpfileIsNamedWhenHelpIsAskedFor)
{
    const QString missing = dir.filePath(QStringLiteral("gone/vxdesign.html"));
    const THelpfileValue value(missing);
    THelpExt help;
    help.Start();
    // A value pointing at a missing file leaves HelpFile empty. Asking for help then opens no
    // window and shows exactly one warning that names the path.
    EXPECT_TRUE(help.HelpFile().isEmpty());
    help.ShowKeywords();
    EXPECT_FALSE(help.Window());
    ASSERT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(TestDialogs().History().first().type, TMsgDlgType::Warning);
    EXPECT_CONTAINS(TestDialogs().History().first().text, missing);
}

TEST_F(HelpExtTest, AnUnknownKeywordOpensTheIndexWithTheKeywordTyped)
{
    THelpExt help;
    help.Start();
    // "Tab" is not a keyword itself, though Taborder is. The window switches to its second tab,
    // the index, types the keyword into the search field and makes current the first entry that
    // starts with it.
    help.ShowKeyword(QStringLiteral("Tab"));
    ASSERT_TRUE(help.Window());
    EXPECT_EQ(help.Window()->Tabs()->currentIndex(), 1);
    EXPECT_EQ(help.Window()->IndexSearch()->text(), QStringLiteral("Tab"));
    ASSERT_TRUE(help.Window()->IndexList()->currentItem());
    EXPECT_TRUE(help.Window()->IndexList()->currentItem()->text().startsWith(QStringLiteral("Tab")));
}

class HelpContextTest : public SurfaceTest
{
};

TEST_F(HelpContextTest, F1OnTheDesignSurfaceShowsTheSelectedElementOrTheWindow)
{
    THelpExt help;
    help.Start();
    // The window's own keyword, used by F1 when no element is selected.
    SetHelpKeyword(window, QStringLiteral("TMainForm"));
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 80, 24));
    list->SelectOnly(HookOf(label));
    list->Sink->setFocus();

    QTest::keyClick(list->Sink, Qt::Key_F1);
    ASSERT_TRUE(help.Window());
    EXPECT_EQ(help.Window()->Browser()->source().fileName(), QStringLiteral("vxlabel.html"));

    list->SelectOnly(nullptr);
    // The help window was shown by the first F1, so the design window is made active again before
    // Sink takes the focus and the second key.
    QApplication::setActiveWindow(window);
    list->Sink->setFocus();
    QTest::keyClick(list->Sink, Qt::Key_F1);
    // With nothing selected, F1 falls back to the window's keyword, TMainForm, whose page is
    // mainform.html.
    EXPECT_EQ(help.Window()->Browser()->source().fileName(), QStringLiteral("mainform.html"));
}

TEST(HelpKeyword, ComesFromTheEditorTheWidgetOrTheWindowsClass)
{
    TVxPropEdit editor;
    editor.HelpKeyword = QStringLiteral("TVxEdit");
    auto *field = new QLineEdit(&editor);
    // A widget inside a TVxPropEdit takes the editor's HelpKeyword, even though the widget itself
    // has none.
    EXPECT_EQ(HelpKeywordOf(field), QStringLiteral("TVxEdit"));

    QWidget palette;
    auto *button = new QWidget(&palette);
    // With no keyword set on any ancestor, the result is the window's class name, here QWidget.
    EXPECT_EQ(HelpKeywordOf(button), QStringLiteral("QWidget"));
    SetHelpKeyword(&palette, QStringLiteral("Palette"));
    EXPECT_EQ(HelpKeywordOf(button), QStringLiteral("Palette"));
    // A null widget yields an empty keyword rather than a failure.
    EXPECT_EQ(HelpKeywordOf(nullptr), QString());
}

} // namespace
