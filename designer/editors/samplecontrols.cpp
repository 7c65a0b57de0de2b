/*
 * Helpers for element editors: a sunken panel to show a sample in, a copy of font and font colour
 * between widgets, and a colour edit that sends picked colours to a callback unless the editor is
 * loading.
 */
#include "designer/editors/samplecontrols.h"

#include <QFrame>
#include <QHBoxLayout>

#include "base/widgetcolors.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/vxpropedit.h"

QWidget *NewSampleBox(QWidget *sample, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("SampleBox"));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    // Reparenting hands the sample to the box, so the box owns it from here on.
    sample->setParent(box);
    layout->addWidget(sample, 0, Qt::AlignCenter);
    return box;
}

void CopyFont(const QWidget *from, QWidget *to)
{
    to->setFont(from->font());
    // clBlack is passed to FontColor along with the source widget, so the target always receives
    // some font colour.
    SetFontColor(to, FontColor(from, clBlack));
}

TColorEdit *NewSampleColorEdit(TVxPropEdit *editor, const QString &name, std::function<void(TColor)> apply)
{
    auto *edit = new TColorEdit(editor);
    edit->setObjectName(name);
    // A wider palette would only stretch its cells.
    edit->setFixedWidth(TColorEdit::InitialWidth);
    edit->OnClick = [editor, edit, apply = std::move(apply)](QObject *) {
        // Loading is read at each click, not when the edit is built.
        if (!editor->Loading)
            apply(edit->SelectedColor());
    };
    return edit;
}
