#include <QSet>

#include <functional>

#include <gtest/gtest.h>

#include "controls/kostringgrid.h"
#include "core/elementregistry.h"
#include "core/propertybinding.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "elements/displayelements.h"
#include "elements/vxcheckbox.h"
#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxgrid.h"
#include "support/testsupport.h"

namespace {

TXMLLink *LinkOf(QWidget *element)
{
    return qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>());
}

// The element's nodes as its link writes them, with every flag. Nodes that
// only report what follows from elsewhere (a validation's value comes from
// the element it checks) are left empty.
struct TWritten
{
    QString xml;
    QString layoutNames;
    QString replyNames;
};

QString ChildNames(const TXmlNode &node)
{
    QStringList names;
    for (const TXmlNode &child : node.Children())
        names << child.Name();
    return names.join(' ');
}

TWritten WrittenNodes(TXMLLink *link)
{
    TXmlDocument document;
    link->Node = document.Root().FindOrCreate("Element");
    link->ReplyNode = document.Root().FindOrCreate("Reply");
    link->WriteFlags = ffLayout | ffValues;
    link->WriteXml();
    for (const TPropertyBinding &binding : link->Properties()->Bindings())
        if (!binding.Get)
            (binding.Place == TNodePlace::Layout ? link->Node : link->ReplyNode).Find(binding.Name).SetText({});
    return { QString::fromUtf8(document.SaveReadable()), ChildNames(link->Node), ChildNames(link->ReplyNode) };
}

// A copy made through the table alone equals its source, and writes the very
// nodes its source writes: nothing the file keeps is missed by Get and Set.
// The sample form holds every element class with values of its own.
TEST(PropertyTable, CopiesOfTheSampleElementsWriteWhatTheirSourcesWrite)
{
    TVxFrame source;
    source.LoadFromFile(SourceDir() + "/samples/sample.vxt");
    TVxFrame target;
    QSet<QString> classes;
    for (TXMLLink *link : source.Links()) {
        QWidget *element = link->Element();
        const QString className = element->metaObject()->className();
        SCOPED_TRACE(className.toStdString() + " " + element->objectName().toStdString());
        ASSERT_NE(link->Properties(), nullptr);
        classes << className;

        QWidget *copy = TElementRegistry::Instance().Create(className, &target);
        TXMLLink *copyLink = LinkOf(copy);
        ASSERT_TRUE(copyLink->CopyPropertiesFrom(*link));
        EXPECT_TRUE(copyLink->SamePropertiesAs(*link));
        // What the table leaves to the link base.
        copy->setGeometry(element->geometry());
        copy->setToolTip(element->toolTip());
        copyLink->DoFloat = link->DoFloat;
        const TWritten written = WrittenNodes(link);
        EXPECT_EQ(WrittenNodes(copyLink).xml, written.xml);

        // The nodes written are the table's, in its order.
        QStringList layout{ "Hint" };
        QStringList reply;
        for (const TPropertyBinding &binding : link->Properties()->Bindings())
            if (*binding.Name)
                (binding.Place == TNodePlace::Layout ? layout : reply) << binding.Name;
        EXPECT_EQ(written.layoutNames, layout.join(' '));
        if (className != "TVxGrid") {
            EXPECT_EQ(written.replyNames, reply.join(' '));
        }
    }
    EXPECT_EQ(classes.size(), TElementRegistry::Instance().ClassNames().size());
}

// Two fresh elements of a class are the same; one change to either a layout
// or a reply property tells them apart, and copying makes them the same again.
TEST(PropertyTable, ComparingSeesEveryKindOfChange)
{
    const struct
    {
        const char *className;
        std::function<void(QWidget *)> change;
    } cases[] = {
        { "TVxLabel", [](QWidget *e) { static_cast<TVxLabel *>(e)->SetCaption("Name:"); } },
        { "TVxLabel", [](QWidget *e) { e->setFont(QFont("Arial", 12)); } },
        { "TVxCaption", [](QWidget *e) { static_cast<TVxCaption *>(e)->SetAlignment(taLeftJustify); } },
        { "TVxImage", [](QWidget *e) { static_cast<TVxImage *>(e)->SetPageIndex(3); } },
        { "TVxEdit", [](QWidget *e) { static_cast<TVxEdit *>(e)->setText("typed"); } },
        { "TVxCheckBox", [](QWidget *e) { static_cast<TVxCheckBox *>(e)->SetChecked(true); } },
        { "TVxDropDown",
          [](QWidget *e) {
              static_cast<TVxDropDown *>(e)->SetItems({ "a", "b" });
          } },
        { "TVxGrid", [](QWidget *e) { static_cast<TVxGrid *>(e)->SetCells(0, 1, "cell"); } },
        { "TVxGrid", [](QWidget *e) { static_cast<TVxGrid *>(e)->SetColWidths(0, 33); } },
    };
    TVxFrame frame;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.className);
        QWidget *a = TElementRegistry::Instance().Create(c.className, &frame);
        QWidget *b = TElementRegistry::Instance().Create(c.className, &frame);
        EXPECT_TRUE(LinkOf(a)->SamePropertiesAs(*LinkOf(b)));
        c.change(b);
        EXPECT_FALSE(LinkOf(a)->SamePropertiesAs(*LinkOf(b)));
        EXPECT_FALSE(LinkOf(b)->SamePropertiesAs(*LinkOf(a)));
        ASSERT_TRUE(LinkOf(a)->CopyPropertiesFrom(*LinkOf(b)));
        EXPECT_TRUE(LinkOf(a)->SamePropertiesAs(*LinkOf(b)));
    }
}

TEST(PropertyTable, ElementsOfAnotherClassAreNeitherCopiedNorTheSame)
{
    TVxFrame frame;
    auto *label = static_cast<TVxLabel *>(TElementRegistry::Instance().Create("TVxLabel", &frame));
    auto *umbrella = static_cast<TVxUmbrella *>(TElementRegistry::Instance().Create("TVxUmbrella", &frame));
    umbrella->SetCaption("Group");
    EXPECT_FALSE(label->Link()->CopyPropertiesFrom(*umbrella->Link()));
    EXPECT_EQ(label->Caption(), "");
    EXPECT_FALSE(label->Link()->SamePropertiesAs(*umbrella->Link()));
}

} // namespace
