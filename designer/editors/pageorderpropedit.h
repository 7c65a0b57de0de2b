#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QListWidget;
class QToolButton;
class TVxFrame;

// The order of the designed form's pages. The target is the frame. OK puts
// the pages into the order of the list and shows the page selected there.
class TPageOrderPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TPageOrderPropEdit(QWidget *parent = nullptr);

    // The page captions, each item holding its page.
    QListWidget *PageList;
    QToolButton *MoveUpButton;
    QToolButton *MoveDnButton;

    void SetTarget(QObject *target) override;

    // Moves the selected page one row up (down) and keeps it selected.
    void MoveUp();
    void MoveDown();

protected:
    int Commit(int result) override;

private:
    void MoveSelected(int delta);

    QPointer<TVxFrame> m_frame;
};
