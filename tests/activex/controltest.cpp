/*
 * Tests the ActiveX form control through its COM interface. Each fixture test creates one control
 * from the class factory and reaches its TVxForm widget through IInPlaceWidget. It then drives the
 * control by URL loads, property calls, IDispatch Invoke and button clicks, and checks results,
 * scripted dialogs and the DISPIDs a recording sink receives. Loads and saves run as deferred
 * calls, so tests flush them before checking. Separate tests cover the class factory's refusals
 * and the BSTR layout.
 */
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "activex/bstr.h"
#include "activex/classfactory.h"
#include "activex/vxform.h"
#include "activex/vxformobject.h"
#include "controls/smallbutton.h"
#include "base/zipper.h"
#include "core/vxframe.h"
#include "support/testsupport.h"
#include "viewer/vxinfo.h"
#include "comtestsupport.h"
#include "testservers.h"

namespace {

// The text both the cannot-read dialog and the OnError event are compared against.
const QString CannotRead = QStringLiteral("Can't read form properly. It may be a newer file version.");

// Frees the string when the test is done with it.
struct TText
{
    BSTR text = nullptr;
    ~TText() { FreeBstr(text); }
    QString Value() const { return BstrToQString(text); }
};

class ControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        IClassFactory *factory = nullptr;
        // The tests rely on the widget behind IInPlaceWidget being the TVxForm, so they can reach
        // its frame directly while also calling the COM members.
        ASSERT_EQ(GetVxFormClassObject(CLASS_VxForm, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IVxForm, reinterpret_cast<void **>(&control)), S_OK);
        factory->Release();
        void *widget = nullptr;
        IInPlaceWidget *inPlace = nullptr;
        control->QueryInterface(IID_IInPlaceWidget, reinterpret_cast<void **>(&inPlace));
        inPlace->GetWidget(&widget);
        inPlace->Release();
        form = static_cast<TVxForm *>(widget);
        TestDialogs().ClearHistory();
    }
    void TearDown() override
    {
        if (control)
            control->Release();
        // Deferred calls the control left behind run after its release, so none carries over into
        // the next test.
        FlushDeferredCalls();
    }

    HRESULT PutUrl(const QString &url)
    {
        const TText text{ QStringToBstr(url) };
        return control->put_URL(text.text);
    }
    // Sets URL and lets the deferred fetch and load run.
    void Load(const QString &url)
    {
        ASSERT_EQ(PutUrl(url), S_OK);
        FlushDeferredCalls();
    }
    QString Sample() const { return ServedFolder() + "/sample.vxf"; }

    // Declared before the control, so that the control lets go of it first.
    TRecordingSink sink;
    IVxForm *control = nullptr;
    TVxForm *form = nullptr;
};

TEST_F(ControlTest, UrlReadsBackAsSetWithoutWaitingForTheFetch)
{
    for (const QString &url :
         { QStringLiteral("www.localhost:1/form.vxf"), QStringLiteral("ftp.localhost:1/Form.vxf"),
           QStringLiteral("HTTPS://127.0.0.1:1/A%20B.VXF"), QStringLiteral("file:///no/such/form.vxf"), QString() }) {
        // Each URL reads back in its exact spelling before anything is fetched, including
        // upper-case schemes, escapes and the empty string.
        ASSERT_EQ(PutUrl(url), S_OK);
        TText back;
        ASSERT_EQ(control->get_URL(&back.text), S_OK);
        EXPECT_EQ(back.Value(), url);
    }
    FlushDeferredCalls();
    // Port 1 and the missing path cannot be fetched, so after flushing no form is loaded and no
    // dialog was shown.
    EXPECT_EQ(form->Frame()->PageCount(), 0) << "no URL could be fetched";
    EXPECT_TRUE(TestDialogs().History().isEmpty()) << "a failed fetch shows nothing";
}

struct ColorCase
{
    const char *put;
    const char *get;
};

TEST_F(ControlTest, ColorTextsAndTheirWebOrder)
{
    const ColorCase cases[] = {
        { "#FF0000", "$FF0000" },  { "FF0000", "$FF0000" },  { "$FF0000", "$FF0000" }, { "  #0A0B0C ", "$0A0B0C" },
        { "#ff8000", "$FF8000" },  { "255", "$000255" },     { "navy", "$102030" },    { "ff0000", "$102030" },
        { "", "$102030" },         { "#GG0000", "$102030" }, { "$", "$102030" },       { "-1", "$FFFFFF" },
        { "#1FF0000", "$FF0000" },
    };
    for (const ColorCase &c : cases) {
        SCOPED_TRACE(c.put);
        // Each case starts from #102030, so a text the control rejects, such as "navy", "ff0000"
        // without a sign, "", "#GG0000" or "$", reads back as $102030.
        const TText start{ QStringToBstr("#102030") };
        ASSERT_EQ(control->put_Color(start.text), S_OK);
        const TText text{ QStringToBstr(c.put) };
        EXPECT_EQ(control->put_Color(text.text), S_OK);
        TText back;
        ASSERT_EQ(control->get_Color(&back.text), S_OK);
        EXPECT_EQ(back.Value(), c.get);
        // The colour value keeps blue in its third byte, as forms store it.
        EXPECT_EQ(form->Frame()->Color(), TVxForm::TextToColor(c.get, 0));
    }
    const TText start{ QStringToBstr("#102030") };
    control->put_Color(start.text);
    // #102030 has red 0x10, green 0x20 and blue 0x30, stored as 0x302010 with blue in the third
    // byte.
    EXPECT_EQ(form->Frame()->Color(), 0x302010);
}

struct QueryCase
{
    const char *member;
    const char *name;
    const char *answer;
};

TEST_F(ControlTest, InformationAndControlValueByName)
{
    Load(Sample());
    ASSERT_GT(form->Frame()->PageCount(), 0)
        << (form->LastDownload() ? form->LastDownload()->ErrorText.toStdString() : "no download");
    // Both lookups ignore case ("title", "vxedit2"). An unknown name gives an empty string with
    // S_OK, and so do VxMemo1 and the label VxLabel1.
    const QueryCase cases[] = {
        { "Information", "Title", "Membership application" },
        { "Information", "title", "Membership application" },
        { "Information", "NoSuchLine", "" },
        { "ControlValue", "VxEdit1", "Ada Lovelace" },
        { "ControlValue", "vxedit2", "ada@example.org" },
        { "ControlValue", "VxMemo1", "" },
        { "ControlValue", "VxLabel1", "" },
        { "ControlValue", "NoSuchElement", "" },
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(std::string(c.member) + ":" + c.name);
        const TText name{ QStringToBstr(c.name) };
        TText answer;
        const HRESULT hr = QByteArray(c.member) == "Information" ? control->Information(name.text, &answer.text)
                                                                 : control->ControlValue(name.text, &answer.text);
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(answer.Value(), c.answer);
    }
}

TEST_F(ControlTest, InvokeReachesTheSameMembersByName)
{
    Load(Sample());
    std::u16string member = u"controlvalue";
    OLECHAR *names[] = { member.data() };
    DISPID dispId = 0;
    // GetIDsOfNames matches the lower-case name to DISPID_ControlValue, and Invoke with that ID
    // answers as the direct ControlValue call does.
    ASSERT_EQ(control->GetIDsOfNames(IID_NULL, names, 1, 0, &dispId), S_OK);
    EXPECT_EQ(dispId, DISPID_ControlValue);

    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = QStringToBstr("VxEdit1");
    DISPPARAMS params{ &argument, nullptr, 1, 0 };
    VARIANT result{};
    EXPECT_EQ(control->Invoke(dispId, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(BstrToQString(result.bstrVal), "Ada Lovelace");
    FreeBstr(result.bstrVal);

    // The same argument marked VT_I4 is refused with DISP_E_TYPEMISMATCH, and ArgErr is set to 0,
    // the index of the offending argument.
    argument.vt = VT_I4;
    UINT argErr = 99;
    EXPECT_EQ(control->Invoke(dispId, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, &argErr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);
    argument.vt = VT_BSTR;
    FreeBstr(argument.bstrVal);

    std::u16string unknown = u"Caption";
    names[0] = unknown.data();
    EXPECT_EQ(control->GetIDsOfNames(IID_NULL, names, 1, 0, &dispId), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(dispId, DISPID_UNKNOWN);
    DISPPARAMS none{ nullptr, nullptr, 0, 0 };
    EXPECT_EQ(control->Invoke(205, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

TEST_F(ControlTest, EventsInOrderOnlyWhileASinkIsConnected)
{
    const DWORD cookie = Connect(control, &sink);
    ASSERT_NE(cookie, 0u);
    HRESULT second = S_OK;
    TRecordingSink other;
    // The control takes one sink: a second Advise while the first is connected fails with
    // CONNECT_E_ADVISELIMIT, and that sink receives nothing.
    Connect(control, &other, &second);
    EXPECT_EQ(second, CONNECT_E_ADVISELIMIT);

    Load(Sample());
    QTemporaryDir dir;
    // The save button asks for a file name, answered with this queued path. After PostPosted the
    // sink holds AfterGet from the load, then OnSave, then OnPost.
    TestDialogs().QueueFileAnswer(dir.filePath("saved.vxf"));
    QTest::mouseClick(form->Frame()->VxInternalSaveButton, Qt::LeftButton);
    form->Frame()->PostPosted();
    FlushDeferredCalls();
    EXPECT_EQ(sink.events, (QList<DISPID>{ DISPID_AfterGet, DISPID_OnSave, DISPID_OnPost }));
    EXPECT_TRUE(other.events.isEmpty());

    ASSERT_EQ(Disconnect(control, cookie), S_OK);
    // After Unadvise the sink's count is back to the 1 it started with, and a further load and
    // post add nothing to the three events recorded.
    EXPECT_EQ(sink.refs, 1u) << "the control let go of the sink";
    Load(Sample());
    form->Frame()->PostPosted();
    FlushDeferredCalls();
    EXPECT_EQ(sink.events.size(), 3) << "no events without a sink";

    // A sink that does not offer the events interface is refused with CONNECT_E_CANNOTCONNECT and
    // receives nothing on the next load.
    TRecordingSink deaf(false);
    HRESULT refused = S_OK;
    Connect(control, &deaf, &refused);
    EXPECT_EQ(refused, CONNECT_E_CANNOTCONNECT);
    Load(Sample());
    EXPECT_TRUE(deaf.events.isEmpty());
}

TEST_F(ControlTest, UndecompressibleDataStillRaisesAfterGet)
{
    Connect(control, &sink);
    // A served file that does not inflate shows the cannot-read dialog and still raises AfterGet,
    // after an OnError carrying the same text.
    Load(ServedFolder() + "/plain.txt");
    EXPECT_TRUE(TestDialogs().WasShown(CannotRead));
    EXPECT_EQ(sink.events, (QList<DISPID>{ DISPID_OnError, DISPID_AfterGet }));
    EXPECT_EQ(sink.messages.join('|'), CannotRead);
}

struct FailedLoadCase
{
    const char *name;
    QString url;
    // The message the host is given, or with a leading "~" its start.
    QString error;
};

// The host learns why no form arrived; what the control had stays.
TEST_F(ControlTest, FailedFetchOrReadTellsTheHostWhy)
{
    QTemporaryDir dir;
    QByteArray notXml("compressed, but no XML");
    TZipper::Compress(notXml);
    WriteFileBytes(dir.filePath("notxml.vxf"), notXml);
    // Missing files, given by path or by file URL, and an unreachable https address all give the
    // same message. A file that inflates but holds no XML gives a message starting "XML parse
    // error".
    const FailedLoadCase cases[] = {
        { "MissingFile", dir.filePath("missing.vxf"), "Resource not fond" },
        { "MissingFileUrl", "file://" + dir.filePath("missing.vxf"), "Resource not fond" },
        { "Https", "https://127.0.0.1:1/sample.vxf", "Resource not fond" },
        { "CompressedButNotXml", dir.filePath("notxml.vxf"), "~XML parse error" },
    };
    Connect(control, &sink);
    for (const FailedLoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The sink and the dialog history are cleared for each case, so the events checked are
        // only that case's: OnError and no AfterGet.
        sink.events.clear();
        sink.messages.clear();
        TestDialogs().ClearHistory();
        Load(c.url);
        EXPECT_EQ(sink.events, QList<DISPID>{ DISPID_OnError });
        const QString message = sink.messages.join('|');
        if (c.error.startsWith('~'))
            EXPECT_TRUE(message.startsWith(c.error.mid(1))) << message.toStdString();
        else
            EXPECT_EQ(message, c.error);
    }
    Load(Sample());
    Load(dir.filePath("missing.vxf"));
    EXPECT_EQ(form->Information("Title"), "Membership application") << "a failed fetch keeps the form";
}

TEST_F(ControlTest, SaveFormAsAlwaysAsksAndProposesTheLastName)
{
    Connect(control, &sink);
    Load(Sample());
    QTemporaryDir dir;
    const QString first = dir.filePath("first.vxf");

    TestDialogs().QueueFileAnswer(first);
    form->SaveFormAs();
    // Appending a zero byte keeps at(0) valid for an empty file, so an empty file fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(quint8(ReadFileBytes(first).left(1).append(char(0)).at(0)), 0x78) << "the whole form, compressed";
    EXPECT_FALSE(form->Frame()->Modified());

    // The second call is cancelled. It still shows the save dialog, proposing the first call's
    // file name, but raises no OnSave.
    TestDialogs().QueueFileAnswer(std::nullopt);
    form->SaveFormAs();
    const auto &shown = TestDialogs().History();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, ScriptedDialogProvider::Shown::File);
    EXPECT_EQ(shown[0].file.kind, TFileDialogRequest::Save);
    EXPECT_EQ(shown[0].file.defaultSuffix, "vxf");
    EXPECT_EQ(shown[1].file.fileName, first);
    EXPECT_EQ(sink.events, (QList<DISPID>{ DISPID_AfterGet, DISPID_OnSave })) << "a cancelled save raises nothing";
}

TEST_F(ControlTest, FailedSaveShowsTheErrorAndKeepsTheFormModified)
{
    Connect(control, &sink);
    Load(Sample());
    form->Frame()->SetModified(true);
    // A path in a folder that does not exist makes the save fail. The history then holds the file
    // dialog and an error box, the form stays modified, and no OnSave is raised.
    TestDialogs().QueueFileAnswer(QStringLiteral("/nonexistent-folder/form.vxf"));
    QTest::mouseClick(form->Frame()->VxInternalSaveButton, Qt::LeftButton);
    FlushDeferredCalls();
    ASSERT_EQ(TestDialogs().History().size(), 2);
    EXPECT_EQ(TestDialogs().History().last().type, TMsgDlgType::Error);
    EXPECT_TRUE(form->Frame()->Modified());
    EXPECT_EQ(sink.events, QList<DISPID>{ DISPID_AfterGet });
}

TEST_F(ControlTest, EachInformationPressLaysAnotherPanelOverTheForm)
{
    Load(Sample());
    // The form is shown because a child widget counts as visible only while its window is, and the
    // isVisible checks depend on that.
    form->show();
    QTest::mouseClick(form->Frame()->VxInternalInfoButton, Qt::LeftButton);
    QTest::mouseClick(form->Frame()->VxInternalInfoButton, Qt::LeftButton);
    const QList<TVxInfoFrame *> panels = form->Frame()->findChildren<TVxInfoFrame *>();
    ASSERT_EQ(panels.size(), 2);
    for (TVxInfoFrame *panel : panels) {
        EXPECT_EQ(panel->pos(), QPoint(0, 0));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->TitleDisplay->text(), "Membership application");
    }
}

TEST_F(ControlTest, FailingMemberGivesAnHresultAndItsMessage)
{
    // Deleting the widget leaves the COM object alive. get_URL then fails with E_FAIL, leaves its
    // output null, and puts the message in the IErrorInfo the object itself answers for.
    delete form;
    TText url;
    EXPECT_EQ(control->get_URL(&url.text), E_FAIL);
    EXPECT_EQ(url.text, nullptr);

    IErrorInfo *error = nullptr;
    ASSERT_EQ(control->QueryInterface(IID_IErrorInfo, reinterpret_cast<void **>(&error)), S_OK);
    TText description;
    error->GetDescription(&description.text);
    error->Release();
    EXPECT_EQ(description.Value(), "The control's window no longer exists");

    DISPPARAMS none{ nullptr, nullptr, 0, 0 };
    VARIANT result{};
    EXCEPINFO exception{};
    // Through Invoke the same failure comes back as DISP_E_EXCEPTION, with the HRESULT and the
    // message in EXCEPINFO, whose two strings the caller frees.
    EXPECT_EQ(control->Invoke(DISPID_URL, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, &exception, nullptr),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_FAIL);
    EXPECT_EQ(BstrToQString(exception.bstrDescription), "The control's window no longer exists");
    FreeBstr(exception.bstrSource);
    FreeBstr(exception.bstrDescription);
}

TEST(ClassFactoryTest, RefusesOtherClassesAndAggregation)
{
    // The object pointer starts as a non-null dummy, so the test can see that a refused call
    // clears it.
    void *object = reinterpret_cast<void *>(1);
    EXPECT_EQ(GetVxFormClassObject(IID_IVxForm, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);

    IClassFactory *factory = nullptr;
    ASSERT_EQ(GetVxFormClassObject(CLASS_VxForm, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
    TRecordingSink outer;
    // An outer unknown asks for aggregation, which the factory refuses. Asking CreateInstance for
    // IClassFactory fails with E_NOINTERFACE and leaves no object counted.
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IVxForm, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_TRUE(TServerCounts::CanUnload()) << "a refused interface leaves no object behind";
    factory->Release();
}

TEST(BstrTest, LengthPrefixedAndTerminated)
{
    // The text is six UTF-16 units, since ü, ß and the euro sign each take one. The prefix four
    // bytes before the text therefore holds 12, a count of bytes, while BstrLength gives 6 and
    // index 6 holds the terminator.
    const QString text = QStringLiteral("Grüße\u20AC");
    BSTR bstr = QStringToBstr(text);
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const char *>(bstr) - 4, 4);
    EXPECT_EQ(bytes, 12u);
    EXPECT_EQ(BstrLength(bstr), 6u);
    EXPECT_EQ(bstr[6], 0);
    EXPECT_EQ(BstrToQString(bstr), text);
    FreeBstr(bstr);
    EXPECT_EQ(BstrToQString(nullptr), QString());
    EXPECT_EQ(BstrLength(nullptr), 0u);
}

} // namespace
