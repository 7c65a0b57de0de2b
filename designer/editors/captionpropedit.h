#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class TAlignButtons;
class TCaptionBox;
class TColorEdit;
class TFontGroup;
class TGotoPageGroup;
class TLayoutButtons;
class TMemoField;
class TUpDown;
class TVxCaption;

// The caption: its text, font, fill and border, alignment, layout, word wrap
// and the page it leads to. Word wrap and a centred or bottom layout exclude
// each other, as they do on the caption itself: ticking "Wordwrap" sets the
// layout to top, another layout clears "Wordwrap". Enter starts a new line of
// the text only while word wrap is on.
class TVxCaptionPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    static constexpr int MaxBorderSize = 8;

    explicit TVxCaptionPropEdit(QWidget *parent = nullptr);

    TCaptionBox *SampleCaption;
    TMemoField *TextEdit;
    TFontGroup *FontGroup;
    TColorEdit *ColorEdit;
    TColorEdit *BColorEdit;
    QLineEdit *BorderSizeEdit;
    // Bound to BorderSizeEdit, 0 to 8.
    TUpDown *BorderSizer;
    TAlignButtons *AlignButtons;
    TLayoutButtons *LayoutButtons;
    QCheckBox *WordWrapCheck;
    // No border and black text, or a border of 1 and black text.
    QToolButton *TransButton;
    QToolButton *UnTransButton;
    TGotoPageGroup *GotoGroup;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    void SetBorderAndBlackText(int borderSize);

    QPointer<TVxCaption> m_caption;
};
