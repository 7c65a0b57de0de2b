#include "elements/vxdropdown.h"

#include <QEvent>

#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TVxDropDown::TVxDropDown(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    setEditable(false);
    resize(145, 21);
    // Only the user picks through activated; selections made by code do not count.
    connect(this, &QComboBox::activated, this, [this] { Changed = true; });
    m_link = new TVxDropDownLink(this);
}

void TVxDropDown::changeEvent(QEvent *event)
{
    // Qt builds the whole pop-up list only to hand it the new font. A form
    // sets the font of thousands of drop-downs whose lists nobody has opened
    // yet; such a list takes the font from its drop-down when it is built.
    if (event->type() == QEvent::FontChange) {
        bool listBuilt = false;
        for (const QObject *child : children())
            if (const auto *widget = qobject_cast<const QWidget *>(child); widget && widget->isWindow())
                listBuilt = true;
        if (!listBuilt) {
            QWidget::changeEvent(event);
            updateGeometry();
            return;
        }
    }
    QComboBox::changeEvent(event);
}

TVxDropDownLink::TVxDropDownLink(TVxDropDown *dropDown) : TXMLWLink(dropDown, "TVxDropDownLink"), m_dropDown(dropDown)
{
}

void TVxDropDownLink::ReadXml()
{
    TXMLWLink::ReadXml();
    ReadBoxNodes(Node, m_dropDown);
    m_dropDown->clear();
    for (const TXmlNode &item : Node.Find("Items").Children())
        m_dropDown->addItem(item.Text());
    // An index out of the list's range leaves nothing selected.
    if (m_dropDown->count() > 0)
        m_dropDown->setCurrentIndex(TextToInt(ReplyNode.Find("ItemIndex").Text(), 0));
}

void TVxDropDownLink::WriteXml()
{
    TXMLWLink::WriteXml();
    if (WriteFlags & ffLayout) {
        WriteBoxNodes(Node, m_dropDown);
        TXmlNode items = Node.FindOrCreate("Items");
        for (int i = 0; i < m_dropDown->count(); ++i)
            items.FindOrCreate(QStringLiteral("Item%1").arg(i)).SetText(m_dropDown->itemText(i));
    }
    if (WriteFlags & ffValues) {
        ReplyNode.FindOrCreate("ItemIndex").SetText(IntToText(m_dropDown->currentIndex()));
        ReplyNode.FindOrCreate("Text").SetText(m_dropDown->currentText());
    }
}

bool TVxDropDownLink::Modified() const
{
    return m_dropDown->Changed;
}

void TVxDropDownLink::ClearModified()
{
    m_dropDown->Changed = false;
}

void TVxDropDownLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
