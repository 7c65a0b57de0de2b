#pragma once

#include <QPointer>

#include "designer/editors/samplepropedit.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TVxDropDown;
class TVxEdit;
class TVxMemo;

// The single-line field: the sample is typed into directly. OK writes the
// font, the background colour and the sample's text.
class TVxEditPropEdit : public TSamplePropEdit
{
    Q_OBJECT
public:
    explicit TVxEditPropEdit(QWidget *parent = nullptr);

    QLineEdit *SampleEdit;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxEdit> m_target;
};

// The multi-line field: the sample is typed into directly. OK writes the
// font, the background colour and the sample's text.
class TVxMemoPropEdit : public TSamplePropEdit
{
    Q_OBJECT
public:
    explicit TVxMemoPropEdit(QWidget *parent = nullptr);

    QPlainTextEdit *SampleMemo;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxMemo> m_target;
};

// The drop-down list: its items are the lines of LinesEdit, one item a line;
// the item chosen in the sample is the one the form starts with. Editing the
// lines gives the sample the new items with none chosen. OK writes the font,
// the background colour, the items and the chosen item (-1 for none).
class TVxDropDownPropEdit : public TSamplePropEdit
{
    Q_OBJECT
public:
    explicit TVxDropDownPropEdit(QWidget *parent = nullptr);

    QComboBox *SampleCombo;
    QPlainTextEdit *LinesEdit;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    void LinesChanged();

    QPointer<TVxDropDown> m_target;
};
