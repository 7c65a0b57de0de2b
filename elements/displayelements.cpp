/*
 * Builds the display elements. Each constructor runs InitElement, sets the element's start-up look
 * and attaches a TXMLLink whose property table maps the element's settings to form-file nodes. The
 * tables are function statics shared by every element of a kind. The caption, the image and the
 * open-form image ignore clicks while the frame is in design. Otherwise each passes the click to
 * its base control first and then acts: it goes to PageIndex, or it posts an open-form request to
 * the frame.
 */
#include "elements/displayelements.h"

#include "base/widgetcolors.h"
#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

// This is false when the link has no frame, so an element without a frame reacts to clicks as at
// run time.
bool Designing(TXMLLink *link)
{
    return link->Frame() && link->Frame()->Designing();
}

const TPropertyTable &LabelProperties()
{
    static const TPropertyTable properties{
        Bind::Text<TVxLabel>("Caption", &TVxLabel::Caption, &TVxLabel::SetCaption),
        Bind::Font(clBlack),
    };
    return properties;
}

const TPropertyTable &CaptionProperties()
{
    using E = TVxCaption;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::Caption, &E::SetCaption),
        Bind::Font(clWhite),
        Bind::Colour<E>("Color", clBlue, &E::Color, &E::SetColor),
        Bind::Colour<E>("BorderColor", clLime, &E::BorderColor, &E::SetBorderColor),
        Bind::Integer<E>("BorderWidth", 1, &E::BorderWidth, &E::SetBorderWidth),
        Bind::Boolean<E>("WordWrap", false, &E::WordWrap, &E::SetWordWrap),
        Bind::Choice<E>("Alignment", taCenter, taCenter, &E::Alignment, &E::SetAlignment),
        Bind::Choice<E>("Layout", tlTop, tlBottom, &E::Layout, &E::SetLayout),
        Bind::Integer<E>("PageIndex", -1, &E::PageIndex, &E::SetPageIndex),
    };
    return properties;
}

const TPropertyTable &UmbrellaProperties()
{
    static const TPropertyTable properties{
        Bind::Text<TVxUmbrella>("Caption", &TVxUmbrella::Caption, &TVxUmbrella::SetCaption),
        Bind::Font(clBlack),
    };
    return properties;
}

const TPropertyTable &BevelProperties()
{
    using E = TVxBevel;
    static const TPropertyTable properties{
        Bind::Choice<E>("Shape", bsBox, bsSpacer, &E::Shape, &E::SetShape),
        Bind::Choice<E>("Style", bsLowered, bsRaised, &E::Style, &E::SetStyle),
    };
    return properties;
}

const TPropertyTable &ShapeProperties()
{
    using E = TVxShape;
    static const TPropertyTable properties{
        Bind::Choice<E>("Shape", sbtVerticalLine, sbtEllipse, &E::Shape, &E::SetShape),
        Bind::Choice<E>("ShapeStyle", bsSolid, bsDiagCross, &E::ShapeStyle, &E::SetShapeStyle),
        Bind::Colour<E>("ShapeColor", clWhite, &E::ShapeColor, &E::SetShapeColor),
        Bind::Choice<E>("FrameStyle", psSolid, psInsideFrame, &E::PenStyle, &E::SetPenStyle),
        Bind::Colour<E>("FrameColor", clBlack, &E::PenColor, &E::SetPenColor),
        Bind::Integer<E>("FrameWidth", 1, &E::PenWidth, &E::SetPenWidth),
    };
    return properties;
}

// PageIndex goes through the Qt property system by name because TPictureBox has no PageIndex of
// its own. Both image classes declare it as a Q_PROPERTY. A class without that property would read
// 0 from the invalid QVariant, and setProperty would add a dynamic property.
const TPropertyTable &ImageProperties()
{
    // The image and the open-form image share this table; both name their
    // page index as a property.
    using E = TPictureBox;
    static const TPropertyTable properties{
        Bind::Hexadecimal<E>("Image", &E::PictureData, &E::SetPictureData),
        Bind::Integer<QObject>(
            "PageIndex", -1, [](const QObject &image) { return image.property("PageIndex").toInt(); },
            [](QObject &image, int index) { image.setProperty("PageIndex", index); }),
    };
    return properties;
}

} // namespace

// ---------------------------------------------------------------- elements

TVxLabel::TVxLabel(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TXMLLink(this, "TVxLabelLink", &LabelProperties()));
}

// A PageIndex of -1 means no page, so a new caption is not a link until a page index is set.
TVxCaption::TVxCaption(QObject *owner) : TPageTarget(-1)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetAlignment(taCenter);
    SetColor(clSilver);
    SetBorderColor(clGray);
    SetLink(new TXMLLink(this, "TVxCaptionLink", &CaptionProperties()));
}

// The base click runs before the page change, so its handlers see the click on the current page.
void TVxCaption::Click()
{
    if (Designing(Link()))
        return;
    TCaptionBox::Click();
    // Any negative index leaves the page as it is.
    if (PageIndex() >= 0)
        Link()->GotoPage(PageIndex());
}

TVxUmbrella::TVxUmbrella(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TXMLLink(this, "TVxUmbrellaLink", &UmbrellaProperties()));
}

TVxBevel::TVxBevel(QObject *owner)
{
    InitElement(this, owner);
    SetShape(bsFrame);
    SetLink(new TXMLLink(this, "TVxBevelLink", &BevelProperties()));
}

TVxShape::TVxShape(QObject *owner)
{
    InitElement(this, owner);
    SetLink(new TXMLLink(this, "TVxShapeLink", &ShapeProperties()));
}

// Like the caption, a new image starts at -1 and is not a page link.
TVxImage::TVxImage(QObject *owner) : TPageTarget(-1)
{
    InitElement(this, owner);
    SetLink(new TXMLLink(this, "TVxImageLink", &ImageProperties()));
}

void TVxImage::Click()
{
    if (Designing(Link()))
        return;
    TPictureBox::Click();
    if (PageIndex() >= 0)
        Link()->GotoPage(PageIndex());
}

// This starts at 0, not -1. Click does not read it, so the value only matters to what the property
// table stores.
TVxFileOpenImage::TVxFileOpenImage(QObject *owner) : TPageTarget(0)
{
    InitElement(this, owner);
    setCursor(Qt::PointingHandCursor);
    // The link name and table are the same as TVxImage's, so the two are stored in the same shape.
    SetLink(new TXMLLink(this, "TVxImageLink", &ImageProperties()));
}

void TVxFileOpenImage::Click()
{
    if (Designing(Link()))
        return;
    TPictureBox::Click();
    // Without a frame, the click does nothing beyond the base control's own handling.
    if (Link()->Frame())
        Link()->Frame()->PostOpenFormClick();
}
