/*
 * Lays out the font controls on a grid, with the family list across the top row and the style,
 * size and colour controls below it. Each control's handler goes through ChangeSample or sets the
 * colour directly. Both act only after Load has given a sample and while the editor is not
 * Loading, and the change reaches the sample at once.
 */
#include "designer/editors/fontgroup.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>

#include "base/fontstyles.h"
#include "base/widgetcolors.h"
#include "controls/stylebuttons.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/updown.h"
#include "designer/editors/vxpropedit.h"

TFontGroup::TFontGroup(TVxPropEdit *editor, QWidget *parent)
    : QWidget(parent),
      FontCombo(new QComboBox(this)),
      FontButtons(new TFontButtons(this)),
      FontSizeEdit(new QLineEdit(this)),
      FontSizer(new TUpDown(MinSize, MaxSize, this)),
      FontColorEdit(new TColorEdit(this)),
      m_editor(editor)
{
    FontCombo->setObjectName(QStringLiteral("FontCombo"));
    FontButtons->setObjectName(QStringLiteral("FontButtons"));
    FontSizeEdit->setObjectName(QStringLiteral("FontSizeEdit"));
    FontSizer->setObjectName(QStringLiteral("FontSizer"));
    FontColorEdit->setObjectName(QStringLiteral("FontColorEdit"));

    FontCombo->addItems(QFontDatabase::families());
    // addItems makes the first family current, so the selection is cleared here to leave nothing
    // selected until Load picks the sample's family.
    FontCombo->setCurrentIndex(-1);
    FontSizeEdit->setFixedWidth(32);
    FontSizer->setFixedSize(17, 22);
    FontSizer->SetAssociate(FontSizeEdit);
    FontButtons->setFixedSize(TStyleButtons::DefaultWidth, TStyleButtons::DefaultHeight);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->addWidget(FontCombo, 0, 0, 1, 4);
    layout->addWidget(FontButtons, 1, 0);
    layout->addWidget(FontSizeEdit, 1, 1);
    layout->addWidget(FontSizer, 1, 2);
    layout->addWidget(FontColorEdit, 1, 3);
    layout->setColumnStretch(3, 1);

    connect(FontCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1, from a cleared list or from Load not finding the family, leaves the
        // sample's family unchanged.
        if (index >= 0)
            ChangeSample([this](QFont &font) { font.setFamily(FontCombo->currentText()); });
    });
    FontButtons->OnChange = [this](QObject *) {
        ChangeSample([this](QFont &font) { SetFontStyles(font, FontButtons->Style()); });
    };
    FontColorEdit->OnClick = [this](QObject *) {
        if (Acting())
            SetFontColor(m_sample, FontColorEdit->SelectedColor());
    };
    // One handler serves both the arrows and leaving the associated edit, so a typed size also
    // reaches the sample.
    const auto applySize = [this](QObject *) {
        ChangeSample([this](QFont &font) { font.setPointSize(FontSizer->Position()); });
    };
    FontSizer->OnClick = applySize;
    FontSizer->OnAssociateExit = applySize;
}

void TFontGroup::Load(QWidget *sample)
{
    m_sample = sample;
    const QFont font = sample->font();
    FontCombo->setCurrentIndex(FontCombo->findText(font.family(), Qt::MatchFixedString));
    FontButtons->SetStyle(FontStyles(font));
    FontColorEdit->SetSelectedColor(FontColor(sample));
    FontSizer->SetPosition(font.pointSize());
}

bool TFontGroup::Acting() const
{
    // m_sample is a QPointer, so a freed sample reads as null and stops all changes.
    return m_sample && !m_editor->Loading;
}

void TFontGroup::ChangeSample(const std::function<void(QFont &)> &change)
{
    if (!Acting())
        return;
    // setFont replaces the whole font, so the change is made on a copy of the current one and then
    // written back.
    QFont font = m_sample->font();
    change(font);
    m_sample->setFont(font);
}
