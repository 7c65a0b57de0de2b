#pragma once

#include <functional>

#include "base/color.h"

class QString;
class QWidget;
class TColorEdit;
class TVxPropEdit;

// Small pieces the element editors build around their samples.

// A sunken panel round Sample (of a fixed size), so that the sample shows
// apart from the editor's controls. Parent owns both.
QWidget *NewSampleBox(QWidget *sample, QWidget *parent);

// The font of an element and its colour go to the editor's sample and back
// together, as the form keeps them in one "Font" node.
void CopyFont(const QWidget *from, QWidget *to);

// A colour edit of Editor named Name whose chosen colours go to Apply, none
// while Editor is Loading.
TColorEdit *NewSampleColorEdit(TVxPropEdit *editor, const QString &name, std::function<void(TColor)> apply);
