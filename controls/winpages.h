#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

#include "base/color.h"

class TWinPages;

// One page of a form: the parent of the elements drawn on it. It paints its
// whole client area with Color and nothing else.
class TWinPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
public:
    explicit TWinPage(TWinPages *container);
    ~TWinPage() override;

    const QString &Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Tab and Backtab between the page's elements follow their tab order numbers.
    bool focusNextPrevChild(bool next) override;

private:
    friend class TWinPages;
    TWinPages *Container() const;

    QString m_caption;
    TColor m_color = clWindow;
    TWinPages *const m_namedIn; // the container that counts this page's name
    QString m_nameKey; // the name as counted there, case-folded
};

// The container of a form's pages: exactly one page is visible at a time. It
// has no tabs; the owner chooses pages. Structural changes leave no active
// page, and the owner decides which page to show next.
class TWinPages : public QWidget
{
    Q_OBJECT
public:
    explicit TWinPages(QWidget *parent = nullptr);
    ~TWinPages() override;

    virtual void SetActivePage(TWinPage *page);
    virtual void SetActivePageIndex(int index);
    virtual void Change();
    virtual TWinPage *AddPage(bool activate);
    virtual void MovePage(int curIndex, int newIndex);
    virtual void DeletePage(TWinPage *page);
    // List holds the pages as the objects of its items (see GetPageCaptions).
    virtual void SetPageOrder(const QList<TWinPage *> &pages);
    virtual void ClearPages();

    int PageCount() const { return m_pages.size(); }
    // Throws EVxError for an index outside the list.
    TWinPage *Pages(int index) const;
    int IndexOfPage(const TWinPage *page) const { return m_pages.indexOf(const_cast<TWinPage *>(page)); }
    // The captions in page order, each paired with its page.
    QList<std::pair<QString, TWinPage *>> GetPageCaptions() const;

    TWinPage *ActivePage() const { return m_activePage; }
    int ActivePageIndex() const { return m_activeIndex; }

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    std::function<void(TWinPages *sender, TWinPage *page, int pageIndex)> OnChange;
    // Mouse notifications of the pages, passed on with the page's coordinates.
    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnDblClick;
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TWinPage;
    void ClearActive();
    void FocusFirstControl();
    void PageRenamed(TWinPage *page, const QString &name);
    QString NewPageName() const;

    QList<TWinPage *> m_pages;
    // How many pages bear each case-folded name: a new page finds its number
    // without walking the pages, so adding thousands of them stays linear.
    QHash<QString, int> m_pageNames;
    TWinPage *m_activePage = nullptr;
    int m_activeIndex = -1;
    TColor m_color = clBtnFace;
};
