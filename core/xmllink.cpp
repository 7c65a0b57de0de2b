/*
 * Ties each form element to its frame and to its nodes in a form document. Construction finds the
 * owning TVxFrame, makes the link a Qt child of the element and registers it with the frame;
 * destruction unregisters it while that frame still exists. Locate must run before ReadXml or
 * WriteXml: it sets Node under GUI/Pages, beneath the node found for the element's parent widget,
 * and ReplyNode under Reply. Reading and writing cover geometry, Float and Hint for every element,
 * then hand the element's own properties to its TPropertyTable.
 */
#include "core/xmllink.h"

#include "xml/xmlnameindex.h"

#include <QFont>
#include <QWidget>

#include "base/componentquery.h"
#include "base/fontstyles.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/propertybinding.h"
#include "core/vxframe.h"
#include "xml/xmlvalues.h"

namespace {

// A null element, or an owner that is not a TVxFrame, throws; as this runs among the member
// initialisers, the constructor body never registers the link.
TVxFrame *OwningFrame(QWidget *element, const char *linkClassName)
{
    auto *frame = element ? qobject_cast<TVxFrame *>(ComponentOwner(element)) : nullptr;
    if (!frame)
        throw EVxError(QString::fromLatin1(linkClassName) + QStringLiteral(": Owner must be a TVxFrame"));
    return frame;
}

} // namespace

TXMLLink::TXMLLink(QWidget *element, const char *linkClassName, const TPropertyTable *properties)
    : QObject(nullptr), m_element(element), m_frame(OwningFrame(element, linkClassName)), m_properties(properties)
{
    // As a Qt child of the element, the link is deleted with it.
    setParent(element);
    m_frame->AddLink(this);
}

TVxFrame *TXMLLink::Frame() const
{
    return m_frame;
}

TXMLLink::~TXMLLink()
{
    // m_frame is a QPointer, so a frame already destroyed leaves it null and nothing is
    // unregistered.
    if (m_frame)
        m_frame->RemoveLink(this);
}

void TXMLLink::Locate(TXmlDocument &document, bool reading)
{
    TXmlNameIndex index;
    Locate(document, index, reading);
}

void TXMLLink::Locate(TXmlDocument &document, TXmlNameIndex &index, bool reading)
{
    Locate(document, index, reading, m_element->objectName());
}

void TXMLLink::Locate(TXmlDocument &document, TXmlNameIndex &index, bool reading, const QString &name)
{
    TXmlNode root = document.Root();
    // Reading always locates both nodes; writing locates Node only with ffLayout, and ReplyNode
    // only with ffValues on a link that writes values, so otherwise those nodes are not created.
    if (reading || (WriteFlags & ffLayout)) {
        const TXmlNode pages = root.FindOrCreate("GUI").FindOrCreate("Pages");
        Node = index.FindOrCreate(index.FindOrCreateNamedAs(pages, m_element->parentWidget()), name);
    }
    if (reading || ((WriteFlags & ffValues) && WritesValues)) {
        ReplyNode = index.FindOrCreate(root.FindOrCreate("Reply"), name);
        ReplyNode.SetAttribute("Class", m_element->metaObject()->className());
    }
}

void TXMLLink::ReadXml()
{
    SetComponentName(m_element, Node.Name());
    const QRect bounds = m_element->geometry();
    // Document values are clamped: a Left of -50000 becomes -32767 and a Width of -5 becomes 0;
    // each attribute falls back to the element's current geometry.
    const auto position = [](int value) { return qBound(-TVxFrame::MaxExtent, value, TVxFrame::MaxExtent); };
    const auto size = [](int value) { return qBound(0, value, TVxFrame::MaxExtent); };
    m_element->setGeometry(position(TextToInt(Node.Attribute("Left"), bounds.left())),
                           position(TextToInt(Node.Attribute("Top"), bounds.top())),
                           size(TextToInt(Node.Attribute("Width"), bounds.width())),
                           size(TextToInt(Node.Attribute("Height"), bounds.height())));
    DoFloat = AttributeTextToBool(Node.Attribute("Float"), false);
    m_element->setToolTip(Node.Find("Hint").Text());
    // The table reads after the common attributes, so it sees the element's final name and
    // geometry.
    if (const TPropertyTable *properties = Properties())
        properties->Read(m_element, Node, ReplyNode);
}

void TXMLLink::WriteXml()
{
    if (WriteFlags & ffLayout) {
        const QRect bounds = m_element->geometry();
        Node.SetAttribute("Class", m_element->metaObject()->className());
        Node.SetAttribute("Left", IntToText(bounds.left()));
        Node.SetAttribute("Top", IntToText(bounds.top()));
        Node.SetAttribute("Width", IntToText(bounds.width()));
        Node.SetAttribute("Height", IntToText(bounds.height()));
        Node.SetAttribute("Float", BoolToText(DoFloat));
        Node.FindOrCreate("Hint").SetText(m_element->toolTip());
    }
    // Properties are written even without ffLayout; the flags are passed on to the table.
    if (const TPropertyTable *properties = Properties())
        properties->Write(m_element, Node, ReplyNode, WriteFlags);
}

void TXMLLink::PageChanged(TWinPage *page)
{
    if (OnPageShown)
        OnPageShown(this, page);
    // OnPageShown is raised while a floating element is still on its old page.
    FloatTo(page);
}

bool TXMLLink::CopyPropertiesFrom(const TXMLLink &source)
{
    const TPropertyTable *properties = Properties();
    // Classes are compared by meta-object, so a subclass and its base count as different.
    if (!properties || m_element->metaObject() != source.m_element->metaObject())
        return false;
    properties->Copy(source.m_element, m_element);
    return true;
}

bool TXMLLink::SamePropertiesAs(const TXMLLink &other) const
{
    const TPropertyTable *properties = Properties();
    return properties && m_element->metaObject() == other.m_element->metaObject()
        && properties->Same(m_element, other.m_element);
}

void TXMLLink::FloatTo(TWinPage *page)
{
    if (!DoFloat || !page || m_element->parentWidget() == page)
        return;
    const QRect bounds = m_element->geometry();
    // setParent hides a widget, so the element's own hidden flag is read first and restored after,
    // and the geometry is reapplied in the new page's coordinates.
    const bool visible = !m_element->isHidden();
    m_element->setParent(page);
    m_element->setGeometry(bounds);
    m_element->setVisible(visible);
}

void TXMLLink::GotoPage(int index)
{
    // A frame already destroyed leaves m_frame null and the call does nothing.
    if (m_frame)
        m_frame->SetActivePageIndex(index);
}

void TXMLLink::ReadFont(const TXmlNode &node, QFont &font, TColor &fontColor, TColor defaultColor)
{
    const QString name = node.Attribute("Name");
    if (!name.isEmpty())
        font.setFamily(name);
    // A missing Size reads as 8; a zero or negative size leaves the font's size as it was.
    const int size = TextToInt(node.Attribute("Size"), 8);
    if (size > 0)
        font.setPointSize(size);
    fontColor = TextToColor(node.Attribute("Color"), defaultColor);
    SetFontStyles(font, TextToStyles(node.Attribute("Style")));
}

void TXMLLink::WriteFont(TXmlNode node, const QFont &font, TColor fontColor)
{
    node.SetAttribute("Name", font.family());
    node.SetAttribute("Size", IntToText(font.pointSize()));
    node.SetAttribute("Color", ColorToText(fontColor));
    node.SetAttribute("Style", StylesToText(FontStyles(font)));
}

TColor TXMLLink::ReadColor(const TXmlNode &node, TColor def)
{
    return TextToColor(node.Text(), def);
}

void TXMLLink::WriteColor(TXmlNode node, TColor color)
{
    node.SetText(ColorToText(color));
}
