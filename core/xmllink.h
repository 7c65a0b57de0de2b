#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "base/color.h"
#include "core/formfileflags.h"
#include "xml/xmldocument.h"

class QFont;
class QWidget;
class TVxFrame;
class TPropertyTable;
class TWinPage;
class TXmlNameIndex;

// The companion of every form element: it registers the element with its
// frame, finds the element's nodes in a form document, reads and writes them,
// and answers the frame's questions (changed? valid?). It is a child of its
// element and lives exactly as long as the element.
class TXMLLink : public QObject
{
    Q_OBJECT
public:
    // Element must be owned by a TVxFrame; otherwise EVxError with the message
    // LinkClassName + ": Owner must be a TVxFrame" and no link is registered.
    // Properties, when given, are the element's own nodes (see Properties).
    TXMLLink(QWidget *element, const char *linkClassName, const TPropertyTable *properties = nullptr);
    ~TXMLLink() override;

    QWidget *Element() const { return m_element; }
    TVxFrame *Frame() const;

    TXmlNode Node;
    TXmlNode ReplyNode;
    TFormFileFlags WriteFlags = 0;
    bool WritesValues = false;
    // The element is shown on whichever page is active.
    bool DoFloat = false;

    std::function<void(TXMLLink *sender, TWinPage *page)> OnPageShown;
    std::function<void(TXMLLink *sender)> OnPagesChanged;

    virtual void ReadXml();
    virtual void WriteXml();
    virtual bool Modified() const { return false; }
    virtual void ClearModified() { }
    virtual bool Validate() { return true; }
    // Raises OnPageShown and moves a floating element onto Page.
    virtual void PageChanged(TWinPage *page);
    virtual void Loaded() { }

    // The nodes of the element's own properties, read and written after the
    // ones every element has; null for none.
    const TPropertyTable *Properties() const { return m_properties; }
    // The element's own properties, without a document: for copying an
    // element and telling whether one has changed. Both are false when the
    // other link belongs to an element of another class.
    bool CopyPropertiesFrom(const TXMLLink &source);
    bool SamePropertiesAs(const TXMLLink &other) const;

    // Finds (or, for writing, creates) Node and ReplyNode in Document. A frame
    // locating all its links passes one index for them all.
    void Locate(TXmlDocument &document, bool reading);
    void Locate(TXmlDocument &document, TXmlNameIndex &index, bool reading);
    // The same with the element's name already at hand: a frame that locates
    // its links twice in one save reads each name once.
    void Locate(TXmlDocument &document, TXmlNameIndex &index, bool reading, const QString &name);
    void GotoPage(int index);

    // Shared node readers and writers of the element links.
    static void ReadFont(const TXmlNode &node, QFont &font, TColor &fontColor, TColor defaultColor);
    static void WriteFont(TXmlNode node, const QFont &font, TColor fontColor);
    static TColor ReadColor(const TXmlNode &node, TColor def);
    static void WriteColor(TXmlNode node, TColor color);

protected:
    // Moves a floating element onto Page, so it appears on every page.
    void FloatTo(TWinPage *page);

private:
    QWidget *m_element;
    QPointer<TVxFrame> m_frame;
    const TPropertyTable *m_properties;
};

// The link of elements that hold user input: it also writes a "Reply" node.
class TXMLWLink : public TXMLLink
{
    Q_OBJECT
public:
    TXMLWLink(QWidget *element, const char *linkClassName, const TPropertyTable *properties = nullptr)
        : TXMLLink(element, linkClassName, properties)
    {
        WritesValues = true;
    }

    // How the element tells whether the user changed it since the form was
    // read or saved, and forgets it; without them it never has changes.
    std::function<bool()> IsModified;
    std::function<void()> ForgetModified;

    bool Modified() const override { return IsModified && IsModified(); }
    void ClearModified() override
    {
        if (ForgetModified)
            ForgetModified();
    }
};
