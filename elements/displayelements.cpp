#include "elements/displayelements.h"

#include "base/widgetcolors.h"
#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

constexpr TColor clGray = 0x00808080;

// An integer node holding one of the values 0 to Last of an enumeration.
template <class Enum>
Enum ReadEnum(const TXmlNode &node, Enum def, Enum last)
{
    const int value = TextToInt(node.Text(), def);
    return value >= 0 && value <= int(last) ? Enum(value) : def;
}

bool Designing(TXMLLink *link)
{
    return link->Frame() && link->Frame()->Designing();
}

} // namespace

// ---------------------------------------------------------------- elements

TVxLabel::TVxLabel(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_link = new TVxLabelLink(this);
}

TVxCaption::TVxCaption(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetAlignment(taCenter);
    SetColor(clSilver);
    SetBorderColor(clGray);
    m_link = new TVxCaptionLink(this);
}

void TVxCaption::Click()
{
    if (Designing(m_link))
        return;
    TCaptionBox::Click();
    if (m_pageIndex >= 0)
        m_link->GotoPage(m_pageIndex);
}

TVxUmbrella::TVxUmbrella(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_link = new TVxUmbrellaLink(this);
}

TVxBevel::TVxBevel(QObject *owner)
{
    InitElement(this, owner);
    SetShape(bsFrame);
    m_link = new TVxBevelLink(this);
}

TVxShape::TVxShape(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxShapeLink(this);
}

TVxImage::TVxImage(QObject *owner)
{
    InitElement(this, owner);
    m_link = new TVxImageLink(this, m_pageIndex);
}

void TVxImage::Click()
{
    if (Designing(m_link))
        return;
    TPictureBox::Click();
    if (m_pageIndex >= 0)
        m_link->GotoPage(m_pageIndex);
}

TVxFileOpenImage::TVxFileOpenImage(QObject *owner)
{
    InitElement(this, owner);
    setCursor(Qt::PointingHandCursor);
    m_link = new TVxImageLink(this, m_pageIndex);
}

void TVxFileOpenImage::Click()
{
    if (Designing(m_link))
        return;
    TPictureBox::Click();
    if (m_link->Frame())
        m_link->Frame()->PostOpenFormClick();
}

// ---------------------------------------------------------------- links

TVxLabelLink::TVxLabelLink(TVxLabel *label) : TXMLLink(label, "TVxLabelLink"), m_label(label)
{
}

void TVxLabelLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_label->SetCaption(Node.Find("Caption").Text());
    ReadElementFont(Node.Find("Font"), m_label, clBlack);
}

void TVxLabelLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_label->Caption());
    WriteElementFont(Node.FindOrCreate("Font"), m_label);
}

TVxCaptionLink::TVxCaptionLink(TVxCaption *caption) : TXMLLink(caption, "TVxCaptionLink"), m_caption(caption)
{
}

void TVxCaptionLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_caption->SetCaption(Node.Find("Caption").Text());
    ReadElementFont(Node.Find("Font"), m_caption, clWhite);
    m_caption->SetColor(ReadColor(Node.Find("Color"), clBlue));
    m_caption->SetBorderColor(ReadColor(Node.Find("BorderColor"), clLime));
    m_caption->SetBorderWidth(TextToInt(Node.Find("BorderWidth").Text(), 1));
    m_caption->SetWordWrap(ElementTextToBool(Node.Find("WordWrap").Text(), false));
    m_caption->SetAlignment(ReadEnum(Node.Find("Alignment"), taCenter, taCenter));
    m_caption->SetLayout(ReadEnum(Node.Find("Layout"), tlTop, tlBottom));
    m_caption->SetPageIndex(TextToInt(Node.Find("PageIndex").Text(), -1));
}

void TVxCaptionLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_caption->Caption());
    WriteElementFont(Node.FindOrCreate("Font"), m_caption);
    WriteColor(Node.FindOrCreate("Color"), m_caption->Color());
    WriteColor(Node.FindOrCreate("BorderColor"), m_caption->BorderColor());
    Node.FindOrCreate("BorderWidth").SetText(IntToText(m_caption->BorderWidth()));
    Node.FindOrCreate("WordWrap").SetText(BoolToText(m_caption->WordWrap()));
    Node.FindOrCreate("Alignment").SetText(IntToText(m_caption->Alignment()));
    Node.FindOrCreate("Layout").SetText(IntToText(m_caption->Layout()));
    Node.FindOrCreate("PageIndex").SetText(IntToText(m_caption->PageIndex()));
}

TVxUmbrellaLink::TVxUmbrellaLink(TVxUmbrella *umbrella) : TXMLLink(umbrella, "TVxUmbrellaLink"), m_umbrella(umbrella)
{
}

void TVxUmbrellaLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_umbrella->SetCaption(Node.Find("Caption").Text());
    ReadElementFont(Node.Find("Font"), m_umbrella, clBlack);
}

void TVxUmbrellaLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_umbrella->Caption());
    WriteElementFont(Node.FindOrCreate("Font"), m_umbrella);
}

TVxBevelLink::TVxBevelLink(TVxBevel *bevel) : TXMLLink(bevel, "TVxBevelLink"), m_bevel(bevel)
{
}

void TVxBevelLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_bevel->SetShape(ReadEnum(Node.Find("Shape"), bsBox, bsSpacer));
    m_bevel->SetStyle(ReadEnum(Node.Find("Style"), bsLowered, bsRaised));
}

void TVxBevelLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Shape").SetText(IntToText(m_bevel->Shape()));
    Node.FindOrCreate("Style").SetText(IntToText(m_bevel->Style()));
}

TVxShapeLink::TVxShapeLink(TVxShape *shape) : TXMLLink(shape, "TVxShapeLink"), m_shape(shape)
{
}

void TVxShapeLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_shape->SetShape(ReadEnum(Node.Find("Shape"), sbtVerticalLine, sbtEllipse));
    m_shape->SetShapeStyle(ReadEnum(Node.Find("ShapeStyle"), bsSolid, bsDiagCross));
    m_shape->SetShapeColor(ReadColor(Node.Find("ShapeColor"), clWhite));
    m_shape->SetPenStyle(ReadEnum(Node.Find("FrameStyle"), psSolid, psInsideFrame));
    m_shape->SetPenColor(ReadColor(Node.Find("FrameColor"), clBlack));
    m_shape->SetPenWidth(TextToInt(Node.Find("FrameWidth").Text(), 1));
}

void TVxShapeLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Shape").SetText(IntToText(m_shape->Shape()));
    Node.FindOrCreate("ShapeStyle").SetText(IntToText(m_shape->ShapeStyle()));
    WriteColor(Node.FindOrCreate("ShapeColor"), m_shape->ShapeColor());
    Node.FindOrCreate("FrameStyle").SetText(IntToText(m_shape->PenStyle()));
    WriteColor(Node.FindOrCreate("FrameColor"), m_shape->PenColor());
    Node.FindOrCreate("FrameWidth").SetText(IntToText(m_shape->PenWidth()));
}

TVxImageLink::TVxImageLink(TPictureBox *image, int &pageIndex)
    : TXMLLink(image, "TVxImageLink"), m_image(image), m_pageIndex(pageIndex)
{
}

void TVxImageLink::ReadXml()
{
    TXMLLink::ReadXml();
    // Odd or broken hexadecimal throws here and stops the load.
    m_image->SetPictureData(TextToBinary(Node.Find("Image").Text()));
    m_pageIndex = TextToInt(Node.Find("PageIndex").Text(), -1);
}

void TVxImageLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Image").SetTextUtf8(BinaryToText(m_image->PictureData()));
    Node.FindOrCreate("PageIndex").SetText(IntToText(m_pageIndex));
}
