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

class TVxLabel : public TJText, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxLabel(QObject *owner);
};

class TVxCaption : public TCaptionBox, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxCaption(QObject *owner);

    // The page shown when the caption is clicked; -1 for none.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    void Click() override;

private:
    int m_pageIndex = -1;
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

class TVxImage : public TPictureBox, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxImage(QObject *owner);

    // The page shown when the image is clicked; -1 for none.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    void Click() override;

private:
    int m_pageIndex = -1;
};

class TVxFileOpenImage : public TPictureBox, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxFileOpenImage(QObject *owner);

    // Kept in the form like the image's, but clicking opens a form instead.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    // Asks the frame's host to open another form once the click is handled.
    void Click() override;

private:
    int m_pageIndex = 0;
};
