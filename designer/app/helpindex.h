#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// One line of the help's contents or keyword index: its text, the page it
// opens and, in the contents, how deep it is indented.
struct THelpTopic
{
    QString Title;
    QUrl Page;
    int Level = 0;
};

// The help of a program: a contents page (the help file) whose links, in
// nested lists, are the table of contents, and beside it "keywords.html",
// whose links are the keyword index. Both are plain HTML pages that can be
// read on their own.
class THelpIndex
{
public:
    static QString KeywordFileName() { return QStringLiteral("keywords.html"); }

    // False when the help file cannot be read; a missing keyword page leaves
    // the index empty.
    bool Load(const QString &helpFile);

    const QString &HelpFile() const { return m_helpFile; }
    QUrl ContentsPage() const { return QUrl::fromLocalFile(m_helpFile); }
    const QList<THelpTopic> &Contents() const { return m_contents; }
    const QList<THelpTopic> &Keywords() const { return m_keywords; }
    // The page of Keyword, compared without regard to case; empty when the
    // index does not have it.
    QUrl Find(const QString &keyword) const;

    // The links of an HTML page in document order, resolved against the page.
    static QList<THelpTopic> ReadLinks(const QString &fileName);

private:
    QString m_helpFile;
    QList<THelpTopic> m_contents;
    QList<THelpTopic> m_keywords;
};
