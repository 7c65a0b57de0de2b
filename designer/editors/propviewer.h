#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QCheckBox;
class TValueList;
class TVxFrame;

// The designed form's descriptive information: eleven named texts in a list
// of names and values, and whether the end user may save and print it. The
// target is the frame. An OK that changed nothing closes as Cancel; one that
// did writes everything back, fills the form's defaults and marks it
// modified.
class TPropViewer : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TPropViewer(QWidget *parent = nullptr);

    // The names of the rows, in order.
    static const QStringList &RowNames();

    TValueList *List;
    QCheckBox *AllowSaveCheck;
    QCheckBox *AllowPrintCheck;

    void SetTarget(QObject *target) override;

protected:
    // Refuses while the post method is empty.
    bool CanClose(int result) override;
    int Commit(int result) override;

private:
    QPointer<TVxFrame> m_frame;
    bool m_changed = false;
};
