/*
 * A help window: a contents tree and a keyword list on tabs, beside a QTextBrowser. SetIndex keeps
 * a copy of a THelpIndex and rebuilds both views from it, storing each line's page URL under
 * PageRole. Choosing a contents line, clicking or activating a keyword, or pressing Return in the
 * search line passes that page to ShowPage. Typing in the search line makes the first keyword that
 * starts with the text current, and the event filter lets Up and Down walk the list while the
 * focus stays in the search line.
 */
#include "designer/app/helpwindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The role under which each tree and list item keeps the URL of its page.
constexpr int PageRole = Qt::UserRole;

} // namespace

THelpWindow::THelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_tabs(new QTabWidget),
      m_contents(new QTreeWidget),
      m_search(new QLineEdit),
      m_keywords(new QListWidget),
      m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Vx Designer Help"));
    m_contents->setHeaderHidden(true);
    m_contents->setObjectName(QStringLiteral("Contents"));
    m_search->setObjectName(QStringLiteral("IndexSearch"));
    m_search->setPlaceholderText(QStringLiteral("Type a keyword"));
    m_search->installEventFilter(this);
    m_keywords->setObjectName(QStringLiteral("Index"));
    m_browser->setObjectName(QStringLiteral("Browser"));
    // Addresses outside the help (the maker's site) open in the user's browser.
    m_browser->setOpenExternalLinks(true);

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_keywords);
    m_tabs->addTab(m_contents, QStringLiteral("Contents"));
    m_tabs->addTab(indexPage, QStringLiteral("Index"));

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 220, 520 });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(760, 520);

    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // The new current item can be null; only a real item opens a page.
        if (item)
            ShowPage(item->data(0, PageRole).toUrl());
    });
    connect(m_search, &QLineEdit::textEdited, this, &THelpWindow::SearchIndex);
    connect(m_search, &QLineEdit::returnPressed, this, &THelpWindow::OpenIndexLine);
    connect(m_keywords, &QListWidget::itemActivated, this, &THelpWindow::OpenIndexLine);
    connect(m_keywords, &QListWidget::itemClicked, this, &THelpWindow::OpenIndexLine);
}

void THelpWindow::SetIndex(const THelpIndex &index)
{
    m_index = index;
    m_contents->clear();
    // Each line hangs under the nearest line above it that is less indented.
    QList<QTreeWidgetItem *> parents;
    for (const THelpTopic &topic : index.Contents()) {
        // The level is clamped to the depth reached so far, so a jump in indent cannot skip a
        // parent: levels 0, 2, 1 give a root, a child of it (2 clamped to 1), then a second child
        // of the root.
        const int level = qMin(topic.Level, int(parents.size()));
        parents.resize(level);
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.last());
        item->setText(0, topic.Title);
        item->setData(0, PageRole, topic.Page);
        parents.append(item);
    }
    m_contents->expandAll();
    m_keywords->clear();
    for (const THelpTopic &topic : index.Keywords()) {
        auto *item = new QListWidgetItem(topic.Title, m_keywords);
        item->setData(PageRole, topic.Page);
    }
    // Sorted by text, so the first prefix match that SearchIndex takes is also the first
    // alphabetically, whatever order the keyword page had.
    m_keywords->sortItems();
}

void THelpWindow::ShowContents()
{
    m_tabs->setCurrentIndex(0);
    ShowPage(m_index.ContentsPage());
}

void THelpWindow::ShowIndex(const QString &keyword)
{
    m_tabs->setCurrentIndex(1);
    m_search->setText(keyword);
    SearchIndex(keyword);
    m_search->setFocus();
}

void THelpWindow::ShowPage(const QUrl &page)
{
    // An invalid URL (a line without a page) is ignored, and the page already shown is not loaded
    // again.
    if (page.isValid() && m_browser->source() != page)
        m_browser->setSource(page);
}

bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows in the search line walk the index.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Clamped to the list: Up from row 3 gives 2, Down on the last row stays there, and
            // with no current row (-1) either key gives row 0.
            const int row = qBound(0, m_keywords->currentRow() + (key == Qt::Key_Up ? -1 : 1), m_keywords->count() - 1);
            m_keywords->setCurrentRow(row);
            // Returning true keeps the key from the line edit, so its text cursor does not move.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::SearchIndex(const QString &text)
{
    // The first keyword that starts with the text typed, as an index does.
    const QList<QListWidgetItem *> found = m_keywords->findItems(text, Qt::MatchStartsWith);
    // When no keyword starts with the text, the current keyword stays as it was.
    if (!found.isEmpty())
        m_keywords->setCurrentItem(found.first());
}

void THelpWindow::OpenIndexLine()
{
    // Return with no current keyword opens nothing.
    if (const QListWidgetItem *item = m_keywords->currentItem())
        ShowPage(item->data(PageRole).toUrl());
}
