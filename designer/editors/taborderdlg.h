#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QListWidget;
class QPushButton;
class QToolButton;
class TVxFrame;

// The tab order of the controls on the designed form's active page. The
// target is the frame. Up and Down exchange the selected entry with its
// neighbour; OK numbers the controls in the order of the list. An OK without
// any move closes as Cancel.
class TTabOrderDlg : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TTabOrderDlg(QWidget *parent = nullptr);

    // "Name: ClassName" of each control, holding the control.
    QListWidget *ControlList;
    QToolButton *UpButton;
    QToolButton *DownButton;
    QPushButton *OKButton;

    void SetTarget(QObject *target) override;

    void MoveUp();
    void MoveDown();

protected:
    int Commit(int result) override;

private:
    // Exchanges the selected row with the row Delta away; the selection stays
    // on its row number.
    void Exchange(int delta);

    QPointer<TVxFrame> m_frame;
    bool m_changed = false;
};

// The controls of Page that take the focus by Tab, in tab order: its own
// children only, the design surface's selection frames left out, each as it
// is outside design (the surface takes the focus of the controls it hooks).
QList<QWidget *> TabOrderControls(const QWidget *page);
