#pragma once

#include <QPixmap>

#include "controls/graphiccontrol.h"

// A caption drawn on its parent's surface: transparent, left and top aligned,
// line breaks start new lines. The font colour is kept with SetFontColor
// (base/widgetcolors.h). While it has the focus a dotted frame goes round the
// caption (round the whole control when there is no caption).
class TJText : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TJText(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);

protected:
    // The x position at which the caption starts.
    int TextIndent() const { return m_textIndent; }
    void SetTextIndent(int indent);

    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    int m_textIndent = 0;
};

// A check box drawn as a caption beside a 13 x 13 box. It is a tab stop of
// its page; Space toggles it like a click.
class TJCheckBox : public TJText
{
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
public:
    explicit TJCheckBox(QWidget *parent = nullptr);

    bool Checked() const { return m_checked; }
    // Raises no event.
    void SetChecked(bool value);

    void Click() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checked = false;
    QPixmap m_checkedBitmap;
    QPixmap m_uncheckedBitmap;
};

// A radio button. The radio boxes among one parent's direct children that
// share a GroupID form a group: checking one unchecks the others. Each is a
// tab stop; Space checks it like a click, and the arrow keys click the
// previous (Up, Left) or next (Down, Right) box of the group in tab order,
// round from the last to the first, and give it the focus.
class TJRadioBox : public TJText
{
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(int GroupID READ GroupID WRITE SetGroupID)
public:
    explicit TJRadioBox(QWidget *parent = nullptr);

    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    int GroupID() const { return m_groupID; }
    // A new group leaves this box unchecked.
    void SetGroupID(int value);

    void Click() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ClearChecked();
    // The box of this group Step places away in tab order, wrapping round.
    TJRadioBox *GroupNeighbour(int step) const;

    bool m_checked = false;
    int m_groupID = 0;
    QPixmap m_checkedBitmap;
    QPixmap m_uncheckedBitmap;
};

// A caption that opens its URL with the desktop's program for it when clicked.
class TJURL : public TJText
{
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
public:
    explicit TJURL(QWidget *parent = nullptr);

    QString URL() const { return m_url; }
    void SetURL(const QString &url) { m_url = url; }

    // %NAME% parts of the URL are expanded from the environment on opening.
    void Click() override;

private:
    QString m_url;
};
