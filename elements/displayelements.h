#pragma once

#include "controls/bevel.h"
#include "controls/captionbox.h"
#include "controls/jtext.h"
#include "controls/picturebox.h"
#include "controls/shapebox.h"
#include "controls/umbrella.h"
#include "core/element.h"
#include "core/xmllink.h"

// The display elements: text, headings, lines, shapes and pictures. They hold
// no user input, so their links keep the base answers for changes and
// validation and write no reply. The caption and the image double as page
// links; the open-form image asks the host to open another form.

// What the caption and the images keep of the page they lead to.
class TPageTarget
{
public:
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

protected:
    explicit TPageTarget(int pageIndex) : m_pageIndex(pageIndex) { }

private:
    int m_pageIndex;
};

class TVxLabel : public TJText, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxLabel(QObject *owner);
};

class TVxCaption : public TCaptionBox, public TElement<TXMLLink>, public TPageTarget
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxCaption(QObject *owner);

    // Shows the page of PageIndex; -1 for none.
    void Click() override;
};

class TVxUmbrella : public TUmbrella, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxUmbrella(QObject *owner);
};

class TVxBevel : public TBevel, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxBevel(QObject *owner);
};

class TVxShape : public TShapeBox, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxShape(QObject *owner);
};

class TVxImage : public TPictureBox, public TElement<TXMLLink>, public TPageTarget
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxImage(QObject *owner);

    // Shows the page of PageIndex; -1 for none.
    void Click() override;
};

class TVxFileOpenImage : public TPictureBox, public TElement<TXMLLink>, public TPageTarget
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxFileOpenImage(QObject *owner);

    // PageIndex is kept in the form like the image's, but a click asks the
    // frame's host to open another form once the click is handled.
    void Click() override;
};
