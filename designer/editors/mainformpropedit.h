#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QGroupBox;
class QLineEdit;
class TColorEdit;
class TUpDown;
class TVxFrame;
class TWinPage;

// The size of the designed form and the caption, name and colour of its
// active page. The target is the designed form window; its frame is the one
// inside it. Without pages only the size is edited.
class TMainFormPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    static constexpr int MinFormSize = 150;
    static constexpr int MaxFormSize = 1200;

    explicit TMainFormPropEdit(QWidget *parent = nullptr);

    QGroupBox *SizeGroup;
    QLineEdit *FormWidthEdit;
    TUpDown *FormWidther;
    QLineEdit *FormHeightEdit;
    TUpDown *FormHeighter;
    QLineEdit *PageTitleEdit;
    // Letters and digits only.
    QLineEdit *PageNameEdit;
    TColorEdit *PageColorEdit;

    void SetTarget(QObject *target) override;

protected:
    // The size and caption go in first; a name the form refuses then stops
    // the rest with its error and keeps the window open.
    int Commit(int result) override;

private:
    // The height of the window above the frame's pages: the frame's top
    // panel and the design surface's focus line.
    static int ChromeHeight();

    QPointer<QWidget> m_window;
    QPointer<TVxFrame> m_frame;
    QPointer<TWinPage> m_page;
    // Part of an OK went in before a refusal: the form has changed however
    // the window closes.
    bool m_partlyWritten = false;
};

// Names Page as the designed form's components are named: an identifier,
// unique without regard to case among the pages of Frame and the components
// Frame owns. Throws EVxError otherwise, and the name stays.
void SetPageName(TVxFrame &frame, TWinPage &page, const QString &name);
