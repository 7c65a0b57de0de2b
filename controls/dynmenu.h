#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

// A pop-up menu whose items from DynStart on are rebuilt from ItemTexts each
// time it opens; the owner reads ClickedIndex in OnClick.
class TDynMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TDynMenu(QWidget *parent = nullptr);

    int DynStart = 0;
    QStringList ItemTexts;
    int CheckedIndex = -1;
    int ClickedIndex = -1;
    std::function<void(QObject *sender)> OnClick;

    // Rebuilds the dynamic items and pops the menu up at the screen point.
    void Popup(int x, int y);
    void RebuildItems();
};
