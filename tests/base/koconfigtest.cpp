/*
 * Exercises TKoRegistry, which maps a section and a value name onto a key under its path in a
 * TRegistryStore and keeps strings, integers, booleans, doubles and raw bytes as typed values.
 * Each test checks results through the typed readers and also as the raw bytes in the shared
 * store. Reads of absent data return the caller's default and create nothing. BeginUpdate and
 * EndUpdate bracket a mode in which the first key opened serves every later call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include "base/koconfig.h"
#include "support/testsupport.h"

namespace {

const QString Path = "Software\\Halvern\\vxform";
const QString ConfigKey = Path + "\\Configuration";

// Members are built in declaration order: fileName needs dir, store needs fileName and config
// needs store, so reordering them would use members not yet built.
struct KoRegistry : testing::Test
{
    QTemporaryDir dir;
    QString fileName = dir.filePath("user.reg");
    TRegistryStore store{ fileName };
    TKoRegistry config{ Path, store };
};

// Emits the double's bit pattern lowest byte first by shifting, so the expected bytes are the same
// on any host byte order.
QByteArray LittleEndianDouble(double value)
{
    QByteArray bytes(8, '\0');
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        bytes[i] = char(bits >> (8 * i));
    return bytes;
}

TEST_F(KoRegistry, ReadingAMissingKeyGivesDefaultsAndTouchesNothing)
{
    EXPECT_EQ(config.ReadString("", "UserName", "nobody"), "nobody");
    EXPECT_EQ(config.ReadInteger("", "Count", -7), -7);
    EXPECT_TRUE(config.ReadBool("Other", "Flag", true));
    EXPECT_EQ(config.ReadFloat("", "Zoom", 1.5), 1.5);
    EXPECT_TRUE(config.ReadBinary("", "Blob").isEmpty());
    EXPECT_FALSE(config.ValueExists("", "UserName"));
    EXPECT_FALSE(config.KeyExists(""));
    EXPECT_FALSE(config.IsOpen());
    // Neither the reads nor the existence checks above create the backing file.
    EXPECT_FALSE(QFileInfo::exists(fileName));
}

TEST_F(KoRegistry, EmptySectionIsConfiguration)
{
    config.WriteString("", "UserName", "");
    EXPECT_TRUE(store.KeyExists(ConfigKey));
    EXPECT_TRUE(config.KeyExists(""));
    EXPECT_TRUE(config.KeyExists("configuration"));
    EXPECT_FALSE(config.KeyExists("Other"));
    const std::optional<TRegValue> stored = store.ReadValue(ConfigKey, "UserName");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, REG_SZ);
    // An empty string is still stored as one terminating zero byte, so it reads back as empty text
    // rather than as the default.
    EXPECT_EQ(stored->data, QByteArray(1, '\0'));
    EXPECT_TRUE(config.ValueExists("Configuration", "username"));
    EXPECT_EQ(config.ReadString("", "UserName", "default"), "");
    EXPECT_FALSE(config.IsOpen());
}

TEST_F(KoRegistry, TypedValuesRoundTrip)
{
    config.WriteString("Forms", "Title", "Grüße \"x\"\nline");
    config.WriteInteger("Forms", "Count", -123456);
    config.WriteBool("Forms", "Flag", true);
    config.WriteFloat("Forms", "Zoom", -0.1);
    config.WriteBinary("Forms", "Blob", QByteArray("\0\1\2", 3));

    // A second store over the same file makes these reads come from disk, not from the writer's
    // memory.
    TKoRegistry fresh(Path, TRegistryStore(fileName));
    EXPECT_EQ(fresh.ReadString("Forms", "Title", ""), "Grüße \"x\"\nline");
    EXPECT_EQ(fresh.ReadInteger("Forms", "Count", 0), -123456);
    EXPECT_TRUE(fresh.ReadBool("Forms", "Flag", false));
    EXPECT_EQ(fresh.ReadFloat("Forms", "Zoom", 0), -0.1);
    EXPECT_EQ(fresh.ReadBinary("Forms", "Blob"), QByteArray("\0\1\2", 3));
    // -123456 is 0xFFFE1DC0, stored as four bytes lowest first.
    EXPECT_EQ(store.ReadValue(Path + "\\Forms", "Count")->data, QByteArray("\xc0\x1d\xfe\xff", 4));
    EXPECT_EQ(store.ReadValue(Path + "\\Forms", "Zoom")->data, LittleEndianDouble(-0.1));
}

// What each reader makes of data stored with another type or shape.
TEST_F(KoRegistry, ReadersCheckTypeAndSize)
{
    const QString key = ConfigKey;
    store.WriteValue(key, "Sz", { REG_SZ, QByteArray("12\0tail\0", 8) });
    store.WriteValue(key, "Expand", { REG_EXPAND_SZ, QByteArray("%HOME%\0", 7) });
    store.WriteValue(key, "EmptySz", { REG_SZ, QByteArray() });
    store.WriteValue(key, "Dword", { REG_DWORD, QByteArray("\x02\0\0\0", 4) });
    store.WriteValue(key, "ShortDword", { REG_DWORD, QByteArray("\x05\x01", 2) });
    store.WriteValue(key, "Double", { REG_BINARY, LittleEndianDouble(2.75) });
    store.WriteValue(key, "Four", { REG_BINARY, QByteArray("\0\0\x80\x3f", 4) });
    store.WriteValue(key, "NoBytes", { REG_BINARY, QByteArray() });
    store.WriteValue(key, "Raw", { TRegType(7), QByteArray("a\xe9", 2) });

    // Typed readers check the stored type: a string is not an integer, so the default 42 comes
    // back.
    EXPECT_EQ(config.ReadInteger("", "Sz", 42), 42);
    // A string ends at its first zero byte, so the tail is dropped.
    EXPECT_EQ(config.ReadString("", "Sz", "d"), "12");
    EXPECT_EQ(config.ReadString("", "Expand", "d"), "%HOME%");
    // No bytes at all, not even a terminator, counts as absent.
    EXPECT_EQ(config.ReadString("", "EmptySz", "d"), "d");
    // Data of a non-string type reads as one Latin-1 character per byte.
    EXPECT_EQ(config.ReadString("", "Dword", "d"), QString::fromLatin1("\x02\0\0\0", 4));
    EXPECT_EQ(config.ReadString("", "Raw", "d"), QString::fromLatin1("a\xe9"));
    EXPECT_EQ(config.ReadInteger("", "Dword", 0), 2);
    // The two bytes are taken lowest first and zero-extended: 0x05 + 0x01 × 256 = 0x105.
    EXPECT_EQ(config.ReadInteger("", "ShortDword", 0), 0x105);
    EXPECT_EQ(config.ReadInteger("", "Double", 9), 9);
    EXPECT_TRUE(config.ReadBool("", "Dword", false));
    EXPECT_FALSE(config.ReadBool("", "Sz", false));
    EXPECT_EQ(config.ReadFloat("", "Double", 0), 2.75);
    // Only eight bytes of binary data make a double; four bytes or a DWORD give the default.
    EXPECT_EQ(config.ReadFloat("", "Four", -1), -1);
    EXPECT_EQ(config.ReadFloat("", "Dword", -1), -1);
    EXPECT_EQ(config.ReadBinary("", "Four"), QByteArray("\0\0\x80\x3f", 4));
    EXPECT_TRUE(config.ReadBinary("", "Sz").isEmpty());
    EXPECT_TRUE(config.ReadBinary("", "NoBytes").isEmpty());
}

TEST_F(KoRegistry, KeepOpenUsesTheFirstKeyUntilEndUpdate)
{
    config.BeginUpdate();
    config.WriteInteger("First", "a", 1);
    EXPECT_TRUE(config.IsOpen());
    EXPECT_EQ(config.OpenKey(), Path + "\\First");
    config.WriteInteger("Second", "b", 2);
    // While the key is open the section Third is ignored, so this reads the value written to
    // First.
    EXPECT_EQ(config.ReadInteger("Third", "a", 0), 1);
    config.EndUpdate();

    EXPECT_FALSE(config.IsOpen());
    EXPECT_TRUE(config.OpenKey().isEmpty());
    EXPECT_EQ(store.ValueNames(Path + "\\First"), QStringList({ "a", "b" }));
    EXPECT_FALSE(store.KeyExists(Path + "\\Second"));
    // Back to one key per call.
    config.WriteInteger("Second", "c", 3);
    EXPECT_EQ(store.ValueNames(Path + "\\Second"), QStringList({ "c" }));
}

TEST_F(KoRegistry, ReadOfAMissingKeyInKeepOpenModeLeavesNothingOpen)
{
    config.BeginUpdate();
    // Reading a missing key does not open it, so the next write still chooses its own key.
    EXPECT_EQ(config.ReadInteger("Missing", "a", 5), 5);
    EXPECT_FALSE(config.IsOpen());
    config.WriteInteger("Real", "a", 1);
    EXPECT_EQ(config.OpenKey(), Path + "\\Real");
    config.EndUpdate();
    EXPECT_FALSE(store.KeyExists(Path + "\\Missing"));
}

TEST_F(KoRegistry, PathJoinsWithOneSeparatorAndDefaultsToTheProgram)
{
    // The trailing separator is dropped rather than doubled, as the single subkey S shows.
    TKoRegistry trailing(Path + "\\", store);
    trailing.WriteInteger("S", "v", 1);
    EXPECT_TRUE(store.KeyExists(Path + "\\S"));
    EXPECT_EQ(store.SubKeys(Path), QStringList({ "S" }));

    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(TKoRegistry::DefaultPath(), "Software\\Halvern\\" + program);
    TKoRegistry byDefault(QString(), store);
    EXPECT_EQ(byDefault.Path(), TKoRegistry::DefaultPath());
    byDefault.SetPath("Software\\Other");
    EXPECT_EQ(byDefault.Path(), "Software\\Other");
    // An empty path falls back to the default both in the constructor and in SetPath.
    byDefault.SetPath(QString());
    EXPECT_EQ(byDefault.Path(), TKoRegistry::DefaultPath());
}

// ReadBool and WriteBool go through the integer accessors a subclass may replace.
TEST_F(KoRegistry, BoolAccessorsUseTheIntegerOnes)
{
    struct TInverted : TKoRegistry
    {
        using TKoRegistry::TKoRegistry;
        // Returns 1 exactly when the default is 0, so the result shows which default ReadBool
        // passed.
        qint32 ReadInteger(const QString &, const QString &, qint32 def) override { return def == 0 ? 1 : 0; }
        void WriteInteger(const QString &section, const QString &name, qint32 value) override
        {
            TKoRegistry::WriteInteger(section, name, value + 40);
        }
    } inverted(Path, store);
    // ReadBool passes 0 for a false default and treats any nonzero integer as true: the override
    // returns 1 here, giving true.
    EXPECT_TRUE(inverted.ReadBool("", "x", false));
    EXPECT_FALSE(inverted.ReadBool("", "x", true));
    inverted.WriteBool("", "Flag", true);
    // WriteBool passed 1 for true, which the override raised to 41 before storing.
    EXPECT_EQ(config.ReadInteger("", "Flag", 0), 41);
}

} // namespace
