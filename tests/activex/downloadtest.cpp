#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "activex/download.h"
#include "base/delayobject.h"
#include "support/testsupport.h"
#include "testservers.h"

namespace {

const QString NotFound = QStringLiteral("Resource not fond");

struct DownloadCase
{
    const char *name;
    // {http}, {ftp} and {dir} stand for the servers' ports and the served folder.
    const char *url;
    bool fetched;
    const char *expectedProtocol; // of URI after the shorthands
    // The exact error, or with a leading "~" a part of it.
    QString error = QString();
};

class DownloadTest : public testing::TestWithParam<DownloadCase>
{
protected:
    static void SetUpTestSuite()
    {
        QDir(ServedFolder()).mkpath(QStringLiteral("private"));
        QFile::copy(ServedFolder() + "/sample.vxf", ServedFolder() + "/private/sample.vxf");
        http = new TTestServer(TTestServer::Http, ServedFolder());
        ftp = new TTestServer(TTestServer::Ftp, ServedFolder());
    }
    static void TearDownTestSuite()
    {
        delete http;
        delete ftp;
    }

    static QString Expand(QString url)
    {
        return url.replace("{http}", QString::number(http->Port()))
            .replace("{ftp}", QString::number(ftp->Port()))
            .replace("{dir}", ServedFolder());
    }

    static inline TTestServer *http = nullptr;
    static inline TTestServer *ftp = nullptr;
};

TEST_P(DownloadTest, FetchesOrFailsWithTheClientsText)
{
    ASSERT_NE(http->Port(), 0) << "HTTP server did not start";
    ASSERT_NE(ftp->Port(), 0) << "FTP server did not start";
    const DownloadCase &c = GetParam();
    TDownload download(nullptr);
    const bool fetched = download.Get(Expand(c.url));
    EXPECT_EQ(fetched, c.fetched) << download.ErrorText.toStdString();
    EXPECT_EQ(download.URI.Protocol, c.expectedProtocol);
    if (c.fetched) {
        EXPECT_EQ(download.Stream.pos(), 0);
        EXPECT_EQ(download.Stream.readAll(), ReadFileBytes(ServedFolder() + "/sample.vxf"));
    } else if (c.error.startsWith('~')) {
        EXPECT_CONTAINS(download.ErrorText, c.error.mid(1));
    } else {
        EXPECT_EQ(download.ErrorText, c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, DownloadTest,
    testing::Values(
        DownloadCase{ "Http", "http://127.0.0.1:{http}/sample.vxf", true, "http" },
        DownloadCase{ "WwwShorthandGoesByHttp", "www.localhost:{http}/sample.vxf", true, "http" },
        DownloadCase{ "BasicAuthentication", "http://alice:s3cret@127.0.0.1:{http}/private/sample.vxf", true, "http" },
        DownloadCase{ "NoCredentials", "http://127.0.0.1:{http}/private/sample.vxf", false, "http",
                      "HTTP/1.0 401 Unauthorized" },
        DownloadCase{ "NotFound", "http://127.0.0.1:{http}/missing.vxf", false, "http", "HTTP/1.0 404 File not found" },
        DownloadCase{ "FtpWithUserPasswordAndPort", "ftp://alice:s3cret@127.0.0.1:{ftp}/sample.vxf", true, "ftp" },
        DownloadCase{ "FtpShorthandGoesByFtp", "ftp.localhost:{ftp}/sample.vxf", true, "ftp" },
        DownloadCase{ "FtpWrongPassword", "ftp://alice:wrong@127.0.0.1:{ftp}/sample.vxf", false, "ftp", "~530" },
        DownloadCase{ "FtpNameWithSpace", "ftp://alice:s3cret@127.0.0.1:{ftp}/with space.vxf", true, "ftp" },
        DownloadCase{ "FtpEscapeIsPartOfTheName", "ftp://alice:s3cret@127.0.0.1:{ftp}/form%41.vxf", true, "ftp" },
        DownloadCase{ "FtpFileInFolder", "ftp://alice:s3cret@127.0.0.1:{ftp}/private/sample.vxf", true, "ftp" },
        DownloadCase{ "FtpMissingFile", "ftp://alice:s3cret@127.0.0.1:{ftp}/missing.vxf", false, "ftp", "~550" },
        DownloadCase{ "FtpPortNotANumberIs21", "ftp://alice:s3cret@127.0.0.1:ftp/sample.vxf", false, "ftp",
                      "~port 21" },
        DownloadCase{ "UpperCaseProtocolIsAFileName", "HTTP://127.0.0.1:{http}/sample.vxf", false, "HTTP", NotFound },
        DownloadCase{ "MixedCaseFtpIsAFileName", "Ftp://alice:s3cret@127.0.0.1:{ftp}/sample.vxf", false, "Ftp",
                      NotFound },
        DownloadCase{ "HttpsIsAFileName", "https://127.0.0.1:{http}/sample.vxf", false, "https", NotFound },
        DownloadCase{ "FileUrl", "file://{dir}/sample.vxf", true, "file" },
        DownloadCase{ "FileUrlWithServerKeepsItsPrefix", "file://server{dir}/sample.vxf", false, "file", NotFound },
        DownloadCase{ "EscapesAreNotDecoded", "file://{dir}/with%20space.vxf", false, "file", NotFound },
        DownloadCase{ "PlainPath", "{dir}/sample.vxf", true, "" },
        DownloadCase{ "FolderIsNoFile", "{dir}", false, "", NotFound }),
    [](const testing::TestParamInfo<DownloadCase> &info) { return std::string(info.param.name); });

// A host's window must keep working while a transfer blocks its thread.
TEST_F(DownloadTest, EventsRunWhileTheTransferBlocks)
{
    bool returned = false;
    bool ranDuringTransfer = false;
    TDelayObject::Create(0, [&] { ranDuringTransfer = !returned; });
    TDownload download(nullptr);
    EXPECT_TRUE(download.Get(Expand("http://127.0.0.1:{http}/sample.vxf"))) << download.ErrorText.toStdString();
    returned = true;
    FlushDeferredCalls();
    EXPECT_TRUE(ranDuringTransfer);
}

TEST_F(DownloadTest, CancelledTransferFails)
{
    TDownload download(nullptr);
    download.Cancelled = [] { return true; };
    EXPECT_FALSE(download.Get(Expand("ftp://alice:s3cret@127.0.0.1:{ftp}/sample.vxf")));
    EXPECT_FALSE(download.ErrorText.isEmpty());
    EXPECT_EQ(download.Stream.size(), 0);
}

} // namespace
