/*
 * Implements TKoConfig on a TRegistryStore, with each section a subkey of the base path. Every
 * typed read or write goes through Read or Write, which open the section's key, act on the store,
 * and close the key again unless BeginUpdate has set keep-open mode until EndUpdate. Values are
 * typed byte blocks: strings as UTF-8 with a trailing zero, integers and bools as 4 little-endian
 * bytes, floats as the 8 little-endian bytes of the double.
 */
#include "base/koconfig.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

namespace {

QString SectionName(const QString &section)
{
    return section.isEmpty() ? QStringLiteral("Configuration") : section;
}

} // namespace

QString TKoRegistry::DefaultPath()
{
    return QStringLiteral("Software\\Halvern\\")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

TKoRegistry::TKoRegistry(const QString &path, TRegistryStore store) : m_store(std::move(store))
{
    // An empty path becomes DefaultPath here, and any key left open is closed first.
    TKoRegistry::SetPath(path);
}

TKoRegistry::~TKoRegistry()
{
    CloseKey();
}

void TKoRegistry::SetPath(const QString &path)
{
    CloseKey();
    TKoConfig::SetPath(path.isEmpty() ? DefaultPath() : path);
}

void TKoRegistry::BeginUpdate()
{
    // The flag is only set when no key is open at that moment.
    if (!m_open)
        m_keepOpen = true;
}

void TKoRegistry::EndUpdate()
{
    m_keepOpen = false;
    // Ends the key shared by every call since BeginUpdate; the next access opens its own section
    // again.
    CloseKey();
}

// With a key already open (keep-open mode) that key serves every section.
bool TKoRegistry::OpenSection(const QString &section, bool forWriting)
{
    if (m_open)
        return true;
    QString key = m_path;
    if (!key.endsWith(QLatin1Char('\\')))
        key += QLatin1Char('\\');
    key += SectionName(section);
    // Reading never creates a key: a missing section makes Read return nothing, while writing
    // creates it in the store.
    m_open = forWriting ? m_store.CreateKey(key) : m_store.KeyExists(key);
    m_openKey = m_open ? key : QString();
    return m_open;
}

void TKoRegistry::CloseKeyUnlessKept()
{
    if (!m_keepOpen)
        CloseKey();
}

void TKoRegistry::CloseKey()
{
    m_open = false;
    m_openKey.clear();
}

std::optional<TRegValue> TKoRegistry::Read(const QString &section, const QString &name)
{
    std::optional<TRegValue> value;
    if (OpenSection(section, false))
        value = m_store.ReadValue(m_openKey, name);
    // Runs even when opening failed, so outside keep-open mode each call leaves m_open false and
    // m_openKey empty.
    CloseKeyUnlessKept();
    return value;
}

void TKoRegistry::Write(const QString &section, const QString &name, const TRegValue &value)
{
    if (OpenSection(section, true))
        m_store.WriteValue(m_openKey, name, value);
    CloseKeyUnlessKept();
}

bool TKoRegistry::KeyExists(const QString &section)
{
    // Asks the store directly without opening a key, so keep-open mode and the key it holds play
    // no part.
    QString key = m_path;
    if (!key.endsWith(QLatin1Char('\\')))
        key += QLatin1Char('\\');
    return m_store.KeyExists(key + SectionName(section));
}

bool TKoRegistry::ValueExists(const QString &section, const QString &name)
{
    return Read(section, name).has_value();
}

QByteArray TKoRegistry::ReadBinary(const QString &section, const QString &name)
{
    const std::optional<TRegValue> value = Read(section, name);
    // An empty binary value is answered like a missing one.
    if (!value || value->type != REG_BINARY || value->data.isEmpty())
        return QByteArray();
    return value->data;
}

QString TKoRegistry::ReadString(const QString &section, const QString &name, const QString &def)
{
    const std::optional<TRegValue> value = Read(section, name);
    if (!value || value->data.isEmpty())
        return def;
    // Text ends at the first zero byte, which drops the terminator WriteString appends; any other
    // type is read byte for byte as Latin-1.
    if (value->type == REG_SZ || value->type == REG_EXPAND_SZ) {
        QByteArray text = value->data;
        const qsizetype end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        return QString::fromUtf8(text);
    }
    return QString::fromLatin1(value->data);
}

qint32 TKoRegistry::ReadInteger(const QString &section, const QString &name, qint32 def)
{
    const std::optional<TRegValue> value = Read(section, name);
    if (!value || value->type != REG_DWORD)
        return def;
    // Up to 4 bytes are assembled little-endian: 2A 01 gives 298, and missing high bytes stay
    // zero.
    quint32 number = 0;
    const qsizetype size = qMin<qsizetype>(value->data.size(), 4);
    for (qsizetype i = 0; i < size; ++i)
        number |= quint32(uchar(value->data.at(i))) << (8 * i);
    return qint32(number);
}

bool TKoRegistry::ReadBool(const QString &section, const QString &name, bool def)
{
    // The default goes in as 1 or 0 so a missing value maps back to def; any nonzero stored number
    // reads as true.
    return ReadInteger(section, name, def ? 1 : 0) != 0;
}

double TKoRegistry::ReadFloat(const QString &section, const QString &name, double def)
{
    const std::optional<TRegValue> value = Read(section, name);
    // Only an 8-byte REG_BINARY value counts as a double; its bytes are rebuilt little-endian and
    // copied bit for bit.
    if (!value || value->type != REG_BINARY || value->data.size() != 8)
        return def;
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(uchar(value->data.at(i))) << (8 * i);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

void TKoRegistry::WriteBinary(const QString &section, const QString &name, const QByteArray &data)
{
    Write(section, name, TRegValue{ REG_BINARY, data });
}

void TKoRegistry::WriteString(const QString &section, const QString &name, const QString &value)
{
    QByteArray data = value.toUtf8();
    // The trailing zero is what ReadString cuts at and what the store needs to write the value as
    // quoted text.
    data.append('\0');
    Write(section, name, TRegValue{ REG_SZ, data });
}

void TKoRegistry::WriteInteger(const QString &section, const QString &name, qint32 value)
{
    QByteArray data(4, '\0');
    // Little-endian, the order ReadInteger expects: 298 becomes 2A 01 00 00, and -1 becomes four
    // FF bytes.
    for (int i = 0; i < 4; ++i)
        data[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    Write(section, name, TRegValue{ REG_DWORD, data });
}

void TKoRegistry::WriteBool(const QString &section, const QString &name, bool value)
{
    WriteInteger(section, name, value ? 1 : 0);
}

void TKoRegistry::WriteFloat(const QString &section, const QString &name, double value)
{
    quint64 bits;
    // memcpy moves the double's bits into an integer without aliasing casts; ReadFloat reverses
    // this byte order.
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray data(8, '\0');
    for (int i = 0; i < 8; ++i)
        data[i] = char((bits >> (8 * i)) & 0xFF);
    Write(section, name, TRegValue{ REG_BINARY, data });
}
