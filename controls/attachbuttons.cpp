/*
 * Builds the three 16-pixel attachment buttons as children of the given widget; each click runs
 * the callback handed in for it, and Place sets them in one row.
 */
#include "controls/attachbuttons.h"

#include "controls/controlbitmaps.h"
#include "controls/smallbutton.h"

namespace {

TSmallButton *MakeButton(QWidget *control, const char *bitmap, std::function<void()> action)
{
    auto *button = new TSmallButton(control);
    button->resize(16, 16);
    button->SetBitmap(ControlBitmap(QString::fromLatin1(bitmap)));
    // OnClick's sender argument is ignored, and the callback is moved into the lambda.
    button->OnClick = [action = std::move(action)](QObject *) { action(); };
    return button;
}

} // namespace

TAttachButtons::TAttachButtons(QWidget *control, std::function<void()> add, std::function<void()> remove,
                               std::function<void()> open)
    : m_add(MakeButton(control, "ATTACHADD", std::move(add))),
      m_delete(MakeButton(control, "ATTACHDELETE", std::move(remove))),
      m_open(MakeButton(control, "ATTACHOPEN", std::move(open)))
{
}

void TAttachButtons::Place(int left, int top)
{
    m_add->move(left, top);
    // With Spacing 23, the buttons start at left, left + 23 and left + 46, leaving 7 pixels
    // between them.
    m_delete->move(left + Spacing, top);
    m_open->move(left + 2 * Spacing, top);
}
