#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "support/testsupport.h"

namespace {

QObject *Make(QObject *parent, const char *name, QObject *owner = nullptr)
{
    auto *object = new QObject(parent);
    object->setObjectName(QString::fromLatin1(name));
    if (owner)
        SetComponentOwner(object, owner);
    return object;
}

// A form owns what sits on its panels; a frame on it keeps its own parts.
struct FormTree : testing::Test
{
    QObject form;
    QObject *panel = Make(&form, "Panel1");
    QObject *button = Make(panel, "Button1", &form);
    QObject *frame = Make(panel, "Frame1", &form);
    QObject *frameLabel = Make(frame, "Label1");
    QObject *edit = Make(&form, "Edit1");
};

TEST_F(FormTree, OwnershipFollowsTheRecordOverTheParent)
{
    EXPECT_EQ(ComponentOwner(button), &form);
    EXPECT_EQ(ComponentOwner(frameLabel), frame);
    EXPECT_EQ(OwnedComponents(&form), QList<QObject *>({ panel, button, frame, edit }));
    EXPECT_EQ(OwnedComponents(panel), QList<QObject *>());
    EXPECT_EQ(OwnedComponents(frame), QList<QObject *>({ frameLabel }));

    EXPECT_EQ(FindComponent(&form, "BUTTON1"), button);
    EXPECT_EQ(FindComponent(&form, "Label1"), nullptr);
    EXPECT_EQ(FindComponent(frame, "label1"), frameLabel);
}

TEST_F(FormTree, DestroyedOwnerFallsBackToTheParent)
{
    auto *other = new QObject;
    SetComponentOwner(edit, other);
    EXPECT_EQ(ComponentOwner(edit), other);
    delete other;
    EXPECT_EQ(ComponentOwner(edit), &form);
    EXPECT_EQ(FindComponent(&form, "edit1"), edit);
}

TEST_F(FormTree, RenameChecksIdentifierAndUniquenessInTheOwner)
{
    const auto messageOf = [](QObject *component, const QString &name) {
        try {
            SetComponentName(component, name);
        } catch (const EVxError &error) {
            return error.Message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf(button, "2nd"), "Component name \"2nd\" is not a valid identifier");
    EXPECT_EQ(messageOf(button, "edit1"), "A component named edit1 already exists");
    EXPECT_EQ(messageOf(button, ""), "Component name \"\" is not a valid identifier");
    EXPECT_EQ(button->objectName(), "Button1");

    // Its own name in other case, a name used only in another owner, and the
    // unchanged name are all fine.
    EXPECT_EQ(messageOf(button, "BUTTON1"), "");
    EXPECT_EQ(button->objectName(), "BUTTON1");
    EXPECT_EQ(messageOf(button, "Label1"), "");
    EXPECT_EQ(button->objectName(), "Label1");
    edit->setObjectName("Label1"); // a duplicate made behind its back
    EXPECT_EQ(messageOf(edit, "Label1"), "");
}

TEST(ComponentQuery, IsValidIdent)
{
    const QList<std::pair<QString, bool>> cases = {
        { "a", true },    { "_", true },    { "Button_12", true }, { "", false },    { "1abc", false },
        { "a b", false }, { "a-b", false }, { "é", false },        { "a.b", false }, { "Z9_", true },
    };
    for (const auto &[name, valid] : cases)
        EXPECT_EQ(IsValidIdent(name), valid) << name.toStdString();
}

TEST(ComponentQuery, UniqueNameSkipsTakenNumbers)
{
    QObject form;
    EXPECT_EQ(TComponentQuery::UniqueName("TButton", &form), "Button1");
    EXPECT_EQ(TComponentQuery::UniqueName("TX", &form), "TX1");
    EXPECT_EQ(TComponentQuery::UniqueName("tEdit", &form), "tEdit1");
    EXPECT_EQ(TComponentQuery::UniqueName("TButton", nullptr), "Button1");

    Make(&form, "button1");
    Make(&form, "BUTTON2");
    Make(&form, "Button4");
    EXPECT_EQ(TComponentQuery::UniqueName("TButton", &form), "Button3");

    // Past a hundred the search goes on: a name in use is never handed out.
    for (int i = 1; i <= 101; ++i)
        Make(&form, qPrintable(QString("Label%1").arg(i)));
    EXPECT_EQ(TComponentQuery::UniqueName("TLabel", &form), "Label102");
}

// Many names given in a row, as a paste and a load give them: case never
// tells two names apart, and each class's search goes on where it ended.
TEST(ComponentQuery, NamersTellNamesApartWithoutRegardToCase)
{
    TNameSet taken;
    for (const char *name : { "Label1", "LABEL2", "label4", "Edit1", "Straße" })
        taken.Insert(name);
    for (const auto &[name, contained] : QList<std::pair<QString, bool>>{ { "label1", true },
                                                                          { "Label2", true },
                                                                          { "LaBeL4", true },
                                                                          { "Label3", false },
                                                                          { "Label", false },
                                                                          { "Label10", false },
                                                                          { "STRASSE", false },
                                                                          { "STRAßE", true } })
        EXPECT_EQ(taken.Contains(name), contained) << name.toStdString();

    TUniqueNamer namer(taken);
    EXPECT_EQ(namer.Unique("TLabel"), "Label3");
    EXPECT_EQ(namer.Unique("TLabel"), "Label5");
    EXPECT_EQ(namer.Unique("TEdit"), "Edit2");
    namer.Take("label6");
    EXPECT_EQ(namer.Unique("TLABEL"), "LABEL7") << "one search per class, whatever the case";

    QObject form;
    Make(&form, "Edit1");
    TComponentNamer loader(&form);
    QObject second;
    EXPECT_THROW(loader.Name(&second, "EDIT1"), EVxError);
    loader.Name(&second, "Edit2");
    QObject third;
    EXPECT_THROW(loader.Name(&third, "edit2"), EVxError) << "a name given in the row is taken too";
}

TEST(ComponentQuery, FindByClassNameSearchesOwnedComponentsOnly)
{
    QObject form;
    auto *holder = new QObject(&form);
    auto *ownedTimer = new QTimer(holder);
    SetComponentOwner(ownedTimer, &form);
    new QTimer(new QObject(holder)); // owned by someone else
    EXPECT_EQ(TComponentQuery::FindByClassName(&form, "qtimer"), ownedTimer);
    EXPECT_EQ(TComponentQuery::FindByClassName(&form, "QObject"), holder);
    EXPECT_EQ(TComponentQuery::FindByClassName(&form, "QThread"), nullptr);
}

TEST(ComponentQuery, NamePath)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Forms");
    QObject named;
    named.setObjectName("Frame1");
    QTimer unnamed;
    EXPECT_EQ(TComponentQuery::NamePath({ qApp, &named, &unnamed, nullptr }), "Forms.Frame1.QTimer.Unassigned");
    EXPECT_EQ(TComponentQuery::NamePath({}), "");
    QGuiApplication::setApplicationDisplayName(before);
}

} // namespace
