/*
 * Builds three navigation elements, a page list, a tab row and a button, each bound through a
 * TXMLLink to a property table of the nodes it reads and writes. The list and the row fill
 * themselves with the frame's page captions when the link reports a change of pages, and move
 * their selection when it reports a shown page. A click on any of the three asks the link to go to
 * the chosen index. The button only rechecks its enabled state when the pages change. Each Fill
 * and Follow does nothing while the link has no frame.
 */
#include "elements/navigationelements.h"

#include "base/delayobject.h"
#include "base/widgetcolors.h"
#include "controls/bottomalign.h"
#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

// Keeps the order of PageCaptions, so the position of a caption is the index later handed to
// GotoPage and compared with ActivePageIndex.
QStringList PageCaptionTexts(const TVxFrame &frame)
{
    QStringList captions;
    for (const auto &entry : frame.PageCaptions())
        captions.append(entry.first);
    return captions;
}

const TPropertyTable &PageListProperties()
{
    using E = TVxPageList;
    // Built on the first call and kept until the program ends; the links are handed its address,
    // so it outlives every element.
    static const TPropertyTable properties{
        Bind::Font(),
        Bind::Integer<E>("ItemHeight", 16, &E::ItemHeight, &E::SetItemHeight),
        Bind::Colour<E>("Color", clWhite, &E::Color, &E::SetColor),
        Bind::Colour<E>("SelectedColor", clWhite, &E::SelectedColor, &E::SetSelectedColor),
        Bind::Colour<E>("SelectedFontColor", clBlack, &E::SelectedFontColor, &E::SetSelectedFontColor),
        Bind::Styles<E>("SelectedFontStyles", &E::SelectedFontStyles, &E::SetSelectedFontStyles),
        Bind::Boolean<E>("Indicator", true, &E::Indicator, &E::SetIndicator),
    };
    return properties;
}

const TPropertyTable &TabRowProperties()
{
    using E = TVxTabRow;
    static const TPropertyTable properties{
        Bind::Font(),
        Bind::Colour<E>("Color", clWhite, &E::BackgroundColor, &E::SetBackgroundColor),
        Bind::Colour<E>("SelectedColor", clSilver, &E::SelectedColor, &E::SetSelectedColor),
        Bind::Colour<E>("UnSelectedColor", clWhite, &E::UnselectedColor, &E::SetUnselectedColor),
    };
    return properties;
}

const TPropertyTable &NavButtonProperties()
{
    using E = TVxNavButton;
    static const TPropertyTable properties{
        Bind::Integer<E>("PageIndex", 0, &E::PageIndex, &E::SetPageIndex),
        Bind::Text<E>("Caption", &E::text, &E::setText),
    };
    return properties;
}

} // namespace

// ---------------------------------------------------------------- page list

TVxPageList::TVxPageList(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetLink(new TXMLLink(this, "TVxPageListLink", &PageListProperties()));
    Link()->DoFloat = true;
    // A change of pages rebuilds the whole list, while a shown page only moves the selection
    // through Follow.
    Link()->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    Link()->OnPageShown = [this](TXMLLink *, TWinPage *) { Follow(); };
    // The clicked row is also a page index, because Fill builds the items from the captions in
    // page order.
    OnClick = [this](QObject *) { Link()->GotoPage(ItemIndex()); };
    // A list placed by the designer or created by a load shows the pages as
    // soon as the current event has been handled.
    TDelayObject::Create(
        0, [this] { Fill(); }, this);
}

void TVxPageList::Fill()
{
    // Without a frame the list keeps whatever items it had.
    if (const TVxFrame *frame = Link()->Frame()) {
        SetItems(PageCaptionTexts(*frame));
        // Set after SetItems so the index refers to the new captions.
        SetItemIndex(frame->ActivePageIndex());
    }
}

void TVxPageList::Follow()
{
    if (const TVxFrame *frame = Link()->Frame())
        SetItemIndex(frame->ActivePageIndex());
}

// ---------------------------------------------------------------- tab row

TVxTabRow::TVxTabRow(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_align = new TBottomAlign(this);
    SetLink(new TXMLLink(this, "TVxTabRowLink", &TabRowProperties()));
    Link()->DoFloat = true;
    Link()->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    Link()->OnPageShown = [this](TXMLLink *, TWinPage *) { Follow(); };
    OnClick = [this](QObject *) { Link()->GotoPage(TabIndex()); };
    TDelayObject::Create(
        0, [this] { Fill(); }, this);
}

void TVxTabRow::Fill()
{
    if (const TVxFrame *frame = Link()->Frame()) {
        SetTabs(PageCaptionTexts(*frame));
        // Reuses Follow so its bounds check on the active index also guards a fresh fill.
        Follow();
    }
}

void TVxTabRow::Follow()
{
    const TVxFrame *frame = Link()->Frame();
    // Example: with 3 tabs (0 to 2), an active index of 3 is skipped and the previous tab stays
    // selected.
    if (frame && frame->ActivePageIndex() < Tabs().size())
        SetTabIndex(frame->ActivePageIndex());
}

// ---------------------------------------------------------------- navigation button

TVxNavButton::TVxNavButton(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetControlColor(this, clSilver);
    resize(75, 25);
    SetLink(new TXMLLink(this, "TVxNavButtonLink", &NavButtonProperties()));
    Link()->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    // Goes to the stored index; while Fill has left the button disabled, QPushButton emits no
    // clicked.
    connect(this, &QPushButton::clicked, this, [this] { Link()->GotoPage(m_pageIndex); });
}

void TVxNavButton::Fill()
{
    if (const TVxFrame *frame = Link()->Frame())
        setEnabled(m_pageIndex < frame->PageCount());
}
