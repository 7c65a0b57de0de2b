/*
 * Editors for bevels and shapes that work on a private sample instead of the element. SetTarget
 * copies the element's properties into the sample and then sets each list and colour edit from the
 * sample. The lists, colour edits and width buttons change only the sample while the editor is not
 * Loading. On OK, Commit copies every sample property to the element, so Cancel leaves the element
 * as it was. Each list's index converts straight to the enum it edits.
 */
#include "designer/editors/shapepropedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/bevel.h"
#include "controls/shapebox.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/samplecontrols.h"
#include "designer/editors/updown.h"
#include "elements/displayelements.h"

namespace {

// Items keep their given order, so item i stands for enum value i.
QComboBox *NewItemList(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

// Runs Change with the list's new index, unless Editor is still loading or
// the list was emptied.
template<class Change>
void OnIndexChange(TVxPropEdit *editor, QComboBox *combo, Change change)
{
    // Editor is the connection's context, so the connection ends when the editor is destroyed.
    QObject::connect(combo, &QComboBox::currentIndexChanged, editor, [editor, change](int index) {
        if (!editor->Loading && index >= 0)
            change(index);
    });
}

} // namespace

// ---------------------------------------------------------------- bevel

TVxBevelPropEdit::TVxBevelPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleBevel(new TBevel),
      ShapeCombo(NewItemList(QStringLiteral("ShapeCombo"),
                             { QStringLiteral("Box"), QStringLiteral("Frame"), QStringLiteral("TopLine"),
                               QStringLiteral("BottomLine"), QStringLiteral("LeftLine"), QStringLiteral("RightLine"),
                               QStringLiteral("Spacer") },
                             this)),
      StyleCombo(
          NewItemList(QStringLiteral("StyleCombo"), { QStringLiteral("Lowered"), QStringLiteral("Raised") }, this))
{
    setObjectName(QStringLiteral("VxBevelPropEdit"));
    resize(221, 280);
    SampleBevel->setObjectName(QStringLiteral("SampleBevel"));
    SampleBevel->setFixedSize(177, 57);

    auto *fields = new QFormLayout;
    // WrapAllRows puts each label on its own line above its list.
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    fields->addRow(tr("Shape"), ShapeCombo);
    fields->addRow(tr("Style"), StyleCombo);
    auto *layout = new QVBoxLayout(this);
    // NewSampleBox gives the parentless sample its owner.
    layout->addWidget(NewSampleBox(SampleBevel, this));
    layout->addLayout(fields);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    // Index 2 of ShapeCombo, "TopLine", becomes TBevelShape(2); the element sees none of this
    // until Commit.
    OnIndexChange(this, ShapeCombo, [this](int index) { SampleBevel->SetShape(TBevelShape(index)); });
    OnIndexChange(this, StyleCombo, [this](int index) { SampleBevel->SetStyle(TBevelStyle(index)); });
}

void TVxBevelPropEdit::SetTarget(QObject *target)
{
    m_bevel = qobject_cast<TVxBevel *>(target);
    if (!m_bevel)
        return;
    // The sample is set first and the lists then read it, so any index-change handler the lists
    // raise writes back the value the sample already holds.
    SampleBevel->SetShape(m_bevel->Shape());
    SampleBevel->SetStyle(m_bevel->Style());
    ShapeCombo->setCurrentIndex(SampleBevel->Shape());
    StyleCombo->setCurrentIndex(SampleBevel->Style());
}

int TVxBevelPropEdit::Commit(int result)
{
    // On Cancel, or when the target was not a bevel or has since been deleted, the element is left
    // alone.
    if (result != Accepted || !m_bevel)
        return result;
    m_bevel->SetShape(SampleBevel->Shape());
    m_bevel->SetStyle(SampleBevel->Style());
    return result;
}

// ---------------------------------------------------------------- shape

TVxShapePropEdit::TVxShapePropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleShape(new TShapeBox),
      // The trailing space of the second item is as the author has always seen it.
      ShapeCombo(NewItemList(QStringLiteral("ShapeCombo"),
                             { QStringLiteral("VerticalLine"), QStringLiteral("HorizontalLine "),
                               QStringLiteral("Rectangle"), QStringLiteral("RoundRect"), QStringLiteral("Ellipse") },
                             this)),
      ShapeStyleCombo(
          NewItemList(QStringLiteral("ShapeStyleCombo"),
                      { QStringLiteral("Solid"), QStringLiteral("Clear"), QStringLiteral("Horizontal"),
                        QStringLiteral("Vertical"), QStringLiteral("F.Diagonal"), QStringLiteral("B.Diagonal"),
                        QStringLiteral("Cross"), QStringLiteral("Diagonal Cross") },
                      this)),
      PenStyleCombo(NewItemList(QStringLiteral("PenStyleCombo"),
                                { QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                                  QStringLiteral("DashDot"), QStringLiteral("DashDotDot"), QStringLiteral("Clear"),
                                  QStringLiteral("InsideFrame") },
                                this)),
      ShapeColorEdit(NewSampleColorEdit(this, QStringLiteral("ShapeColorEdit"),
                                        [this](TColor color) { SampleShape->SetShapeColor(color); })),
      PenColorEdit(NewSampleColorEdit(this, QStringLiteral("PenColorEdit"),
                                      [this](TColor color) { SampleShape->SetPenColor(color); })),
      PenWidthEdit(new QLineEdit(this)),
      PenWidther(new TUpDown(MinPenWidth, MaxPenWidth, this))
{
    setObjectName(QStringLiteral("VxShapePropEdit"));
    resize(354, 378);
    SampleShape->setObjectName(QStringLiteral("SampleShape"));
    SampleShape->setFixedSize(313, 121);
    PenWidthEdit->setObjectName(QStringLiteral("PenWidthEdit"));
    PenWidther->setObjectName(QStringLiteral("PenWidther"));
    PenWidthEdit->setFixedWidth(32);
    PenWidther->setFixedSize(17, 22);
    // The buttons were made with the range MinPenWidth to MaxPenWidth, 1 to 10, and are paired
    // here with the 32-pixel edit beside them.
    PenWidther->SetAssociate(PenWidthEdit);

    auto *penWidth = new QHBoxLayout;
    // Zero spacing keeps the edit and its buttons together as one width field.
    penWidth->setSpacing(0);
    penWidth->addWidget(PenWidthEdit);
    penWidth->addWidget(PenWidther);
    penWidth->addStretch();
    auto *fields = new QFormLayout;
    fields->addRow(tr("Shape"), ShapeCombo);
    fields->addRow(tr("Shape style"), ShapeStyleCombo);
    fields->addRow(tr("Shape color"), ShapeColorEdit);
    fields->addRow(tr("Frame style"), PenStyleCombo);
    fields->addRow(tr("Frame color"), PenColorEdit);
    fields->addRow(tr("Frame width"), penWidth);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(SampleShape, this));
    layout->addLayout(fields);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    // ShapeStyleCombo's eight items map to TBrushStyle 0 to 7, and PenStyleCombo's seven map to
    // TPenStyle 0 to 6, by position alone.
    OnIndexChange(this, ShapeCombo, [this](int index) { SampleShape->SetShape(TShapeBoxType(index)); });
    OnIndexChange(this, ShapeStyleCombo, [this](int index) { SampleShape->SetShapeStyle(TBrushStyle(index)); });
    OnIndexChange(this, PenStyleCombo, [this](int index) { SampleShape->SetPenStyle(TPenStyle(index)); });
    // Clicks and OnAssociateExit both apply the buttons' Position to the sample in the same way,
    // and neither does so while Loading.
    const auto applyPenWidth = [this](QObject *) {
        if (!Loading)
            SampleShape->SetPenWidth(PenWidther->Position());
    };
    PenWidther->OnClick = applyPenWidth;
    PenWidther->OnAssociateExit = applyPenWidth;
}

void TVxShapePropEdit::SetTarget(QObject *target)
{
    m_shape = qobject_cast<TVxShape *>(target);
    if (!m_shape)
        return;
    // All six properties go to the sample before any control is set, so the controls show the
    // sample's values and a handler fired while setting them repeats those values.
    SampleShape->SetShape(m_shape->Shape());
    SampleShape->SetShapeStyle(m_shape->ShapeStyle());
    SampleShape->SetShapeColor(m_shape->ShapeColor());
    SampleShape->SetPenStyle(m_shape->PenStyle());
    SampleShape->SetPenColor(m_shape->PenColor());
    SampleShape->SetPenWidth(m_shape->PenWidth());
    ShapeCombo->setCurrentIndex(SampleShape->Shape());
    ShapeStyleCombo->setCurrentIndex(SampleShape->ShapeStyle());
    PenStyleCombo->setCurrentIndex(SampleShape->PenStyle());
    ShapeColorEdit->SetSelectedColor(SampleShape->ShapeColor());
    PenColorEdit->SetSelectedColor(SampleShape->PenColor());
    // The width is shown through the buttons' Position, not through the edit's text.
    PenWidther->SetPosition(SampleShape->PenWidth());
}

int TVxShapePropEdit::Commit(int result)
{
    // As with the bevel, only an accepted dialog with a live target changes the shape.
    if (result != Accepted || !m_shape)
        return result;
    // All six properties are written, whether they were changed or not.
    m_shape->SetShape(SampleShape->Shape());
    m_shape->SetShapeStyle(SampleShape->ShapeStyle());
    m_shape->SetShapeColor(SampleShape->ShapeColor());
    m_shape->SetPenStyle(SampleShape->PenStyle());
    m_shape->SetPenColor(SampleShape->PenColor());
    m_shape->SetPenWidth(SampleShape->PenWidth());
    return result;
}
