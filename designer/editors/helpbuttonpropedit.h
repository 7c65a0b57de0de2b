#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class TColorEdit;
class TFontGroup;
class TMemoField;
class TVxHelpButton;

// The note of the help button, written straight into the sample memo, in
// the font and on the background the pop-up shows it with.
class TVxHelpButtonPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxHelpButtonPropEdit(QWidget *parent = nullptr);

    TMemoField *SampleMemo;
    // "Background color".
    TColorEdit *ColorEdit;
    TFontGroup *FontGroup;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TVxHelpButton> m_button;
    QString m_shownText;
};
