/*
 * Edits a help button's note, background colour and font on a sample memo that shows them as the
 * pop-up would. SetTarget loads the button into SampleMemo first, then sets the colour edit and
 * font group from it. Changes in the colour edit recolour the memo at once, and Commit reads the
 * font, colour and text back from the memo on OK.
 */
#include "designer/editors/helpbuttonpropedit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/widgetcolors.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/memofield.h"
#include "designer/editors/samplecontrols.h"
#include "elements/vxhelpbutton.h"

TVxHelpButtonPropEdit::TVxHelpButtonPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleMemo(new TMemoField(this)),
      ColorEdit(NewSampleColorEdit(this, QStringLiteral("ColorEdit"),
                                   [this](TColor color) { SetControlColor(SampleMemo, color); })),
      FontGroup(new TFontGroup(this, this))
{
    setObjectName(QStringLiteral("VxHelpButtonPropEdit"));
    resize(276, 297);
    SampleMemo->setObjectName(QStringLiteral("SampleMemo"));
    FontGroup->setObjectName(QStringLiteral("FontGroup"));
    // The memo has a fixed size.
    SampleMemo->setFixedSize(241, 81);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Help text"), this));
    layout->addWidget(SampleMemo);
    layout->addWidget(new QLabel(tr("Background color"), this));
    layout->addWidget(ColorEdit);
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxHelpButtonPropEdit::SetTarget(QObject *target)
{
    m_button = qobject_cast<TVxHelpButton *>(target);
    if (!m_button)
        return;
    // SetLines turns the button's CR LF breaks into the memo's plain line breaks.
    SampleMemo->SetLines(m_button->Text());
    // The text is kept as shown after that conversion, so Commit can compare it with the memo's
    // later text and tell whether the author changed anything.
    m_shownText = SampleMemo->toPlainText();
    CopyFont(m_button, SampleMemo);
    SetControlColor(SampleMemo, m_button->Color());
    ColorEdit->SetSelectedColor(m_button->Color());
    // The font group is loaded after CopyFont, so it shows the button's font and not the memo's
    // default one.
    FontGroup->Load(SampleMemo);
}

int TVxHelpButtonPropEdit::Commit(int result)
{
    if (result != Accepted || !m_button)
        return result;
    CopyFont(SampleMemo, m_button);
    m_button->SetColor(ControlColor(SampleMemo, m_button->Color()));
    // Untouched, the note keeps its line breaks exactly as the form has them.
    if (SampleMemo->toPlainText() != m_shownText)
        m_button->SetText(SampleMemo->Lines());
    return result;
}
