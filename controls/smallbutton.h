#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "base/color.h"

class QMenu;

// A small bitmap button drawn on its parent's surface. OnPaint lets the owner
// draw over the bitmap (the frame's page button writes its page numbers).
class TSmallButton : public QWidget
{
    Q_OBJECT
public:
    explicit TSmallButton(QWidget *parent = nullptr);

    const QPixmap &Bitmap() const { return m_bitmap; }
    void SetBitmap(const QPixmap &bitmap);
    // With ParentColor the button takes its parent's background colour.
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    std::function<void(QObject *sender)> OnClick;
    std::function<void(TSmallButton *sender, QPainter &canvas)> OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Click();
    QColor BackgroundColor() const;

    QPixmap m_bitmap;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    QMenu *m_popupMenu = nullptr;
};
