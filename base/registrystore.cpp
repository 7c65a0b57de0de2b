/*
 * Keeps a tree of keys holding named, typed values in one text file in a regedit-like format.
 * Every query loads and parses the whole file into a TModel, a flat list of keys with their
 * values. Every change goes through Modify, which takes a lock file, reloads, applies the change
 * and replaces the file in one step through QSaveFile. Key paths are backslash-separated and
 * compared case-insensitively. A key exists when it is stored or any stored key lies below it, and
 * unreadable lines are skipped on load.
 */
#include "base/registrystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace {

const char *const Header = "VxRegistry 1";
// A writer waits up to 5 s for the lock, and a lock file older than 5 s is treated as stale.
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 5000;

struct TNamedValue
{
    QString name;
    TRegValue value;
};

// Keys are stored only when created or given values; parents in between exist implicitly through
// KeyExistsIn.
struct TKey
{
    QString path;
    QList<TNamedValue> values;
};

struct TModel
{
    QList<TKey> keys;
};

// "a\\b\\" and "\\a\\b" name the same key as "a\\b".
QString NormalizedPath(const QString &path)
{
    // Doubled backslashes collapse to one as well, since empty parts are dropped.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool SamePath(const QString &a, const QString &b)
{
    // Value names are compared the same way in IndexOfValue, so Software and SOFTWARE name one
    // key.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsBelow(const QString &path, const QString &ancestor)
{
    // The empty path is the root, above every non-empty key.
    if (ancestor.isEmpty())
        return !path.isEmpty();
    // A backslash must follow the prefix, so ab\c is not below a while a\c is.
    return path.size() > ancestor.size() && path.at(ancestor.size()) == QLatin1Char('\\')
        && SamePath(path.left(ancestor.size()), ancestor);
}

int IndexOfKey(const TModel &model, const QString &path)
{
    for (int i = 0; i < model.keys.size(); ++i) {
        if (SamePath(model.keys.at(i).path, path))
            return i;
    }
    return -1;
}

bool KeyExistsIn(const TModel &model, const QString &path)
{
    // Storing a\b\c therefore makes a and a\b exist too.
    if (path.isEmpty())
        return true;
    for (const TKey &key : model.keys) {
        if (SamePath(key.path, path) || IsBelow(key.path, path))
            return true;
    }
    return false;
}

// A new key takes over the spelling of the keys above it that already exist.
QString SpelledAsStored(const TModel &model, const QString &path)
{
    // Built one part at a time; each prefix takes the spelling of the first stored key at or below
    // it, so with Software\X stored, SOFTWARE\x\New becomes Software\X\New.
    const QStringList parts = path.split(QLatin1Char('\\'));
    QString result;
    for (const QString &part : parts) {
        const QString candidate = result.isEmpty() ? part : result + QLatin1Char('\\') + part;
        QString stored;
        for (const TKey &key : model.keys) {
            if (SamePath(key.path, candidate) || IsBelow(key.path, candidate)) {
                stored = key.path.left(candidate.size());
                break;
            }
        }
        result = stored.isEmpty() ? candidate : stored;
    }
    return result;
}

TKey &EnsureKey(TModel &model, const QString &path)
{
    const int index = IndexOfKey(model, path);
    if (index >= 0)
        return model.keys[index];
    // Appending keeps existing keys in file order; the returned reference points into model.keys
    // and is invalidated by a later append.
    model.keys.append(TKey{ SpelledAsStored(model, path), {} });
    return model.keys.last();
}

int IndexOfValue(const TKey &key, const QString &name)
{
    for (int i = 0; i < key.values.size(); ++i) {
        if (key.values.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---- reading ------------------------------------------------------------

// Reads a quoted text starting at text[pos] == '"'; pos ends after the closing
// quote. False when the quote is never closed.
bool ReadQuoted(const QString &text, qsizetype &pos, QString &out)
{
    if (pos >= text.size() || text.at(pos) != QLatin1Char('"'))
        return false;
    ++pos;
    out.clear();
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (c == QLatin1Char('"'))
            return true;
        if (c != QLatin1Char('\\')) {
            out.append(c);
            continue;
        }
        if (pos >= text.size())
            return false;
        const QChar escaped = text.at(pos++);
        // Only n and r are translated; any other escaped character stands for itself, which
        // restores the backslash and quote that Quoted escapes.
        if (escaped == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (escaped == QLatin1Char('r'))
            out.append(QLatin1Char('\r'));
        else
            out.append(escaped);
    }
    return false;
}

bool ReadHexBytes(QStringView text, QByteArray &out)
{
    out.clear();
    // An empty list is a valid zero-length value, as HexBytes writes for empty data.
    if (text.trimmed().isEmpty())
        return true;
    for (QStringView item : text.split(QLatin1Char(','))) {
        item = item.trimmed();
        // One or two hex digits per item, matching the %02x form HexBytes writes.
        if (item.isEmpty() || item.size() > 2)
            return false;
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok)
            return false;
        out.append(char(byte));
    }
    return true;
}

bool ReadData(const QString &text, TRegValue &value)
{
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        QString string;
        // The closing quote must end the text; anything after it rejects the line.
        if (!ReadQuoted(text, pos, string) || pos != text.size())
            return false;
        value.type = REG_SZ;
        value.data = string.toUtf8();
        value.data.append('\0');
        return true;
    }
    if (text.startsWith(QLatin1String("dword:"))) {
        const QStringView digits = QStringView(text).mid(6);
        bool ok = false;
        // Exactly 8 hex digits, as DataText writes with %08x; dword:0000012a gives the bytes 2A 01
        // 00 00.
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return false;
        value.type = REG_DWORD;
        value.data.resize(4);
        for (int i = 0; i < 4; ++i)
            value.data[i] = char((number >> (8 * i)) & 0xFF);
        return true;
    }
    if (text.startsWith(QLatin1String("hex:"))) {
        value.type = REG_BINARY;
        return ReadHexBytes(QStringView(text).mid(4), value.data);
    }
    if (text.startsWith(QLatin1String("hex("))) {
        const qsizetype close = text.indexOf(QLatin1String("):"));
        if (close < 0)
            return false;
        bool ok = false;
        // The type number in parentheses is hex, so hex(b): gives type 11; any number is kept as
        // it stands.
        const uint type = QStringView(text).mid(4, close - 4).toUInt(&ok, 16);
        if (!ok)
            return false;
        value.type = TRegType(type);
        return ReadHexBytes(QStringView(text).mid(close + 2), value.data);
    }
    return false;
}

void ParseValueLine(const QString &line, TKey &key)
{
    qsizetype pos = 0;
    QString name;
    // A value line is a quoted name, an = with no space before it, then the data; anything else is
    // ignored.
    if (!ReadQuoted(line, pos, name) || pos >= line.size() || line.at(pos) != QLatin1Char('='))
        return;
    TRegValue value;
    if (!ReadData(line.mid(pos + 1), value))
        return;
    // A name repeated within one key keeps its first position and takes the later data.
    const int index = IndexOfValue(key, name);
    if (index >= 0)
        key.values[index].value = value;
    else
        key.values.append(TNamedValue{ name, value });
}

// Anything that cannot be read is passed over: a damaged store still gives
// every value that survived.
TModel Load(const QString &fileName)
{
    TModel model;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return model;
    QList<QByteArray> lines = file.readAll().split('\n');
    // Every line written ends in a line feed; the text after the last one is
    // what is left of a cut-off line, and a cut value must not be read as a
    // shorter one.
    lines.removeLast();

    int current = -1;
    for (QByteArray &raw : lines) {
        // Lines ending in CR LF are read like those ending in LF.
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw).trimmed();
        // Lines starting with ';' are comments; the header line is skipped wherever it appears.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line == QLatin1String(Header))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Reset first so that value lines under a malformed or empty header are dropped
            // instead of joining the previous key.
            current = -1;
            if (!line.endsWith(QLatin1Char(']')))
                continue;
            const QString path = NormalizedPath(line.mid(1, line.size() - 2));
            if (path.isEmpty())
                continue;
            // A header repeated in the file finds the key already stored, so the values under both
            // headers merge.
            EnsureKey(model, path);
            current = IndexOfKey(model, path);
            continue;
        }
        if (current >= 0 && line.startsWith(QLatin1Char('"')))
            ParseValueLine(line, model.keys[current]);
    }
    return model;
}

// ---- writing ------------------------------------------------------------

QString Quoted(const QString &text)
{
    // Escapes backslash and quote and turns line breaks into \n and \r, so every name and string
    // stays on one line and ReadQuoted restores it.
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            result.append(QLatin1Char('\\')).append(c);
        else if (c == QLatin1Char('\n'))
            result.append(QLatin1String("\\n"));
        else if (c == QLatin1Char('\r'))
            result.append(QLatin1String("\\r"));
        else
            result.append(c);
    }
    result.append(QLatin1Char('"'));
    return result;
}

QString HexBytes(const QByteArray &data)
{
    QStringList bytes;
    bytes.reserve(data.size());
    for (const char byte : data)
        bytes.append(QString::asprintf("%02x", uint(uchar(byte))));
    return bytes.join(QLatin1Char(','));
}

// A string is written as text only when reading that text back gives the
// very same bytes.
bool IsPlainText(const TRegValue &value)
{
    const QByteArray &data = value.data;
    // Strings without the trailing zero, with inner zeros or line breaks, or whose bytes change in
    // a UTF-8 round trip go to the hex(type) form.
    if (value.type != REG_SZ || data.isEmpty() || data.back() != '\0')
        return false;
    const QByteArray text = data.left(data.size() - 1);
    if (text.contains('\0') || text.contains('\r') || text.contains('\n'))
        return false;
    return QString::fromUtf8(text).toUtf8() == text;
}

QString DataText(const TRegValue &value)
{
    if (IsPlainText(value))
        return Quoted(QString::fromUtf8(value.data.left(value.data.size() - 1)));
    // A DWORD of any other length falls through to the hex(type) form, so all its bytes survive.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        quint32 number = 0;
        for (int i = 0; i < 4; ++i)
            number |= quint32(uchar(value.data.at(i))) << (8 * i);
        return QString::asprintf("dword:%08x", number);
    }
    if (value.type == REG_BINARY)
        return QLatin1String("hex:") + HexBytes(value.data);
    // The type number in hex, as regedit writes it.
    return QString::asprintf("hex(%x):", uint(value.type)) + HexBytes(value.data);
}

QByteArray Serialize(const TModel &model)
{
    QString text = QLatin1String(Header) + QLatin1Char('\n');
    for (const TKey &key : model.keys) {
        // A blank line goes before each header; keys are written in model order, which Load keeps
        // from the file.
        text += QLatin1String("\n[") + key.path + QLatin1String("]\n");
        for (const TNamedValue &named : key.values)
            text += Quoted(named.name) + QLatin1Char('=') + DataText(named.value) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

enum class TChange { Failed, Unchanged, Changed };

// The whole read-modify-write runs under the lock, so that a change made by
// another program between our read and our write is never overwritten.
bool Modify(const QString &fileName, const std::function<TChange(TModel &)> &change)
{
    // With no file name the change is refused before any lock is taken.
    if (fileName.isEmpty())
        return false;
    // The directory must exist before the lock file can be created beside the store.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QLockFile lock(fileName + QLatin1String(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs))
        return false;

    TModel model = Load(fileName);
    const TChange result = change(model);
    // Failed and Unchanged skip writing, and only Unchanged counts as success, as when CreateKey
    // finds its key already stored.
    if (result != TChange::Changed)
        return result == TChange::Unchanged;

    // QSaveFile writes to a temporary file and replaces the store only on commit, so readers see
    // the old or the new file in full; a short write is cancelled.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Serialize(model);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IsUsableKeyPath(const QString &path)
{
    // Limits key paths to what a one-line bracketed header carries; the empty root cannot be
    // written to.
    return !path.isEmpty() && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'))
        && !path.contains(QLatin1Char(']'));
}

} // namespace

QString TRegistryStore::DefaultFileName()
{
    // A non-empty VX_REGISTRY_FILE replaces the per-user location.
    const QString overridden = qEnvironmentVariable("VX_REGISTRY_FILE");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/vx/user.reg");
}

TRegistryStore::TRegistryStore(QString fileName) : m_fileName(std::move(fileName)) { }

bool TRegistryStore::KeyExists(const QString &key) const
{
    // Read without the lock; a missing or unreadable file loads as an empty model, where only the
    // root exists.
    return KeyExistsIn(Load(m_fileName), NormalizedPath(key));
}

bool TRegistryStore::CreateKey(const QString &key)
{
    const QString path = NormalizedPath(key);
    if (!IsUsableKeyPath(path))
        return false;
    return Modify(m_fileName, [&](TModel &model) {
        // A stored key is left alone and reported as success without rewriting the file; a key
        // that exists only as a parent of others gets stored.
        if (IndexOfKey(model, path) >= 0)
            return TChange::Unchanged;
        EnsureKey(model, path);
        return TChange::Changed;
    });
}

bool TRegistryStore::DeleteKey(const QString &key)
{
    const QString path = NormalizedPath(key);
    // The root cannot be deleted.
    if (path.isEmpty())
        return false;
    return Modify(m_fileName, [&](TModel &model) {
        if (!KeyExistsIn(model, path))
            return TChange::Failed;
        // Removes the key and every key below it, values included.
        model.keys.removeIf([&](const TKey &k) { return SamePath(k.path, path) || IsBelow(k.path, path); });
        // The parent stays, as it would had it been created on its own.
        const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
        if (cut > 0) {
            const QString parent = path.left(cut);
            if (!KeyExistsIn(model, parent))
                EnsureKey(model, parent);
        }
        return TChange::Changed;
    });
}

std::optional<TRegValue> TRegistryStore::ReadValue(const QString &key, const QString &name) const
{
    const TModel model = Load(m_fileName);
    // Reading needs the key stored itself; an implicit parent holds no values.
    const int keyIndex = IndexOfKey(model, NormalizedPath(key));
    if (keyIndex < 0)
        return std::nullopt;
    const TKey &found = model.keys.at(keyIndex);
    const int valueIndex = IndexOfValue(found, name);
    if (valueIndex < 0)
        return std::nullopt;
    return found.values.at(valueIndex).value;
}

bool TRegistryStore::WriteValue(const QString &key, const QString &name, const TRegValue &value)
{
    const QString path = NormalizedPath(key);
    if (!IsUsableKeyPath(path))
        return false;
    return Modify(m_fileName, [&](TModel &model) {
        // Writing a value creates its key when missing, spelled like the parents already stored.
        TKey &target = EnsureKey(model, path);
        const int index = IndexOfValue(target, name);
        if (index >= 0)
            target.values[index].value = value;
        else
            target.values.append(TNamedValue{ name, value });
        return TChange::Changed;
    });
}

bool TRegistryStore::DeleteValue(const QString &key, const QString &name)
{
    const QString path = NormalizedPath(key);
    // A missing key or value is reported as failure and leaves the file untouched.
    return Modify(m_fileName, [&](TModel &model) {
        const int keyIndex = IndexOfKey(model, path);
        if (keyIndex < 0)
            return TChange::Failed;
        TKey &target = model.keys[keyIndex];
        const int index = IndexOfValue(target, name);
        if (index < 0)
            return TChange::Failed;
        target.values.removeAt(index);
        return TChange::Changed;
    });
}

QStringList TRegistryStore::ValueNames(const QString &key) const
{
    const TModel model = Load(m_fileName);
    QStringList names;
    const int index = IndexOfKey(model, NormalizedPath(key));
    if (index >= 0) {
        for (const TNamedValue &named : model.keys.at(index).values)
            names.append(named.name);
    }
    return names;
}

QStringList TRegistryStore::SubKeys(const QString &key) const
{
    const TModel model = Load(m_fileName);
    const QString path = NormalizedPath(key);
    // skip covers the parent path and its separator; for the root nothing is skipped.
    const qsizetype skip = path.isEmpty() ? 0 : path.size() + 1;
    QStringList names;
    for (const TKey &k : model.keys) {
        if (!IsBelow(k.path, path))
            continue;
        // Only the first part below the parent is a child, so a stored a\b\c lists b under a, and
        // implicit children show up too.
        const QString child = k.path.mid(skip).section(QLatin1Char('\\'), 0, 0);
        // The case-insensitive test keeps one entry per child, in the spelling met first.
        if (!names.contains(child, Qt::CaseInsensitive))
            names.append(child);
    }
    return names;
}
