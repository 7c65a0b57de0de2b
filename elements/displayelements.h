#pragma once

#include "controls/bevel.h"
#include "controls/captionbox.h"
#include "controls/jtext.h"
#include "controls/picturebox.h"
#include "controls/shapebox.h"
#include "controls/umbrella.h"
#include "core/xmllink.h"

// The display elements: text, headings, lines, shapes and pictures. They hold
// no user input, so their links keep the base answers for changes and
// validation and write no reply. The caption and the image double as page
// links; the open-form image asks the host to open another form.

class TVxLabel : public TJText
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxLabel(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }

private:
    TXMLLink *m_link;
};

class TVxCaption : public TCaptionBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxCaption(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }
    // The page shown when the caption is clicked; -1 for none.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    void Click() override;

private:
    TXMLLink *m_link;
    int m_pageIndex = -1;
};

class TVxUmbrella : public TUmbrella
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxUmbrella(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }

private:
    TXMLLink *m_link;
};

class TVxBevel : public TBevel
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxBevel(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }

private:
    TXMLLink *m_link;
};

class TVxShape : public TShapeBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxShape(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }

private:
    TXMLLink *m_link;
};

class TVxImage : public TPictureBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxImage(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }
    // The page shown when the image is clicked; -1 for none.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    void Click() override;

private:
    TXMLLink *m_link;
    int m_pageIndex = -1;
};

class TVxFileOpenImage : public TPictureBox
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
public:
    explicit TVxFileOpenImage(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TXMLLink *Link() const { return m_link; }
    // Kept in the form like the image's, but clicking opens a form instead.
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }

    // Asks the frame's host to open another form once the click is handled.
    void Click() override;

private:
    TXMLLink *m_link;
    int m_pageIndex = 0;
};

// ---------------------------------------------------------------- links

class TVxLabelLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxLabelLink(TVxLabel *label);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxLabel *m_label;
};

class TVxCaptionLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxCaptionLink(TVxCaption *caption);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxCaption *m_caption;
};

class TVxUmbrellaLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxUmbrellaLink(TVxUmbrella *umbrella);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxUmbrella *m_umbrella;
};

class TVxBevelLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxBevelLink(TVxBevel *bevel);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxBevel *m_bevel;
};

class TVxShapeLink : public TXMLLink
{
    Q_OBJECT
public:
    explicit TVxShapeLink(TVxShape *shape);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxShape *m_shape;
};

// Shared by the image and the open-form image: both keep a picture and a page
// index.
class TVxImageLink : public TXMLLink
{
    Q_OBJECT
public:
    TVxImageLink(TPictureBox *image, int &pageIndex);
    void ReadXml() override;
    void WriteXml() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TPictureBox *m_image;
    int &m_pageIndex;
};
