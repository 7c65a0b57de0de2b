#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class TVxFrame;
class TVxPropEdit;

// The page an element leads to when clicked: a list of the designed form's
// page captions in page order and, in the caption and image editors, the
// check box "Link to a page". The chosen index (-1: no link) is kept here
// while the window is open; the editor writes PageIndex() to its target on OK.
class TGotoPageGroup : public QWidget
{
    Q_OBJECT
public:
    // WithCheck: whether the check box is shown (the navigation button's
    // editor has the list only).
    TGotoPageGroup(TVxPropEdit *editor, bool withCheck, QWidget *parent);

    QComboBox *GotoCombo;
    QCheckBox *GotoCheck;

    // Lists Frame's page captions and shows PageIndex (-1: no link).
    void Load(const TVxFrame &frame, int pageIndex);
    int PageIndex() const { return m_pageIndex; }

private:
    TVxPropEdit *m_editor;
    int m_pageIndex = -1;
};
