/*
 * Shared base for editors that preview an element's look in a sample widget. The constructor puts
 * the subclass's Body layout first, and FinishLayout appends the shared controls below it.
 * LoadLook copies the element into the sample and the controls, which then change the sample, and
 * StoreLook copies the sample back.
 */
#include "designer/editors/samplepropedit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/widgetcolors.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"

TSamplePropEdit::TSamplePropEdit(QWidget *parent, bool withColor)
    : TVxPropEdit(parent), FontGroup(new TFontGroup(this, this)), m_body(new QVBoxLayout)
{
    FontGroup->setObjectName(QStringLiteral("FontGroup"));
    if (withColor) {
        ColorEdit = new TColorEdit(this);
        ColorEdit->setObjectName(QStringLiteral("ColorEdit"));
        ColorEdit->OnClick = [this](QObject *) {
            // Before LoadLook there is no sample to colour.
            if (Acting())
                SetControlColor(m_sample, ColorEdit->SelectedColor());
        };
    }
    auto *layout = new QVBoxLayout(this);
    // Body is added first, so every row a subclass puts there sits above what FinishLayout adds.
    layout->addLayout(m_body);
}

void TSamplePropEdit::FinishLayout()
{
    // The cast relies on the QVBoxLayout that the constructor made.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    if (ColorEdit) {
        layout->addWidget(new QLabel(tr("Background color"), this));
        layout->addWidget(ColorEdit);
    }
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TSamplePropEdit::LoadLook(const QWidget &element, QWidget *sample)
{
    m_sample = sample;
    sample->setFont(element.font());
    if (ColorEdit) {
        SetFontAndControlColors(sample, FontColor(&element, clBlack), ControlColor(&element, clWhite));
        // The edit reads the sample after its colours are set, so it shows what the sample now
        // has.
        ColorEdit->SetSelectedColor(ControlColor(sample));
    } else {
        SetFontColor(sample, FontColor(&element, clBlack));
    }
    FontGroup->Load(sample);
}

void TSamplePropEdit::StoreLook(QWidget &element) const
{
    // Nothing is stored when no sample was loaded or the sample has been deleted.
    if (!m_sample)
        return;
    element.setFont(m_sample->font());
    if (ColorEdit)
        SetFontAndControlColors(&element, FontColor(m_sample), ControlColor(m_sample));
    else
        SetFontColor(&element, FontColor(m_sample));
}

QStringList TextLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // For "a\nb\n", split gives "a", "b" and ""; dropping the empty last entry leaves two lines,
    // and an empty text gives none.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
