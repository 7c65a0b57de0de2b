#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// An ordered list of "name=value" lines; names compare without regard to
// case and the first line of a name counts. OnChange is raised once per
// change, or once at the end of an update bracket.
class TValueStrings
{
public:
    std::function<void()> OnChange;

    int Count() const { return m_lines.size(); }
    const QString &Strings(int index) const { return m_lines.at(index); }
    QString Names(int index) const;
    const QStringList &Lines() const { return m_lines; }
    int IndexOfName(const QString &name) const;

    // Splits at CR, LF and CR LF; only pieces holding "=" are kept.
    void SetText(const QString &text);
    // Lines joined by CR LF, each followed by one.
    QString Text() const;

    QString ValueOf(const QString &name) const;
    // Appends the line when the name is missing; an empty value keeps the line.
    void SetValue(const QString &name, const QString &value);
    void Add(const QString &line);
    // Removes line Index; an index outside the list does nothing.
    void Delete(int index);
    void Clear();

    void BeginUpdate();
    void EndUpdate();

private:
    void Changed();
    // Keeps the name index current for a line just appended at the end.
    void Appended();

    QStringList m_lines;
    // Case-folded name -> its first line, so that a form with many
    // information lines loads in linear time. Rebuilt on demand after a line
    // was removed, which moves the lines after it.
    mutable QHash<QString, int> m_firstOfName;
    mutable bool m_indexed = true;
    int m_updateCount = 0;
    bool m_changedInUpdate = false;
};

// The text after the name and "=" of line Index; empty outside the list.
QString ValueFromIndex(const TValueStrings &list, int index);
// Sets Name to Value only when the name is missing or its value is empty.
void SetDefaultValue(TValueStrings &list, const QString &name, const QString &value);
