#pragma once

#include <QPointer>

#include "designer/editors/textpropedit.h"

class QCheckBox;
class QPushButton;
class TColorEdit;
class TFontButtons;
class TGotoPageGroup;
class TPageList;
class TTabrow;
class TVxNavButton;
class TVxPageList;
class TVxTabRow;

// The page list, the tab row and the navigation button. The list and the
// row show pages of their own while edited: the form's pages are not theirs
// to choose.

class TVxPageListPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxPageListPropEdit(QWidget *parent = nullptr);

    // Holds "First page", "Second page" and "Third page"; a click chooses.
    TPageList *SampleList;
    // "Background color".
    TColorEdit *ColorEdit;
    TFontGroup *FontGroup;
    TColorEdit *SelectedColorEdit;
    TColorEdit *SelectedFontColorEdit;
    TFontButtons *SelFontButtons;
    // "Show indicator".
    QCheckBox *IndicatorCheck;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxPageList> m_list;
};

class TVxTabRowPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxTabRowPropEdit(QWidget *parent = nullptr);

    // Tabs "First page", "Second page" and "Third page", the first chosen.
    TTabrow *TabSet;
    TColorEdit *BackgroundColorEdit;
    TFontGroup *FontGroup;
    TColorEdit *UnselectedColorEdit;
    TColorEdit *SelectedColorEdit;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxTabRow> m_row;
};

class TVxNavButtonPropEdit : public TTextPropEdit
{
    Q_OBJECT
public:
    explicit TVxNavButtonPropEdit(QWidget *parent = nullptr);

    QPushButton *SampleButton;
    // The list only, "Go to page".
    TGotoPageGroup *GotoGroup;

    void SetTarget(QObject *target) override;

protected:
    void ShowText(const QString &text) override;
    int Commit(int result) override;

private:
    QPointer<TVxNavButton> m_button;
};
