#include <dlfcn.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "activex/classregistry.h"
#include "activex/vxform.h"
#include "support/testsupport.h"
#include "comtestsupport.h"
#include "testservers.h"

namespace {

QString Library()
{
    return QFileInfo(BinaryDir() + "/activex/libvxformx.so").canonicalFilePath();
}
QString Host()
{
    return BinaryDir() + "/programs/vxhost";
}

struct HostRun
{
    int status = -1;
    QStringList out;
    QString err;
};

HostRun RunHost(const QStringList &arguments)
{
    QProcess host;
    host.start(Host(), arguments);
    HostRun run;
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        run.err = "vxhost did not finish";
        return run;
    }
    run.status = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.out = QString::fromLocal8Bit(host.readAllStandardOutput()).split('\n');
    if (run.out.last().isEmpty())
        run.out.removeLast();
    run.err = QString::fromLocal8Bit(host.readAllStandardError());
    return run;
}

QString ReadString(const TRegistryStore &store, const QString &key, const QString &name = QString())
{
    const std::optional<TRegValue> value = store.ReadValue(key, name);
    if (!value || value->type != REG_SZ)
        return "<missing>";
    return QString::fromUtf8(value->data.left(value->data.indexOf('\0')));
}

// The library as a host reaches it: through the classes in the store.
class LibraryTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunHost({ "--register", Library() }).status, 0); }
    void TearDown() override { RunHost({ "--unregister", Library() }); }

    template<typename F>
    F Entry(const char *name)
    {
        const TClassRegistry registry;
        const std::optional<GUID> clsid = registry.FindClass("vxformx.VxForm");
        EXPECT_TRUE(clsid && *clsid == CLASS_VxForm);
        void *handle = dlopen(registry.ServerLibrary(CLASS_VxForm).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle, nullptr) << dlerror();
        return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
    }
};

struct KeyCase
{
    const char *key;
    const char *name;
    QString value;
};

TEST_F(LibraryTest, RegistrationWritesTheClassKeysAndUnregistrationRemovesExactlyThem)
{
    const QString clsid = "Software\\Classes\\CLSID\\{C6A10F5E-83B7-4D92-A1E8-5F3B72C09D46}";
    const KeyCase keys[] = {
        { "", "", "VxForm Control" },
        { "\\InprocServer32", "", Library() },
        { "\\InprocServer32", "ThreadingModel", "Apartment" },
        { "\\ProgID", "", "vxformx.VxForm" },
        { "\\TypeLib", "", "{5D2E8C61-7B3F-4A19-8E6D-0C47A9F1B352}" },
        { "\\Control", "", "" },
        { "\\MiscStatus\\1", "", "73728" },
        { "\\ToolboxBitmap32", "", Library() + ",1" },
        { "\\Verb\\0", "", "&Properties,0,2" },
    };
    TRegistryStore store;
    for (const KeyCase &k : keys)
        EXPECT_EQ(ReadString(store, clsid + k.key, k.name), k.value) << k.key << " " << k.name;
    EXPECT_EQ(ReadString(store, "Software\\Classes\\vxformx.VxForm\\CLSID"), "{C6A10F5E-83B7-4D92-A1E8-5F3B72C09D46}");
    EXPECT_EQ(ReadString(store, "Software\\Classes\\TypeLib\\{5D2E8C61-7B3F-4A19-8E6D-0C47A9F1B352}\\2.0"),
              "Vx Form Library");

    const QString neighbour = "Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}\\InprocServer32";
    ASSERT_TRUE(store.CreateKey(neighbour));
    ASSERT_EQ(RunHost({ "--unregister", Library() }).status, 0);
    EXPECT_EQ(store.SubKeys("Software\\Classes\\CLSID"), QStringList{ "{00000000-1111-2222-3333-444444444444}" });
    EXPECT_FALSE(store.KeyExists("Software\\Classes\\vxformx.VxForm"));
    EXPECT_FALSE(store.KeyExists("Software\\Classes\\TypeLib\\{5D2E8C61-7B3F-4A19-8E6D-0C47A9F1B352}"));
    EXPECT_FALSE(store.KeyExists("Software\\Classes\\Interface\\{A8F3D270-1C9E-4E56-B7A2-6D0E95C4F81B}"));
    EXPECT_TRUE(store.KeyExists(neighbour));
    store.DeleteKey("Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}");

    const HostRun missing = RunHost({ "--param", "URL=x" });
    EXPECT_EQ(missing.status, 2);
    EXPECT_CONTAINS(missing.err, "Class not registered");
}

TEST_F(LibraryTest, FactoryAndUnloadFollowLiveObjectsAndLocks)
{
    auto getClassObject = Entry<DllGetClassObjectFunc>("DllGetClassObject");
    auto canUnloadNow = Entry<DllCanUnloadNowFunc>("DllCanUnloadNow");
    ASSERT_TRUE(getClassObject && canUnloadNow);

    IClassFactory *factory = nullptr;
    EXPECT_EQ(getClassObject(IID_IVxForm, IID_IClassFactory, reinterpret_cast<void **>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(getClassObject(CLASS_VxForm, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
    EXPECT_EQ(canUnloadNow(), S_OK);

    factory->LockServer(1);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    factory->LockServer(0);
    EXPECT_EQ(canUnloadNow(), S_OK);

    IVxForm *control = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IVxForm, reinterpret_cast<void **>(&control)), S_OK);
    factory->Release();
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    IUnknown *unknown = nullptr;
    control->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&unknown));
    control->Release();
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "a reference is still held";
    unknown->Release();
    EXPECT_EQ(canUnloadNow(), S_OK);
    FlushDeferredCalls();
}

// Fetches over HTTP inside the loaded library and answers through Invoke.
TEST_F(LibraryTest, LoadedControlFetchesRaisesAfterGetAndAnswers)
{
    auto getClassObject = Entry<DllGetClassObjectFunc>("DllGetClassObject");
    auto allocString = Entry<SysAllocStringFunc>("SysAllocString");
    auto freeString = Entry<SysFreeStringFunc>("SysFreeString");
    ASSERT_TRUE(getClassObject && allocString && freeString);
    TTestServer http(TTestServer::Http, ServedFolder());
    ASSERT_NE(http.Port(), 0);

    IClassFactory *factory = nullptr;
    ASSERT_EQ(getClassObject(CLASS_VxForm, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
    IDispatch *control = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void **>(&control)), S_OK);
    factory->Release();
    TRecordingSink sink;
    const DWORD cookie = Connect(control, &sink);

    const std::u16string url = QStringLiteral("http://127.0.0.1:%1/sample.vxf").arg(http.Port()).toStdU16String();
    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = allocString(url.c_str());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put{ &argument, &named, 1, 1 };
    EXPECT_EQ(control->Invoke(DISPID_URL, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
    freeString(argument.bstrVal);

    const QDeadlineTimer deadline(30000);
    while (sink.events.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(sink.events, QList<DISPID>{ DISPID_AfterGet });

    argument.bstrVal = allocString(u"Title");
    DISPPARAMS ask{ &argument, nullptr, 1, 0 };
    VARIANT result{};
    EXPECT_EQ(control->Invoke(DISPID_Information, IID_NULL, 0, DISPATCH_METHOD, &ask, &result, nullptr, nullptr), S_OK);
    freeString(argument.bstrVal);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(QString::fromUtf16(result.bstrVal), "Membership application");
    freeString(result.bstrVal);

    Disconnect(control, cookie);
    control->Release();
    FlushDeferredCalls();
}

struct HostCase
{
    const char *name;
    const char *url; // {http}, {ftp}: the servers' ports
};

class HostProgramTest : public LibraryTest, public testing::WithParamInterface<HostCase>
{
};

TEST_P(HostProgramTest, ShowsTheFormPrintsAfterGetAndAnswersEachQuery)
{
    TTestServer http(TTestServer::Http, ServedFolder());
    TTestServer ftp(TTestServer::Ftp, ServedFolder());
    ASSERT_TRUE(http.Port() && ftp.Port());
    const QString url = QString(GetParam().url)
                            .replace("{http}", QString::number(http.Port()))
                            .replace("{ftp}", QString::number(ftp.Port()));
    const HostRun run = RunHost({ "--param", "URL=" + url, "--param", "Color=#FFFFE0", "--query", "Information:Title",
                                  "--query", "ControlValue:VxEdit1", "--query", "Information:NoSuchLine", "--query",
                                  "ControlValue:NoSuchElement" });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, (QStringList{ "AfterGet", "Membership application", "Ada Lovelace", "", "" }));
}

INSTANTIATE_TEST_SUITE_P(Urls, HostProgramTest,
                         testing::Values(HostCase{ "Http", "http://127.0.0.1:{http}/sample.vxf" },
                                         HostCase{ "Ftp", "ftp://alice:s3cret@127.0.0.1:{ftp}/sample.vxf" },
                                         HostCase{ "FtpShorthand", "ftp.localhost:{ftp}/sample.vxf" },
                                         HostCase{ "FtpNameWithSpace",
                                                   "ftp://alice:s3cret@127.0.0.1:{ftp}/with space.vxf" },
                                         HostCase{ "FtpEscapeIsPartOfTheName", "ftp://127.0.0.1:{ftp}/form%41.vxf" }),
                         [](const testing::TestParamInfo<HostCase> &info) { return std::string(info.param.name); });

TEST_F(LibraryTest, ScreenshotAloneEndsOnceTheFormHasArrived)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath("form.png");
    const HostRun run = RunHost({ "--param", "URL=" + ServedFolder() + "/sample.vxf", "--screenshot", shot });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringList{ "AfterGet" });
    const QImage picture(shot);
    EXPECT_GT(picture.width(), TVxForm::DesignWidth) << "the window holds the whole form";
}

struct HostFailureCase
{
    const char *name;
    const char *url; // {http}, {ftp}: the servers' ports; {dir}: the served folder
    const char *error; // part of the control's message
};

class HostFailureTest : public LibraryTest, public testing::WithParamInterface<HostFailureCase>
{
};

// A script must not wait for a form that will not come: the run ends with
// the control's message, whether it asked questions or wanted a picture.
TEST_P(HostFailureTest, EndsWithTheControlsMessageAndAFailingStatus)
{
    TTestServer http(TTestServer::Http, ServedFolder());
    TTestServer ftp(TTestServer::Ftp, ServedFolder());
    ASSERT_TRUE(http.Port() && ftp.Port());
    const QString url = QString(GetParam().url)
                            .replace("{http}", QString::number(http.Port()))
                            .replace("{ftp}", QString::number(ftp.Port()))
                            .replace("{dir}", ServedFolder());
    QTemporaryDir dir;
    const QString shot = dir.filePath("form.png");
    for (const QStringList &ending :
         { QStringList{ "--query", "Information:Title" }, QStringList{ "--screenshot", shot } }) {
        SCOPED_TRACE(ending.first().toStdString());
        const HostRun run = RunHost(QStringList{ "--param", "URL=" + url } + ending);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_CONTAINS(run.err, GetParam().error);
        EXPECT_TRUE(run.out.isEmpty() || run.out == QStringList{ "AfterGet" })
            << "no answers: " << run.out.join('|').toStdString();
        EXPECT_FALSE(QFile::exists(shot));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HostFailureTest,
    testing::Values(HostFailureCase{ "HttpNotFound", "http://127.0.0.1:{http}/missing.vxf", "404 File not found" },
                    HostFailureCase{ "FtpMissingFile", "ftp://alice:s3cret@127.0.0.1:{ftp}/missing.vxf", "550" },
                    HostFailureCase{ "FtpWrongPassword", "ftp://alice:wrong@127.0.0.1:{ftp}/sample.vxf", "530" },
                    HostFailureCase{ "Https", "https://127.0.0.1:{http}/sample.vxf", "Resource not fond" },
                    HostFailureCase{ "MissingFileUrl", "file://{dir}/missing.vxf", "Resource not fond" },
                    HostFailureCase{ "NotAForm", "{dir}/plain.txt",
                                     "Can't read form properly. It may be a newer file version." }),
    [](const testing::TestParamInfo<HostFailureCase> &info) { return std::string(info.param.name); });

// A server that takes the connection and never answers, and a run given no
// URL at all: the time limit ends both.
TEST_F(LibraryTest, NoFormWithinTheTimeLimitEndsTheRun)
{
    TTestServer silent(TTestServer::Silent, ServedFolder());
    ASSERT_NE(silent.Port(), 0);
    const QString url = QStringLiteral("URL=http://127.0.0.1:%1/sample.vxf").arg(silent.Port());
    for (const QStringList &arguments : { QStringList{ "--param", url }, QStringList{} }) {
        const HostRun run = RunHost(arguments + QStringList{ "--timeout", "1", "--query", "Information:Title" });
        EXPECT_EQ(run.status, 1);
        EXPECT_CONTAINS(run.err, "No form arrived within 1 seconds");
    }
}

} // namespace
