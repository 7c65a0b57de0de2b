#pragma once

#include <QByteArray>
#include <QImage>

#include "controls/graphiccontrol.h"
#include "controls/shownpicture.h"

// A picture loaded from the bytes of a picture file, drawn as large as fits
// while keeping its proportions. The bytes are kept as they came, so that the
// picture is written back exactly as it was read, whatever its format. The
// bytes are decoded when the picture is first needed: a form of many pages
// shows few of its pictures at once.
class TPictureBox : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TPictureBox(QWidget *parent = nullptr);

    // Empty bytes clear the picture; bytes that are no picture leave it empty
    // but are still kept.
    void SetPictureData(const QByteArray &data);
    const QByteArray &PictureData() const { return m_data; }
    const QImage &Picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray m_data;
    mutable QImage m_picture;
    mutable bool m_decoded = true;
    TShownPicture m_shown;
};
