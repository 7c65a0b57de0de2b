#include "elements/vxdropdown.h"

#include <QEvent>

#include "core/element.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

namespace {

const TPropertyTable &DropDownProperties()
{
    using E = TVxDropDown;
    static const TPropertyTable properties{
        Bind::ControlColour(),
        Bind::TabOrder(),
        Bind::Font(),
        Bind::StringList<E>("Items", "Item%1", &E::Items, &E::SetItems),
        // An index out of the list's range leaves nothing selected.
        Bind::Integer<E>(
            "ItemIndex", 0, &E::currentIndex,
            [](E &dropDown, int index) {
                if (dropDown.count() > 0)
                    dropDown.setCurrentIndex(index);
            },
            TNodePlace::Reply),
        Bind::Report<E>("Text", TNodePlace::Reply, [](const E &dropDown) { return dropDown.currentText(); }),
    };
    return properties;
}

} // namespace

TVxDropDown::TVxDropDown(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    setEditable(false);
    resize(145, 21);
    // Only the user picks through activated; selections made by code do not count.
    connect(this, &QComboBox::activated, this, [this] { Changed = true; });
    SetLink(new TXMLWLink(this, "TVxDropDownLink", &DropDownProperties()));
    Link()->IsModified = [this] { return Changed; };
    Link()->ForgetModified = [this] { Changed = false; };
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

QStringList TVxDropDown::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TVxDropDown::SetItems(const QStringList &items)
{
    clear();
    addItems(items);
}
