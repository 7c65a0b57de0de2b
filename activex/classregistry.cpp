/*
 * Writes, removes and reads the per-user entries that let hosts find the viewer control by CLSID
 * or ProgID. GUIDs convert to and from braced uppercase text, and values are stored as
 * zero-terminated UTF-8 REG_SZ data through the store. Registration derives every key from one
 * absolute library path, unregistration deletes their roots, and lookups map a ProgID to a CLSID
 * and a CLSID to its server.
 */
#include "activex/classregistry.h"

#include <QFileInfo>

#include "activex/vxformxintf.h"

namespace {

const QString Classes = QStringLiteral("Software\\Classes\\");
// OLEMISC_SIMPLEFRAME | OLEMISC_ACTSLIKELABEL
constexpr int VxFormMiscStatus = 0x12000;

QString ClassKey(const GUID &clsid)
{
    return Classes + QStringLiteral("CLSID\\") + GuidToText(clsid);
}

} // namespace

QString GuidToText(const GUID &guid)
{
    QString text = QStringLiteral("{%1-%2-%3-")
                       .arg(guid.Data1, 8, 16, QLatin1Char('0'))
                       .arg(guid.Data2, 4, 16, QLatin1Char('0'))
                       .arg(guid.Data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        // The first two bytes of Data4 form the fourth group and the last six the fifth, as in
        // "{00020400-0000-0000-C000-000000000046}".
        if (i == 2)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(guid.Data4[i], 2, 16, QLatin1Char('0'));
    }
    return text.toUpper() + QLatin1Char('}');
}

std::optional<GUID> TextToGuid(const QString &text)
{
    static const int groups[] = { 8, 4, 4, 4, 12 };
    // 38 is 32 hex digits, four hyphens and two braces.
    if (text.size() != 38 || !text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return std::nullopt;
    const QStringList parts = text.mid(1, 36).split(QLatin1Char('-'));
    if (parts.size() != 5)
        return std::nullopt;
    QString digits;
    for (int i = 0; i < 5; ++i) {
        if (parts[i].size() != groups[i])
            return std::nullopt;
        digits += parts[i];
    }
    // fromHex skips characters it cannot read, so each digit is checked on its own and the result
    // must come to 16 bytes.
    QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    bool ok = bytes.size() == 16;
    for (QChar c : digits)
        ok = ok && c.isLetterOrNumber() && c.unicode() < 128 && QStringLiteral("0123456789abcdefABCDEF").contains(c);
    if (!ok)
        return std::nullopt;
    GUID guid;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Read big-endian: "00020400" gives Data1 0x00020400 on any machine; Data4 keeps its written
    // order.
    guid.Data1 = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
    guid.Data2 = quint16((b[4] << 8) | b[5]);
    guid.Data3 = quint16((b[6] << 8) | b[7]);
    std::memcpy(guid.Data4, b + 8, 8);
    return guid;
}

TClassRegistry::TClassRegistry(TRegistryStore store) : m_store(std::move(store)) { }

bool TClassRegistry::WriteString(const QString &key, const QString &name, const QString &value)
{
    QByteArray data = value.toUtf8();
    // The stored data carries its terminating zero; ReadString cuts at the first zero.
    data.append('\0');
    return m_store.CreateKey(key) && m_store.WriteValue(key, name, TRegValue{ REG_SZ, data });
}

QString TClassRegistry::ReadString(const QString &key, const QString &name) const
{
    const std::optional<TRegValue> value = m_store.ReadValue(key, name);
    // REG_EXPAND_SZ text comes back unexpanded; a missing value or other type gives an empty
    // string.
    if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ))
        return QString();
    QByteArray text = value->data;
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    return QString::fromUtf8(text);
}

bool TClassRegistry::RegisterVxForm(const QString &libraryPath)
{
    const QString library = QFileInfo(libraryPath).absoluteFilePath();
    const QString progId = QString::fromLatin1(VxFormProgID);
    const QString clsid = GuidToText(CLASS_VxForm);
    const QString libid = GuidToText(LIBID_vxformx);
    const QString classKey = ClassKey(CLASS_VxForm);
    const QString typeLibKey = Classes + QStringLiteral("TypeLib\\") + libid + QStringLiteral("\\2.0");
    bool ok = true;
    auto write = [&](const QString &key, const QString &name, const QString &value) {
        // WriteString runs before the && so one failed write does not skip the rest; ok only
        // remembers it.
        ok = WriteString(key, name, value) && ok;
    };

    write(classKey, QString(), QStringLiteral("VxForm Control"));
    write(classKey + QStringLiteral("\\InprocServer32"), QString(), library);
    write(classKey + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
    write(classKey + QStringLiteral("\\ProgID"), QString(), progId);
    write(classKey + QStringLiteral("\\TypeLib"), QString(), libid);
    write(classKey + QStringLiteral("\\Version"), QString(), QStringLiteral("2.0"));
    write(classKey + QStringLiteral("\\Control"), QString(), QString());
    write(classKey + QStringLiteral("\\MiscStatus"), QString(), QStringLiteral("0"));
    // QString::number writes decimal, so 0x12000 is stored as "73728".
    write(classKey + QStringLiteral("\\MiscStatus\\1"), QString(), QString::number(VxFormMiscStatus));
    write(classKey + QStringLiteral("\\ToolboxBitmap32"), QString(), library + QStringLiteral(",1"));
    write(classKey + QStringLiteral("\\Verb\\0"), QString(), QStringLiteral("&Properties,0,2"));

    write(Classes + progId, QString(), QStringLiteral("VxForm Control"));
    write(Classes + progId + QStringLiteral("\\CLSID"), QString(), clsid);

    write(typeLibKey, QString(), QStringLiteral("Vx Form Library"));
    write(typeLibKey + QStringLiteral("\\0\\linux"), QString(), library);
    write(typeLibKey + QStringLiteral("\\FLAGS"), QString(), QStringLiteral("0"));
    write(typeLibKey + QStringLiteral("\\HELPDIR"), QString(), QFileInfo(library).absolutePath());

    const std::pair<GUID, const char *> interfaces[] = { { IID_IVxForm, "IVxForm" },
                                                         { DIID_IVxFormEvents, "IVxFormEvents" } };
    for (const auto &[iid, name] : interfaces) {
        const QString key = Classes + QStringLiteral("Interface\\") + GuidToText(iid);
        write(key, QString(), QString::fromLatin1(name));
        write(key + QStringLiteral("\\TypeLib"), QString(), libid);
        write(key + QStringLiteral("\\TypeLib"), QStringLiteral("Version"), QStringLiteral("2.0"));
    }
    return ok;
}

bool TClassRegistry::UnregisterVxForm()
{
    const QString keys[] = {
        ClassKey(CLASS_VxForm),
        Classes + QString::fromLatin1(VxFormProgID),
        Classes + QStringLiteral("TypeLib\\") + GuidToText(LIBID_vxformx),
        Classes + QStringLiteral("Interface\\") + GuidToText(IID_IVxForm),
        Classes + QStringLiteral("Interface\\") + GuidToText(DIID_IVxFormEvents),
    };
    bool ok = true;
    // Only existing keys are deleted, so a second unregistration still succeeds; a failed delete
    // does not stop the others.
    for (const QString &key : keys)
        if (m_store.KeyExists(key))
            ok = m_store.DeleteKey(key) && ok;
    return ok;
}

std::optional<GUID> TClassRegistry::FindClass(const QString &progIdOrClsid) const
{
    // Text that parses as a GUID is returned without checking that the class is registered.
    if (const std::optional<GUID> clsid = TextToGuid(progIdOrClsid))
        return clsid;
    // Otherwise the ProgID's CLSID subkey is read; an unknown ProgID reads as empty and gives
    // nullopt.
    return TextToGuid(ReadString(Classes + progIdOrClsid + QStringLiteral("\\CLSID"), QString()));
}

QString TClassRegistry::ServerLibrary(const GUID &clsid) const
{
    return ReadString(ClassKey(clsid) + QStringLiteral("\\InprocServer32"), QString());
}
