#include "controls/dynmenu.h"

TDynMenu::TDynMenu(QWidget *parent) : QMenu(parent)
{
    // A right click on the owner's button opens the menu through Qt's own
    // pop-up, so the items must be current then too.
    connect(this, &QMenu::aboutToShow, this, &TDynMenu::RebuildItems);
}

void TDynMenu::RebuildItems()
{
    const QList<QAction *> items = actions();
    for (int index = items.size() - 1; index >= qMax(0, DynStart); --index) {
        removeAction(items[index]);
        delete items[index];
    }
    for (int i = 0; i < ItemTexts.size(); ++i) {
        QAction *item = addAction(ItemTexts[i]);
        item->setCheckable(i == CheckedIndex);
        item->setChecked(i == CheckedIndex);
        connect(item, &QAction::triggered, this, [this, item] {
            ClickedIndex = actions().indexOf(item) - DynStart;
            if (OnClick)
                OnClick(this);
        });
    }
}

void TDynMenu::Popup(int x, int y)
{
    popup(QPoint(x, y));
}
