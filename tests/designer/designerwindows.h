#pragma once

#include <QString>

namespace Designer {
class TDesignForm;
class TMainForm;
} // namespace Designer
class TPropertyEdit;
class TVxFrame;

// The designer's two windows as the program makes them: the designed form
// window and the palette, started on File (or a new form), shown, with the
// designed window active and the property editors registered. Closing
// skips the save question.
struct DesignerWindows
{
    void Open(const QString &file = QString());
    void Close();

    Designer::TMainForm *main = nullptr;
    Designer::TDesignForm *palette = nullptr;
    TPropertyEdit *list = nullptr;
    TVxFrame *frame = nullptr;
};
