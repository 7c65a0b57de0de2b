/*
 * Implements the name=value list: lines are kept as given, and a lazily built hash maps each
 * case-folded name to its first line. Appending keeps the hash current and deleting marks it stale
 * until the next lookup. Every change goes through Changed, which raises OnChange at once or
 * defers a single raise to the outermost EndUpdate.
 */
#include "base/valuestrings.h"

#include <QRegularExpression>

QString TValueStrings::Names(int index) const
{
    const QString &line = m_lines.at(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without "=" counts here as all name, though lookups by name never find it.
    return eq < 0 ? line : line.left(eq);
}

namespace {

// Folding is Qt's own per-character case folding, the same that compares
// names without regard to case; a line without "=" has no name.
bool FoldedName(const QString &line, QString &key)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = QStringView(line).left(eq).toString().toCaseFolded();
    return true;
}

} // namespace

int TValueStrings::IndexOfName(const QString &name) const
{
    // Rebuilt only after Delete cleared m_indexed; the first line of each folded name wins, so
    // later duplicates are shadowed.
    if (!m_indexed) {
        m_firstOfName.clear();
        m_firstOfName.reserve(m_lines.size());
        QString key;
        for (int i = 0; i < m_lines.size(); ++i)
            if (FoldedName(m_lines.at(i), key) && !m_firstOfName.contains(key))
                m_firstOfName.insert(key, i);
        m_indexed = true;
    }
    return m_firstOfName.value(name.toCaseFolded(), -1);
}

void TValueStrings::Appended()
{
    QString key;
    // When the index is stale nothing is done here, because the next lookup rebuilds it including
    // this line.
    if (m_indexed && FoldedName(m_lines.constLast(), key) && !m_firstOfName.contains(key))
        m_firstOfName.insert(key, int(m_lines.size() - 1));
}

void TValueStrings::SetText(const QString &text)
{
    // The bracket collapses the Clear and every Add into at most one OnChange.
    BeginUpdate();
    Clear();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = text.split(lineBreak);
    for (const QString &piece : pieces) {
        // Blank lines and lines without "=" are dropped, so "a=1", "", "b" keeps only "a=1".
        if (piece.contains(QLatin1Char('=')))
            Add(piece);
    }
    EndUpdate();
}

QString TValueStrings::Text() const
{
    QString result;
    for (const QString &line : m_lines) {
        result += line;
        result += QLatin1String("\r\n");
    }
    return result;
}

QString TValueStrings::ValueOf(const QString &name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(*this, index);
}

void TValueStrings::SetValue(const QString &name, const QString &value)
{
    const QString line = name + QLatin1Char('=') + value;
    const int index = IndexOfName(name);
    if (index < 0) {
        m_lines.append(line);
        Appended();
    } else {
        // An identical line is no change, so OnChange is not raised.
        if (m_lines.at(index) == line)
            return;
        m_lines[index] = line;
    }
    Changed();
}

void TValueStrings::Add(const QString &line)
{
    m_lines.append(line);
    Appended();
    Changed();
}

void TValueStrings::Delete(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    // Lines after the removed one shift down by one, so the hash is marked stale rather than
    // patched.
    m_indexed = false;
    Changed();
}

void TValueStrings::Clear()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    m_firstOfName.clear();
    m_indexed = true;
    Changed();
}

void TValueStrings::BeginUpdate()
{
    ++m_updateCount;
}

void TValueStrings::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    // Only the outermost EndUpdate fires, and only if something changed inside the bracket; an
    // unmatched EndUpdate is ignored.
    if (--m_updateCount > 0 || !m_changedInUpdate)
        return;
    m_changedInUpdate = false;
    if (OnChange)
        OnChange();
}

void TValueStrings::Changed()
{
    if (m_updateCount > 0) {
        m_changedInUpdate = true;
        return;
    }
    if (OnChange)
        OnChange();
}

QString ValueFromIndex(const TValueStrings &list, int index)
{
    if (index < 0 || index >= list.Count())
        return QString();
    const QString &line = list.Strings(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Only the first "=" separates, so "a=b=c" yields "b=c".
    return eq < 0 ? QString() : line.mid(eq + 1);
}

void SetDefaultValue(TValueStrings &list, const QString &name, const QString &value)
{
    const int index = list.IndexOfName(name);
    if (index < 0 || ValueFromIndex(list, index).isEmpty())
        list.SetValue(name, value);
}
