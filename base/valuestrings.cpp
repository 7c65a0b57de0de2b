#include "base/valuestrings.h"

#include <QRegularExpression>

QString TValueStrings::Names(int index) const
{
    const QString &line = m_lines.at(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

int TValueStrings::IndexOfName(const QString &name) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TValueStrings::SetText(const QString &text)
{
    BeginUpdate();
    Clear();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = text.split(lineBreak);
    for (const QString &piece : pieces) {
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
    } else {
        if (m_lines.at(index) == line)
            return;
        m_lines[index] = line;
    }
    Changed();
}

void TValueStrings::Add(const QString &line)
{
    m_lines.append(line);
    Changed();
}

void TValueStrings::Delete(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    Changed();
}

void TValueStrings::Clear()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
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
    return eq < 0 ? QString() : line.mid(eq + 1);
}

void SetDefaultValue(TValueStrings &list, const QString &name, const QString &value)
{
    const int index = list.IndexOfName(name);
    if (index < 0 || ValueFromIndex(list, index).isEmpty())
        list.SetValue(name, value);
}
