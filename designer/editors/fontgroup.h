#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class TColorEdit;
class TFontButtons;
class TUpDown;
class TVxPropEdit;

// The font controls of the editors that edit a font: the installed font
// families, bold, italic and underline, the size from 8 to 72 and the colour.
// They work on the editor's sample: Load fills them from it, and every change
// the user makes goes to the sample at once (none while the editor is
// Loading). The editor copies the sample's font to its target on OK.
class TFontGroup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MinSize = 8;
    static constexpr int MaxSize = 72;

    TFontGroup(TVxPropEdit *editor, QWidget *parent);

    // Names of the installed font families, filled on creation.
    QComboBox *FontCombo;
    TFontButtons *FontButtons;
    QLineEdit *FontSizeEdit;
    // Bound to FontSizeEdit.
    TUpDown *FontSizer;
    TColorEdit *FontColorEdit;

    QWidget *Sample() const { return m_sample; }
    // Fills the controls from Sample's font and font colour. A font that is
    // not installed selects no family, and the sample keeps its name.
    void Load(QWidget *sample);

private:
    bool Acting() const;
    void ChangeSample(const std::function<void(QFont &)> &change);

    TVxPropEdit *m_editor;
    QPointer<QWidget> m_sample;
};
