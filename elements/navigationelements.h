#pragma once

#include <QPushButton>

#include "controls/pagelist.h"
#include "controls/tabrow.h"
#include "core/element.h"
#include "core/xmllink.h"

class TBottomAlign;

// The elements that move between the pages of a form from inside the form.
// The page list and the tab row show the page captions and follow the shown
// page; all three show the page the user picks through their link, so the
// frame, its page menu and every other navigation element agree on it.

class TVxPageList : public TPageList, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxPageList(QObject *owner);

private:
    void Fill();
    void Follow();
};

// Sits at the bottom edge of its page, as wide as the page.
class TVxTabRow : public TTabrow, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxTabRow(QObject *owner);

private:
    void Fill();
    void Follow();

    TBottomAlign *m_align;
};

// Shows one page; it is disabled while the form has no page of that index.
class TVxNavButton : public QPushButton, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
    Q_PROPERTY(QString Caption READ text WRITE setText)
public:
    explicit TVxNavButton(QObject *owner);

    // Takes effect on the enabled state with the next change of the pages.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

private:
    void Fill();

    int m_pageIndex = 0;
};
