#pragma once

#include <QWidget>

#include "designer/app/helpindex.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The in-app help viewer: the table of contents and the keyword index on
// the left, the page on the right.
class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    void SetIndex(const THelpIndex &index);
    // The contents tab and the contents page.
    void ShowContents();
    // The index tab, with Keyword typed into its search line.
    void ShowIndex(const QString &keyword = QString());
    void ShowPage(const QUrl &page);

    QTextBrowser *Browser() const { return m_browser; }
    QTabWidget *Tabs() const { return m_tabs; }
    QLineEdit *IndexSearch() const { return m_search; }
    QListWidget *IndexList() const { return m_keywords; }
    QTreeWidget *ContentsTree() const { return m_contents; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SearchIndex(const QString &text);
    void OpenIndexLine();

    THelpIndex m_index;
    QTabWidget *m_tabs;
    QTreeWidget *m_contents;
    QLineEdit *m_search;
    QListWidget *m_keywords;
    QTextBrowser *m_browser;
};
