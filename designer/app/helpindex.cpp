/*
 * Turns HTML help pages into lists of linked topics and looks keywords up in them. ReadLinks lays
 * a page out with QTextDocument and walks each block's fragments, collecting anchors in document
 * order, with a list block's indent giving the contents level. Load fills the contents from the
 * help file and the keyword index from the keyword page beside it. Find scans the keyword list.
 */
#include "designer/app/helpindex.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

QList<THelpTopic> THelpIndex::ReadLinks(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QUrl base = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    QList<THelpTopic> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block outside any list gets level 0; list indent 1 gives level 0, indent 2 gives level
        // 1.
        const int level = block.textList() ? block.textList()->format().indent() - 1 : 0;
        QString previousHref; // markup inside a link splits it into several fragments
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().isAnchor() ? fragment.charFormat().anchorHref() : QString();
            // Markup splits one link into fragments, so "<a href=x>Save <b>as</b></a>" gives "Save
            // " then "as", joined here into "Save as".
            if (!href.isEmpty() && href == previousHref)
                links.last().Title = (links.last().Title + fragment.text()).simplified();
            else if (!href.isEmpty())
                links.append({ fragment.text().simplified(), base.resolved(QUrl(href)), qMax(0, level) });
            previousHref = href;
        }
    }
    return links;
}

bool THelpIndex::Load(const QString &helpFile)
{
    // Cleared before the check, so a failed load leaves an empty index rather than the previous
    // one.
    m_helpFile.clear();
    m_contents.clear();
    m_keywords.clear();
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable())
        return false;
    m_helpFile = info.absoluteFilePath();
    m_contents = ReadLinks(m_helpFile);
    m_keywords = ReadLinks(info.absolutePath() + QLatin1Char('/') + KeywordFileName());
    return true;
}

QUrl THelpIndex::Find(const QString &keyword) const
{
    const QString wanted = keyword.trimmed();
    for (const THelpTopic &topic : m_keywords) {
        if (topic.Title.compare(wanted, Qt::CaseInsensitive) == 0)
            return topic.Page;
    }
    return QUrl();
}
