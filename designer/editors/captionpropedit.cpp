/*
 * Edits a caption element through a live sample. SetTarget copies the element into SampleCaption
 * and then fills every control from the sample. Each control's handler changes only the sample.
 * Commit copies the sample back to the element once the dialog is accepted. The handlers do
 * nothing while Loading is set, and the layout and word-wrap handlers call into each other through
 * the check box to keep word wrap, the layout and the memo's Enter in step.
 */
#include "designer/editors/captionpropedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/widgetcolors.h"
#include "controls/captionbox.h"
#include "controls/stylebuttons.h"
#include "core/vxframe.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gotopagegroup.h"
#include "designer/editors/memofield.h"
#include "designer/editors/samplecontrols.h"
#include "designer/editors/updown.h"
#include "elements/displayelements.h"

namespace {

// A filled box, with a border of BorderWidth or none, under a black "T".
QIcon TransparencyGlyph(int borderWidth)
{
    // A 16 by 16 pixmap: a grey square from 1 to 14 on both axes, an outline over its edge when
    // BorderWidth is above 0, and a "T" made of an 8-pixel bar on rows 4 and 5 with a 2-pixel stem
    // under it.
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.fillRect(1, 1, 14, 14, QColor(192, 192, 192));
    if (borderWidth > 0) {
        painter.setPen(QPen(Qt::darkGray, borderWidth));
        painter.drawRect(1, 1, 13, 13);
    }
    painter.fillRect(4, 4, 8, 2, Qt::black);
    painter.fillRect(7, 6, 2, 6, Qt::black);
    return QIcon(glyph);
}

QToolButton *NewSpeedButton(const QString &name, const QIcon &glyph, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyph);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Like a speed button it leaves the focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The lambdas given to the two colour edits set the sample's fill and border colour without
// checking Loading. Every other control reaches the sample through the handlers connected at the
// end of this constructor.
TVxCaptionPropEdit::TVxCaptionPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleCaption(new TCaptionBox),
      TextEdit(new TMemoField(this)),
      FontGroup(new TFontGroup(this, this)),
      ColorEdit(NewSampleColorEdit(this, QStringLiteral("ColorEdit"),
                                   [this](TColor color) { SampleCaption->SetColor(color); })),
      BColorEdit(NewSampleColorEdit(this, QStringLiteral("BColorEdit"),
                                    [this](TColor color) { SampleCaption->SetBorderColor(color); })),
      BorderSizeEdit(new QLineEdit(this)),
      BorderSizer(new TUpDown(0, MaxBorderSize, this)),
      AlignButtons(new TAlignButtons(this)),
      LayoutButtons(new TLayoutButtons(this)),
      WordWrapCheck(new QCheckBox(tr("Wordwrap"), this)),
      TransButton(
          NewSpeedButton(QStringLiteral("TransButton"), TransparencyGlyph(0), tr("No border, black text"), this)),
      UnTransButton(
          NewSpeedButton(QStringLiteral("UnTransButton"), TransparencyGlyph(1), tr("A border of 1, black text"), this)),
      GotoGroup(new TGotoPageGroup(this, true, this))
{
    setObjectName(QStringLiteral("VxCaptionPropEdit"));
    resize(276, 532);
    SampleCaption->setObjectName(QStringLiteral("SampleCaption"));
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    FontGroup->setObjectName(QStringLiteral("FontGroup"));
    BorderSizeEdit->setObjectName(QStringLiteral("BorderSizeEdit"));
    BorderSizer->setObjectName(QStringLiteral("BorderSizer"));
    AlignButtons->setObjectName(QStringLiteral("AlignButtons"));
    LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
    WordWrapCheck->setObjectName(QStringLiteral("WordWrapCheck"));
    GotoGroup->setObjectName(QStringLiteral("GotoGroup"));

    SampleCaption->setFixedSize(241, 41);
    TextEdit->setFixedSize(241, 89);
    // Enter starts off unwanted. SetTarget and the word-wrap handler switch it along with the
    // caption's word wrap.
    TextEdit->SetWantReturns(false);
    BorderSizeEdit->setFixedWidth(32);
    BorderSizer->setFixedSize(17, 22);
    BorderSizer->SetAssociate(BorderSizeEdit);
    AlignButtons->setFixedSize(TStyleButtons::DefaultWidth, TStyleButtons::DefaultHeight);
    LayoutButtons->setFixedSize(TStyleButtons::DefaultWidth, TStyleButtons::DefaultHeight);

    auto *border = new QHBoxLayout;
    border->setSpacing(0);
    border->addWidget(BorderSizeEdit);
    border->addWidget(BorderSizer);
    border->addStretch();
    auto *transparency = new QHBoxLayout;
    transparency->addWidget(TransButton);
    transparency->addWidget(UnTransButton);
    transparency->addStretch();

    // Labels go in column 0 and controls in column 1, which alone stretches. The word-wrap check
    // box sits unlabelled in row 5, under the layout buttons.
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Color"), this), 0, 0);
    grid->addWidget(ColorEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Border color"), this), 1, 0);
    grid->addWidget(BColorEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Border size"), this), 2, 0);
    grid->addLayout(border, 2, 1);
    grid->addWidget(new QLabel(tr("Alignment"), this), 3, 0);
    grid->addWidget(AlignButtons, 3, 1);
    grid->addWidget(new QLabel(tr("Layout"), this), 4, 0);
    grid->addWidget(LayoutButtons, 4, 1);
    grid->addWidget(WordWrapCheck, 5, 1);
    grid->addWidget(new QLabel(tr("Transparency"), this), 6, 0);
    grid->addLayout(transparency, 6, 1);
    grid->setColumnStretch(1, 1);

    // From top to bottom: the sample, the text, the font, the property grid and the page group.
    // The stretch keeps the dialog buttons at the bottom.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(SampleCaption, this));
    layout->addWidget(new QLabel(tr("Text"), this));
    layout->addWidget(TextEdit);
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    layout->addLayout(grid);
    layout->addWidget(GotoGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    // Every edit of the memo replaces the sample's caption with the memo's lines.
    connect(TextEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!Loading)
            SampleCaption->SetCaption(TextEdit->Lines());
    });
    // The arrows' click and leaving the size field share this handler, so a typed size reaches the
    // sample only when the field is left.
    const auto applyBorderSize = [this](QObject *) {
        if (!Loading)
            SampleCaption->SetBorderWidth(BorderSizer->Position());
    };
    BorderSizer->OnClick = applyBorderSize;
    BorderSizer->OnAssociateExit = applyBorderSize;
    AlignButtons->OnChange = [this](QObject *) {
        if (!Loading)
            SampleCaption->SetAlignment(AlignButtons->Alignment());
    };
    LayoutButtons->OnChange = [this](QObject *) {
        if (Loading)
            return;
        // Any layout but top unticks the check box if it was ticked. Its toggled handler then
        // turns off the sample's word wrap and the memo's Enter, before the new layout is set.
        if (LayoutButtons->Layout() != tlTop)
            WordWrapCheck->setChecked(false);
        SampleCaption->SetLayout(LayoutButtons->Layout());
    };
    connect(WordWrapCheck, &QCheckBox::toggled, this, [this](bool wordWrap) {
        if (Loading)
            return;
        // Ticking forces a top layout. Unticking leaves the layout as it is. Either way the memo
        // takes Enter only while word wrap is on.
        if (wordWrap)
            LayoutButtons->SetLayout(tlTop);
        SampleCaption->SetWordWrap(wordWrap);
        TextEdit->SetWantReturns(wordWrap);
    });
    // Both buttons go through SetBorderAndBlackText, with a border of 0 or 1.
    connect(TransButton, &QToolButton::clicked, this, [this] { SetBorderAndBlackText(0); });
    connect(UnTransButton, &QToolButton::clicked, this, [this] { SetBorderAndBlackText(1); });
}

void TVxCaptionPropEdit::SetTarget(QObject *target)
{
    // A target of another type leaves m_caption null and the editor as it was, and Commit then
    // writes nothing.
    m_caption = qobject_cast<TVxCaption *>(target);
    if (!m_caption)
        return;
    // The sample is filled first and every control is then read from it, so controls and sample
    // start from the same values.
    CopyFont(m_caption, SampleCaption);
    SampleCaption->SetCaption(m_caption->Caption());
    SampleCaption->SetColor(m_caption->Color());
    SampleCaption->SetBorderColor(m_caption->BorderColor());
    SampleCaption->SetBorderWidth(m_caption->BorderWidth());
    SampleCaption->SetAlignment(m_caption->Alignment());
    SampleCaption->SetLayout(m_caption->Layout());
    SampleCaption->SetWordWrap(m_caption->WordWrap());

    TextEdit->SetLines(SampleCaption->Caption());
    FontGroup->Load(SampleCaption);
    ColorEdit->SetSelectedColor(SampleCaption->Color());
    BColorEdit->SetSelectedColor(SampleCaption->BorderColor());
    AlignButtons->SetAlignment(SampleCaption->Alignment());
    LayoutButtons->SetLayout(SampleCaption->Layout());
    BorderSizer->SetPosition(SampleCaption->BorderWidth());
    WordWrapCheck->setChecked(SampleCaption->WordWrap());
    // Enter in the memo is set straight from the loaded word wrap, as the word-wrap handler sets
    // it when ticked.
    TextEdit->SetWantReturns(SampleCaption->WordWrap());
    // The page group is loaded only when the caption's link has a frame, and Commit writes the
    // page index under the same condition.
    if (TVxFrame *frame = m_caption->Link()->Frame())
        GotoGroup->Load(*frame, m_caption->PageIndex());
}

void TVxCaptionPropEdit::SetBorderAndBlackText(int borderSize)
{
    if (Loading)
        return;
    // The up-down and the font group's colour are set along with the sample, so the controls show
    // what the sample now holds.
    BorderSizer->SetPosition(borderSize);
    FontGroup->FontColorEdit->SetSelectedColor(clBlack);
    SampleCaption->SetBorderWidth(borderSize);
    SetFontColor(SampleCaption, clBlack);
}

int TVxCaptionPropEdit::Commit(int result)
{
    // Nothing is written unless the dialog was accepted and the caption still exists. The QPointer
    // turns null once the caption is destroyed. The result passes through unchanged either way.
    if (result != Accepted || !m_caption)
        return result;
    // Word wrap first: the layout that follows may still clear it.
    m_caption->SetWordWrap(SampleCaption->WordWrap());
    // Every value below is read from the sample, not from the controls.
    CopyFont(SampleCaption, m_caption);
    m_caption->SetCaption(SampleCaption->Caption());
    m_caption->SetColor(SampleCaption->Color());
    m_caption->SetBorderColor(SampleCaption->BorderColor());
    m_caption->SetBorderWidth(SampleCaption->BorderWidth());
    m_caption->SetAlignment(SampleCaption->Alignment());
    m_caption->SetLayout(SampleCaption->Layout());
    // Without a frame the element's page index is left as it was.
    if (m_caption->Link()->Frame())
        m_caption->SetPageIndex(GotoGroup->PageIndex());
    return result;
}
