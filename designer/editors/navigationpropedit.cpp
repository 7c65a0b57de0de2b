/*
 * Three editors for navigation elements: a page list, a tab row and a navigation button. Each one
 * shows a sample control, filled with three placeholder pages or with the button's text. SetTarget
 * copies the element onto the sample and then sets the controls from the sample. Colour edits and
 * style buttons change the sample as soon as they change, and Commit copies the sample back to the
 * element on OK. The button editor builds on TTextPropEdit, which supplies its sample button. It
 * adds a goto-page group that is used only when the button's link has a frame.
 */
#include "designer/editors/navigationpropedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/widgetcolors.h"
#include "controls/pagelist.h"
#include "controls/stylebuttons.h"
#include "controls/tabrow.h"
#include "core/vxframe.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gotopagegroup.h"
#include "designer/editors/samplecontrols.h"
#include "elements/navigationelements.h"

namespace {

QStringList SamplePages()
{
    // These names exist only for the samples and are never written to an element.
    return { QObject::tr("First page"), QObject::tr("Second page"), QObject::tr("Third page") };
}

} // namespace

// ---------------------------------------------------------------- page list

TVxPageListPropEdit::TVxPageListPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleList(new TPageList),
      ColorEdit(
          NewSampleColorEdit(this, QStringLiteral("ColorEdit"), [this](TColor color) { SampleList->SetColor(color); })),
      FontGroup(new TFontGroup(this, this)),
      SelectedColorEdit(NewSampleColorEdit(this, QStringLiteral("SelectedColorEdit"),
                                           [this](TColor color) { SampleList->SetSelectedColor(color); })),
      SelectedFontColorEdit(NewSampleColorEdit(this, QStringLiteral("SelectedFontColorEdit"),
                                               [this](TColor color) { SampleList->SetSelectedFontColor(color); })),
      SelFontButtons(new TFontButtons(this)),
      IndicatorCheck(new QCheckBox(tr("Show indicator"), this))
{
    setObjectName(QStringLiteral("VxPageListPropEdit"));
    resize(286, 482);
    SampleList->setObjectName(QStringLiteral("SampleList"));
    FontGroup->setObjectName(QStringLiteral("FontGroup"));
    SelFontButtons->setObjectName(QStringLiteral("SelFontButtons"));
    IndicatorCheck->setObjectName(QStringLiteral("IndicatorCheck"));
    SampleList->SetItems(SamplePages());
    // The list is sized to show all three sample pages plus 4 pixels. With an item height of 20 it
    // is 64 pixels high.
    SampleList->setFixedSize(241, 3 * SampleList->ItemHeight() + 4);
    SelFontButtons->setFixedSize(TStyleButtons::DefaultWidth, TStyleButtons::DefaultHeight);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(SampleList, this));
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    // Each field is cast to QWidget* so that all the pairs have one type in the initializer list.
    for (const auto &[label, field] :
         { std::pair{ tr("Background color"), static_cast<QWidget *>(ColorEdit) },
           std::pair{ tr("Selected color"), static_cast<QWidget *>(SelectedColorEdit) },
           std::pair{ tr("Selected font color"), static_cast<QWidget *>(SelectedFontColorEdit) },
           std::pair{ tr("Selected font style"), static_cast<QWidget *>(SelFontButtons) } }) {
        layout->addWidget(new QLabel(label, this));
        layout->addWidget(field);
    }
    layout->addWidget(IndicatorCheck);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    // While Loading is set, changes to the buttons are not passed on to the sample.
    SelFontButtons->OnChange = [this](QObject *) {
        if (!Loading)
            SampleList->SetSelectedFontStyles(SelFontButtons->Style());
    };
    connect(IndicatorCheck, &QCheckBox::toggled, this, [this](bool indicator) {
        if (!Loading)
            SampleList->SetIndicator(indicator);
    });
}

void TVxPageListPropEdit::SetTarget(QObject *target)
{
    m_list = qobject_cast<TVxPageList *>(target);
    if (!m_list)
        return;
    // The selection is copied too, so the sample shows the selected colours on the same item as
    // the element.
    SampleList->SetItemIndex(m_list->ItemIndex());
    SampleList->SetColor(m_list->Color());
    CopyFont(m_list, SampleList);
    SampleList->SetIndicator(m_list->Indicator());
    SampleList->SetSelectedColor(m_list->SelectedColor());
    SampleList->SetSelectedFontColor(m_list->SelectedFontColor());
    SampleList->SetSelectedFontStyles(m_list->SelectedFontStyles());

    // The controls are read back from the sample, so they show exactly what Commit will write.
    ColorEdit->SetSelectedColor(SampleList->Color());
    FontGroup->Load(SampleList);
    SelectedColorEdit->SetSelectedColor(SampleList->SelectedColor());
    SelectedFontColorEdit->SetSelectedColor(SampleList->SelectedFontColor());
    SelFontButtons->SetStyle(SampleList->SelectedFontStyles());
    IndicatorCheck->setChecked(SampleList->Indicator());
}

int TVxPageListPropEdit::Commit(int result)
{
    if (result != Accepted || !m_list)
        return result;
    // Each property copied to the sample in SetTarget is copied back here.
    m_list->SetItemIndex(SampleList->ItemIndex());
    m_list->SetColor(SampleList->Color());
    CopyFont(SampleList, m_list);
    m_list->SetIndicator(SampleList->Indicator());
    m_list->SetSelectedColor(SampleList->SelectedColor());
    m_list->SetSelectedFontColor(SampleList->SelectedFontColor());
    m_list->SetSelectedFontStyles(SampleList->SelectedFontStyles());
    return result;
}

// ---------------------------------------------------------------- tab row

TVxTabRowPropEdit::TVxTabRowPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      TabSet(new TTabrow),
      BackgroundColorEdit(NewSampleColorEdit(this, QStringLiteral("BackgroundColorEdit"),
                                             [this](TColor color) { TabSet->SetBackgroundColor(color); })),
      FontGroup(new TFontGroup(this, this)),
      UnselectedColorEdit(NewSampleColorEdit(this, QStringLiteral("UnselectedColorEdit"),
                                             [this](TColor color) { TabSet->SetUnselectedColor(color); })),
      SelectedColorEdit(NewSampleColorEdit(this, QStringLiteral("SelectedColorEdit"),
                                           [this](TColor color) { TabSet->SetSelectedColor(color); }))
{
    setObjectName(QStringLiteral("VxTabRowPropEdit"));
    resize(286, 390);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    FontGroup->setObjectName(QStringLiteral("FontGroup"));
    TabSet->SetTabs(SamplePages());
    // A selected tab is needed to show the selected colour next to the unselected ones.
    TabSet->SetTabIndex(0);
    TabSet->setFixedSize(233, 21);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(TabSet, this));
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    // All three fields come from NewSampleColorEdit and share one type, so no cast is needed here.
    for (const auto &[label, field] : { std::pair{ tr("Background color"), BackgroundColorEdit },
                                        std::pair{ tr("Unselected color"), UnselectedColorEdit },
                                        std::pair{ tr("Selected color"), SelectedColorEdit } }) {
        layout->addWidget(new QLabel(label, this));
        layout->addWidget(field);
    }
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

void TVxTabRowPropEdit::SetTarget(QObject *target)
{
    m_row = qobject_cast<TVxTabRow *>(target);
    if (!m_row)
        return;
    // The sample is loaded before the controls, as in the page list.
    TabSet->SetBackgroundColor(m_row->BackgroundColor());
    CopyFont(m_row, TabSet);
    TabSet->SetUnselectedColor(m_row->UnselectedColor());
    TabSet->SetSelectedColor(m_row->SelectedColor());

    BackgroundColorEdit->SetSelectedColor(TabSet->BackgroundColor());
    FontGroup->Load(TabSet);
    UnselectedColorEdit->SetSelectedColor(TabSet->UnselectedColor());
    SelectedColorEdit->SetSelectedColor(TabSet->SelectedColor());
}

int TVxTabRowPropEdit::Commit(int result)
{
    if (result != Accepted || !m_row)
        return result;
    m_row->SetBackgroundColor(TabSet->BackgroundColor());
    CopyFont(TabSet, m_row);
    m_row->SetUnselectedColor(TabSet->UnselectedColor());
    m_row->SetSelectedColor(TabSet->SelectedColor());
    return result;
}

// ---------------------------------------------------------------- navigation button

TVxNavButtonPropEdit::TVxNavButtonPropEdit(QWidget *parent)
    : TTextPropEdit(parent, new QPushButton),
      SampleButton(static_cast<QPushButton *>(Sample())),
      GotoGroup(new TGotoPageGroup(this, false, this))
{
    // SampleButton is the QPushButton this class passed to TTextPropEdit, returned by Sample(),
    // which is why the static_cast holds.
    setObjectName(QStringLiteral("VxNavButtonPropEdit"));
    resize(284, 333);
    SampleButton->setObjectName(QStringLiteral("SampleButton"));
    SampleButton->setFixedSize(145, 25);
    // The sample takes no focus and is never the default button, so neither a click nor Enter acts
    // on it.
    SampleButton->setFocusPolicy(Qt::NoFocus);
    SampleButton->setAutoDefault(false);
    GotoGroup->setObjectName(QStringLiteral("GotoGroup"));
    AddRow(tr("Go to page"), GotoGroup);
}

void TVxNavButtonPropEdit::SetTarget(QObject *target)
{
    m_button = qobject_cast<TVxNavButton *>(target);
    if (!m_button)
        return;
    SampleButton->setText(m_button->text());
    LoadText(m_button->text(), m_button);
    if (TVxFrame *frame = m_button->Link()->Frame())
        GotoGroup->Load(*frame, m_button->PageIndex());
}

// The sample's text is what Commit writes to the button, so whatever is shown here last is what OK
// keeps.
void TVxNavButtonPropEdit::ShowText(const QString &text)
{
    SampleButton->setText(text);
}

int TVxNavButtonPropEdit::Commit(int result)
{
    if (result != Accepted || !m_button)
        return result;
    m_button->setText(SampleButton->text());
    CopyFont(SampleButton, m_button);
    // The page index is written only when there is a frame, matching SetTarget, which loads the
    // goto group only then.
    if (m_button->Link()->Frame())
        m_button->SetPageIndex(GotoGroup->PageIndex());
    return result;
}
