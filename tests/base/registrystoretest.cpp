/*
 * Tests TRegistryStore, which keeps keys and typed values in one text file, with each call working
 * on the file's current contents, so separate store objects and threads see each other's writes.
 * Values written through one object are checked through another object on the same file. They are
 * also checked against the exact file text, against hand-written input and against files cut
 * short. A missing file reads as an empty store and nothing is created. Writes create the file and
 * its folder and leave no lock file behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "base/registrystore.h"
#include "support/testsupport.h"

namespace {

const QString Key = "Software\\Halvern\\vxform\\Configuration";

// Appends the single zero terminator that a stored string value carries.
QByteArray Sz(const QByteArray &utf8)
{
    return utf8 + QByteArray(1, '\0');
}

struct RegistryStore : testing::Test
{
    QTemporaryDir dir;
    // The store folder does not exist yet, so writes must create it; ReadsAHandWrittenFile has to
    // make it by hand.
    QString fileName = dir.filePath("store/user.reg");
    TRegistryStore store{ fileName };
};

struct TValueCase
{
    const char *name;
    TRegValue value;
};

// Every kind of data comes back exactly as written, through a fresh reader.
TEST_F(RegistryStore, AwkwardValuesRoundTrip)
{
    // Names with quotes, backslashes or a line break, the empty name, strings with no terminator
    // or two, invalid UTF-8 and a type with no named constant all have to survive the text format
    // byte for byte.
    const QList<TValueCase> cases = {
        { "Quotes", { REG_SZ, Sz("John \"J\" Smith") } },
        { "Backslashes", { REG_SZ, Sz("C:\\forms\\\\x\\\"\\n") } },
        { "NonAscii", { REG_SZ, Sz("Grüße – 日本 😀") } },
        { "Empty", { REG_SZ, Sz("") } },
        { "LineBreaks", { REG_SZ, Sz("one\r\ntwo\nthree\r") } },
        { "EmbeddedZero", { REG_SZ, QByteArray("a\0b\0", 4) } },
        { "NoTerminator", { REG_SZ, "abc" } },
        { "TwoTerminators", { REG_SZ, QByteArray("abc\0\0", 5) } },
        { "BadUtf8", { REG_SZ, Sz("\xff\xfe") } },
        { "NoData", { REG_SZ, QByteArray() } },
        { "Expand", { REG_EXPAND_SZ, Sz("%APPHOME%") } },
        { "Dword", { REG_DWORD, QByteArray("\x01\x02\x03\xf4", 4) } },
        { "ShortDword", { REG_DWORD, QByteArray("\x01\x02", 2) } },
        { "Binary", { REG_BINARY, QByteArray("\x00\xff\x10", 3) } },
        { "EmptyBinary", { REG_BINARY, QByteArray() } },
        { "Qword", { TRegType(11), QByteArray(8, '\x7f') } },
        { "None", { REG_NONE, "x" } },
        { "Name \"with\" \\ and\nbreak", { REG_SZ, Sz("v") } },
        { "", { REG_SZ, Sz("default value") } },
    };
    for (const TValueCase &c : cases)
        ASSERT_TRUE(store.WriteValue(Key, QString::fromUtf8(c.name), c.value)) << c.name;

    const TRegistryStore reader(fileName);
    QStringList expectedNames;
    for (const TValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        expectedNames.append(QString::fromUtf8(c.name));
        const std::optional<TRegValue> read = reader.ReadValue(Key, QString::fromUtf8(c.name));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->type, c.value.type);
        EXPECT_EQ(read->data, c.value.data);
    }
    // Value names come back in the order in which they were first written.
    EXPECT_EQ(reader.ValueNames(Key), expectedNames);
}

TEST_F(RegistryStore, FileIsTheDocumentedTextLayout)
{
    ASSERT_TRUE(store.WriteValue(Key, "UserName", { REG_SZ, Sz("John \"J\" Smith") }));
    ASSERT_TRUE(store.WriteValue(Key, "AllowUserName", { REG_DWORD, QByteArray("\x01\0\0\0", 4) }));
    ASSERT_TRUE(store.WriteValue(Key, "Blob", { REG_BINARY, QByteArray("\x01\xff\x00", 3) }));
    ASSERT_TRUE(store.WriteValue(Key, "Other", { REG_EXPAND_SZ, QByteArray("A\0", 2) }));
    ASSERT_TRUE(store.WriteValue(Key, "Nothing", { REG_BINARY, QByteArray() }));
    ASSERT_TRUE(store.CreateKey("Software\\Empty"));
    // A header line and a blank line come first, then each key as a bracketed header with blank
    // lines between keys. A string with one terminator is quoted with escapes and the terminator
    // dropped, a DWORD is eight hex digits, other data is lowercase comma-separated hex, and a key
    // without values is a bare header.
    EXPECT_EQ(ReadFileBytes(fileName),
              "VxRegistry 1\n"
              "\n"
              "[Software\\Halvern\\vxform\\Configuration]\n"
              "\"UserName\"=\"John \\\"J\\\" Smith\"\n"
              "\"AllowUserName\"=dword:00000001\n"
              "\"Blob\"=hex:01,ff,00\n"
              "\"Other\"=hex(2):41,00\n"
              "\"Nothing\"=hex:\n"
              "\n"
              "[Software\\Empty]\n");
}

TEST_F(RegistryStore, ReadsAHandWrittenFile)
{
    QDir().mkpath(QFileInfo(fileName).path());
    WriteFileBytes(fileName,
                   "VxRegistry 1\r\n"
                   "\"Orphan\"=dword:00000005\r\n"
                   "[Software\\Halvern\\vxform\\Configuration]\r\n"
                   "  \"UserName\"=\"Jöhn \\\\ Smith\"  \r\n"
                   "\"AllowUserName\"=dword:0000000A\r\n"
                   "garbage line\r\n"
                   "\"Broken\"=dword:12\r\n"
                   "\"BadHex\"=hex:1,zz\r\n"
                   "\"Blob\"=hex: 01, ff ,00\r\n"
                   "[unclosed\r\n"
                   "\"Lost\"=hex:\r\n"
                   "[Software\\Halvern\\vxform\\configuration]\r\n"
                   "\"Other\"=hex(2):41,00\r\n");
    // Only well-formed lines under a valid header count. The value before any header, the garbage
    // line, the short DWORD, the bad hex and everything after the unclosed header are skipped.
    // Spaces around hex bytes and CRLF endings are accepted, and a header that differs only in
    // case adds to the same key.
    EXPECT_EQ(store.ValueNames(Key), QStringList({ "UserName", "AllowUserName", "Blob", "Other" }));
    // Value names match without regard to case, surrounding spaces are trimmed and the escaped
    // backslash reads as one.
    EXPECT_EQ(store.ReadValue(Key, "username")->data, Sz("Jöhn \\ Smith"));
    EXPECT_EQ(store.ReadValue(Key, "AllowUserName")->data, QByteArray("\x0a\0\0\0", 4));
    EXPECT_EQ(store.ReadValue(Key, "Blob")->data, QByteArray("\x01\xff\x00", 3));
    EXPECT_EQ(store.ReadValue(Key, "Other")->type, REG_EXPAND_SZ);
    EXPECT_FALSE(store.KeyExists("unclosed"));
}

TEST_F(RegistryStore, KeysCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(store.CreateKey("Software\\Halvern\\Forms"));
    // A path in other case with a trailing separator reuses the existing keys and only adds
    // Reader.
    ASSERT_TRUE(store.CreateKey("SOFTWARE\\halvern\\Reader\\"));
    ASSERT_TRUE(store.WriteValue("software\\HALVERN\\forms", "Width", { REG_DWORD, QByteArray(4, '\1') }));
    // The same name in other case replaces the data, but the first spelling, Width, stays.
    ASSERT_TRUE(store.WriteValue("Software\\Halvern\\Forms", "WIDTH", { REG_DWORD, QByteArray(4, '\2') }));

    // A leading separator is ignored, and only whole path parts match, so For is not Forms.
    EXPECT_TRUE(store.KeyExists("\\software\\halvern"));
    EXPECT_TRUE(store.KeyExists("Software"));
    EXPECT_FALSE(store.KeyExists("Software\\Halvern\\For"));
    EXPECT_EQ(store.SubKeys("software"), QStringList({ "Halvern" }));
    EXPECT_EQ(store.SubKeys("Software\\Halvern"), QStringList({ "Forms", "Reader" }));
    EXPECT_EQ(store.SubKeys(""), QStringList({ "Software" }));
    EXPECT_EQ(store.ValueNames("Software\\Halvern\\Forms"), QStringList({ "Width" }));
    EXPECT_EQ(store.ReadValue("Software\\Halvern\\Forms", "width")->data, QByteArray(4, '\2'));
}

TEST_F(RegistryStore, DeleteKeyTakesTheSubtreeAndLeavesTheParent)
{
    ASSERT_TRUE(store.WriteValue("A\\B\\C", "x", { REG_SZ, Sz("1") }));
    ASSERT_TRUE(store.CreateKey("A\\Bee"));
    // Deleting B must leave Bee, whose name starts the same way.
    ASSERT_TRUE(store.DeleteKey("a\\b"));
    EXPECT_FALSE(store.KeyExists("A\\B\\C"));
    EXPECT_FALSE(store.KeyExists("A\\B"));
    EXPECT_TRUE(store.KeyExists("A\\Bee"));
    ASSERT_TRUE(store.DeleteKey("A\\Bee"));
    EXPECT_TRUE(store.KeyExists("A"));
    EXPECT_FALSE(store.DeleteKey("A\\Bee"));

    ASSERT_TRUE(store.WriteValue("A", "y", { REG_SZ, Sz("2") }));
    EXPECT_TRUE(store.DeleteValue("a", "Y"));
    EXPECT_FALSE(store.DeleteValue("A", "y"));
    EXPECT_FALSE(store.ReadValue("A", "y").has_value());
}

TEST_F(RegistryStore, MissingFileIsAnEmptyStoreAndReadsCreateNothing)
{
    EXPECT_FALSE(store.KeyExists(Key));
    EXPECT_FALSE(store.ReadValue(Key, "UserName").has_value());
    EXPECT_TRUE(store.SubKeys("").isEmpty());
    EXPECT_FALSE(store.DeleteValue(Key, "UserName"));
    EXPECT_FALSE(QFileInfo::exists(fileName));
}

// However the file was cut, reading never fails and never makes up a value:
// each value is either missing or exactly what was written.
TEST_F(RegistryStore, CutFileKeepsWhatCameBeforeTheCut)
{
    // Three kinds of value, twelve of each, with varying lengths so that cuts land at many places
    // inside lines.
    QList<std::pair<QString, TRegValue>> values;
    for (int i = 0; i < 12; ++i) {
        values.append(
            { QString("String%1").arg(i), { REG_SZ, Sz(QByteArray("text \"") + QByteArray::number(i * 7919)) } });
        values.append({ QString("Dword%1").arg(i), { REG_DWORD, QByteArray(4, char(0x11 * (i + 1))) } });
        values.append({ QString("Hex%1").arg(i), { REG_BINARY, QByteArray(i + 3, char(0xa0 + i)) } });
    }
    for (const auto &[name, value] : values)
        ASSERT_TRUE(store.WriteValue(Key, name, value));
    const QByteArray whole = ReadFileBytes(fileName);

    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        WriteFileBytes(fileName, whole.left(cut));
        const TRegistryStore reader(fileName);
        int present = 0;
        for (const auto &[name, value] : values) {
            const std::optional<TRegValue> read = reader.ReadValue(Key, name);
            if (!read)
                continue;
            ++present;
            EXPECT_EQ(read->type, value.type) << "cut at " << cut;
            EXPECT_EQ(read->data, value.data) << "cut at " << cut;
        }
        if (cut == whole.size() / 2) {
            const QByteArray kept = whole.left(cut);
            // The first three lines are the file header, the blank line and the key header, so the
            // remaining complete lines are values; a partly cut last line adds nothing.
            EXPECT_EQ(present, kept.count('\n') - 3) << "every complete value line survives";
        }
        if (cut == whole.size()) {
            EXPECT_EQ(present, values.size());
        }
    }
}

TEST_F(RegistryStore, WritersSharingTheFileKeepEachOthersValues)
{
    TRegistryStore other(fileName);
    // Each write goes on top of what the other object wrote to the file, so none of the three
    // values is lost.
    ASSERT_TRUE(store.WriteValue(Key, "First", { REG_SZ, Sz("1") }));
    ASSERT_TRUE(other.WriteValue(Key, "Second", { REG_SZ, Sz("2") }));
    ASSERT_TRUE(store.WriteValue(Key, "Third", { REG_SZ, Sz("3") }));
    EXPECT_EQ(other.ValueNames(Key), QStringList({ "First", "Second", "Third" }));

    // Two writers at the same time: the lock makes every change survive.
    constexpr int PerWriter = 10;
    std::atomic<int> failures = 0;
    auto writer = [&](const QString &prefix) {
        TRegistryStore own(fileName);
        for (int i = 0; i < PerWriter; ++i) {
            if (!own.WriteValue(Key, prefix + QString::number(i), { REG_DWORD, QByteArray(4, char(i)) }))
                ++failures;
        }
    };
    std::thread a(writer, QString("A"));
    std::thread b(writer, QString("B"));
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(store.ValueNames(Key).size(), 3 + 2 * PerWriter);
    // The lock file is gone once writing ends.
    EXPECT_FALSE(QFileInfo::exists(fileName + ".lock"));
}

TEST(RegistryStoreFile, DefaultFileFollowsTheEnvironment)
{
    // With XDG_CONFIG_HOME unset this expects just /vx/user.reg.
    EXPECT_EQ(TRegistryStore::DefaultFileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/vx/user.reg");
    qputenv("VX_REGISTRY_FILE", "/tmp/elsewhere.reg");
    // A store built without a file name takes the path in VX_REGISTRY_FILE when it is set.
    EXPECT_EQ(TRegistryStore().FileName(), "/tmp/elsewhere.reg");
    // Unset again so that later tests in this process get the default file.
    qunsetenv("VX_REGISTRY_FILE");
}

} // namespace
