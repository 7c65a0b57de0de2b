#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QComboBox;
class QLineEdit;
class TBevel;
class TColorEdit;
class TShapeBox;
class TUpDown;
class TVxBevel;
class TVxShape;

// The lines and boxes. Each list's item index is the value of the property
// it edits, so the items are in the order of the values.

class TVxBevelPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxBevelPropEdit(QWidget *parent = nullptr);

    TBevel *SampleBevel;
    // "Box" ... "Spacer".
    QComboBox *ShapeCombo;
    // "Lowered", "Raised".
    QComboBox *StyleCombo;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxBevel> m_bevel;
};

class TVxShapePropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    static constexpr int MinPenWidth = 1;
    static constexpr int MaxPenWidth = 10;

    explicit TVxShapePropEdit(QWidget *parent = nullptr);

    TShapeBox *SampleShape;
    QComboBox *ShapeCombo;
    QComboBox *ShapeStyleCombo;
    QComboBox *PenStyleCombo;
    TColorEdit *ShapeColorEdit;
    TColorEdit *PenColorEdit;
    QLineEdit *PenWidthEdit;
    // Bound to PenWidthEdit, 1 to 10.
    TUpDown *PenWidther;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxShape> m_shape;
};
