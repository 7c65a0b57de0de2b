#include "elements/navigationelements.h"

#include "base/delayobject.h"
#include "base/widgetcolors.h"
#include "controls/bottomalign.h"
#include "core/element.h"
#include "core/vxframe.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

QStringList PageCaptionTexts(const TVxFrame &frame)
{
    QStringList captions;
    for (const auto &entry : frame.PageCaptions())
        captions.append(entry.first);
    return captions;
}

} // namespace

// ---------------------------------------------------------------- page list

TVxPageList::TVxPageList(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_link = new TVxPageListLink(this);
    m_link->DoFloat = true;
    m_link->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    m_link->OnPageShown = [this](TXMLLink *, TWinPage *) { Follow(); };
    OnClick = [this](QObject *) { m_link->GotoPage(ItemIndex()); };
    // A list placed by the designer or created by a load shows the pages as
    // soon as the current event has been handled.
    TDelayObject::Create(0, [this] { Fill(); }, this);
}

bool TVxPageList::DoFloat() const { return m_link->DoFloat; }
void TVxPageList::SetDoFloat(bool value) { m_link->DoFloat = value; }

void TVxPageList::Fill()
{
    if (const TVxFrame *frame = m_link->Frame()) {
        SetItems(PageCaptionTexts(*frame));
        SetItemIndex(frame->ActivePageIndex());
    }
}

void TVxPageList::Follow()
{
    if (const TVxFrame *frame = m_link->Frame())
        SetItemIndex(frame->ActivePageIndex());
}

TVxPageListLink::TVxPageListLink(TVxPageList *list) : TXMLLink(list, "TVxPageListLink"), m_list(list) {}

void TVxPageListLink::ReadXml()
{
    TXMLLink::ReadXml();
    ReadElementFont(Node.Find("Font"), m_list);
    m_list->SetItemHeight(TextToInt(Node.Find("ItemHeight").Text(), 16));
    m_list->SetColor(ReadColor(Node.Find("Color"), clWhite));
    m_list->SetSelectedColor(ReadColor(Node.Find("SelectedColor"), clWhite));
    m_list->SetSelectedFontColor(ReadColor(Node.Find("SelectedFontColor"), clBlack));
    m_list->SetSelectedFontStyles(TextToStyles(Node.Find("SelectedFontStyles").Text()));
    m_list->SetIndicator(ElementTextToBool(Node.Find("Indicator").Text(), true));
}

void TVxPageListLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    WriteElementFont(Node.FindOrCreate("Font"), m_list);
    Node.FindOrCreate("ItemHeight").SetText(IntToText(m_list->ItemHeight()));
    WriteColor(Node.FindOrCreate("Color"), m_list->Color());
    WriteColor(Node.FindOrCreate("SelectedColor"), m_list->SelectedColor());
    WriteColor(Node.FindOrCreate("SelectedFontColor"), m_list->SelectedFontColor());
    Node.FindOrCreate("SelectedFontStyles").SetText(StylesToText(m_list->SelectedFontStyles()));
    Node.FindOrCreate("Indicator").SetText(BoolToText(m_list->Indicator()));
}

void TVxPageListLink::PageChanged(TWinPage *page)
{
    TXMLLink::PageChanged(page);
    FloatTo(page);
}

// ---------------------------------------------------------------- tab row

TVxTabRow::TVxTabRow(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    m_align = new TBottomAlign(this);
    m_link = new TVxTabRowLink(this);
    m_link->DoFloat = true;
    m_link->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    m_link->OnPageShown = [this](TXMLLink *, TWinPage *) { Follow(); };
    OnClick = [this](QObject *) { m_link->GotoPage(TabIndex()); };
    TDelayObject::Create(0, [this] { Fill(); }, this);
}

bool TVxTabRow::DoFloat() const { return m_link->DoFloat; }
void TVxTabRow::SetDoFloat(bool value) { m_link->DoFloat = value; }

void TVxTabRow::Fill()
{
    if (const TVxFrame *frame = m_link->Frame()) {
        SetTabs(PageCaptionTexts(*frame));
        Follow();
    }
}

void TVxTabRow::Follow()
{
    const TVxFrame *frame = m_link->Frame();
    if (frame && frame->ActivePageIndex() < Tabs().size())
        SetTabIndex(frame->ActivePageIndex());
}

TVxTabRowLink::TVxTabRowLink(TVxTabRow *row) : TXMLLink(row, "TVxTabRowLink"), m_row(row) {}

void TVxTabRowLink::ReadXml()
{
    TXMLLink::ReadXml();
    ReadElementFont(Node.Find("Font"), m_row);
    m_row->SetBackgroundColor(ReadColor(Node.Find("Color"), clWhite));
    m_row->SetSelectedColor(ReadColor(Node.Find("SelectedColor"), clSilver));
    m_row->SetUnselectedColor(ReadColor(Node.Find("UnSelectedColor"), clWhite));
}

void TVxTabRowLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    WriteElementFont(Node.FindOrCreate("Font"), m_row);
    WriteColor(Node.FindOrCreate("Color"), m_row->BackgroundColor());
    WriteColor(Node.FindOrCreate("SelectedColor"), m_row->SelectedColor());
    WriteColor(Node.FindOrCreate("UnSelectedColor"), m_row->UnselectedColor());
}

void TVxTabRowLink::PageChanged(TWinPage *page)
{
    TXMLLink::PageChanged(page);
    FloatTo(page);
}

// ---------------------------------------------------------------- navigation button

TVxNavButton::TVxNavButton(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetControlColor(this, clSilver);
    resize(75, 25);
    m_link = new TVxNavButtonLink(this);
    m_link->OnPagesChanged = [this](TXMLLink *) { Fill(); };
    connect(this, &QPushButton::clicked, this, [this] { m_link->GotoPage(m_pageIndex); });
}

bool TVxNavButton::DoFloat() const { return m_link->DoFloat; }
void TVxNavButton::SetDoFloat(bool value) { m_link->DoFloat = value; }

void TVxNavButton::Fill()
{
    if (const TVxFrame *frame = m_link->Frame())
        setEnabled(m_pageIndex < frame->PageCount());
}

TVxNavButtonLink::TVxNavButtonLink(TVxNavButton *button) : TXMLLink(button, "TVxNavButtonLink"), m_button(button) {}

void TVxNavButtonLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_button->SetPageIndex(TextToInt(Node.Find("PageIndex").Text(), 0));
    m_button->setText(Node.Find("Caption").Text());
}

void TVxNavButtonLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("PageIndex").SetText(IntToText(m_button->PageIndex()));
    Node.FindOrCreate("Caption").SetText(m_button->text());
}

void TVxNavButtonLink::PageChanged(TWinPage *page)
{
    TXMLLink::PageChanged(page);
    FloatTo(page);
}
