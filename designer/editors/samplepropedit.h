#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QBoxLayout;
class QWidget;
class TColorEdit;
class TFontGroup;

// The base of the input element editors that preview their element in a
// sample: the sample takes the element's font (and background colour) when
// the target is set, the font group and the colour edit change the sample,
// and OK copies the sample's look back to the element. The subclass puts its
// sample and its own controls into Body; the shared controls and the OK and
// Cancel buttons follow them.
class TSamplePropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    TFontGroup *FontGroup;
    // "Background color"; none in editors whose element has no background.
    TColorEdit *ColorEdit = nullptr;

protected:
    TSamplePropEdit(QWidget *parent, bool withColor);

    QBoxLayout *Body() const { return m_body; }
    // Adds "Background color", "Font" and the buttons below Body's rows.
    void FinishLayout();

    // Sample takes Element's font, font colour and (with a colour edit) its
    // background colour, and the shared controls show them.
    void LoadLook(const QWidget &element, QWidget *sample);
    // Element takes the sample's font, font colour and background colour.
    void StoreLook(QWidget &element) const;

    // The user's changes count: a sample is set and the window is no longer
    // Loading.
    bool Acting() const { return m_sample && !Loading; }

private:
    QBoxLayout *m_body;
    QPointer<QWidget> m_sample;
};

// Every line of Text, the way a memo hands its lines over: a line break at
// the very end starts no further line.
QStringList TextLines(const QString &text);
