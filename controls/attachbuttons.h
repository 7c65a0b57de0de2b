#pragma once

#include <functional>

class QWidget;
class TSmallButton;

// The add, delete and open buttons along the bottom edge of the attachment
// and photo controls, 23 pixels apart.
class TAttachButtons
{
public:
    static constexpr int Spacing = 23;
    // Distance from the bottom of the client area to the buttons' top.
    static constexpr int BottomMargin = 22;

    TAttachButtons(QWidget *control, std::function<void()> add, std::function<void()> remove,
                   std::function<void()> open);

    // Left is the client area's left edge; Top the buttons' top.
    void Place(int left, int top);

    TSmallButton *AddButton() const { return m_add; }
    TSmallButton *DeleteButton() const { return m_delete; }
    TSmallButton *OpenButton() const { return m_open; }

private:
    TSmallButton *m_add;
    TSmallButton *m_delete;
    TSmallButton *m_open;
};
