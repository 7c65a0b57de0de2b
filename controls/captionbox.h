#pragma once

#include "controls/graphiccontrol.h"

// Values as form files store them.
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TTextLayout { tlTop = 0, tlCenter = 1, tlBottom = 2 };

// A box filled with Color inside a border of BorderWidth pixels, with its
// caption aligned inside. Without a border only the caption is drawn.
class TCaptionBox : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TCaptionBox(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    TColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor color);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    // Only a top layout wraps words: each of these two setters may change
    // the other property.
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    TColor m_borderColor = clBtnShadow;
    int m_borderWidth = 1;
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    bool m_wordWrap = false;
};
