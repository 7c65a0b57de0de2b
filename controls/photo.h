#pragma once

#include <QByteArray>
#include <QImage>

#include "controls/attachbuttons.h"
#include "controls/kocontrol.h"
#include "controls/shownpicture.h"

class QFontMetricsF;
class QIODevice;

// One JPEG photo carried inside a form and shown above the add, delete and
// open buttons. The picture file's bytes are kept as they came, so a form
// gives back exactly the photo that was put in.
class TPhoto : public TKoControl
{
    Q_OBJECT
public:
    static constexpr qint32 DefaultMaxSize = 1000000;

    explicit TPhoto(QWidget *parent = nullptr);

    qint32 MaxSize() const { return m_maxSize; }
    void SetMaxSize(qint32 value) { m_maxSize = value; }
    // The picture file's name as chosen, without its folder.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &name);
    // Set when a picture is accepted or deleted; the owner clears it.
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }

    bool HasPicture() const { return !m_picture.isNull(); }
    const QImage &Picture() const { return m_picture; }
    // Where the picture is drawn: above the buttons, fitted to the picture's
    // proportions from the top-left corner.
    QRect PictureRect() const;

    // Throws EVxError "The file is too big" for a file larger than MaxSize,
    // and when the file is no JPEG picture; either way nothing changes.
    void LoadFromFile(const QString &path);
    // Reads a JPEG picture from the stream's position to its end and puts it
    // in place of the current one.
    void LoadFromStream(QIODevice &stream);
    // Writes the picture's bytes; nothing when there is no picture.
    void SaveToStream(QIODevice &stream) const;
    // Throws EVxError when the file cannot be written.
    void SaveToFile(const QString &path) const;

    // Asks for a JPEG file and loads it.
    void Add();
    void Delete();
    // Writes the picture into the work folder and opens it there.
    void Open();

    const TAttachButtons &Buttons() const { return m_buttons; }

protected:
    // The border may change the client area without a resize.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void SetPicture(const QByteArray &data);
    // The picture rectangle before it is fitted to the picture; the buttons
    // sit below it.
    QRect PictureArea() const;
    void PlaceButtons();
    // Where the file name is drawn, below the picture from Top on.
    QRect NameLine(const QFontMetricsF &metrics, int top) const;
    void TakeFocus();

    qint32 m_maxSize = DefaultMaxSize;
    QString m_fileName;
    bool m_modified = false;
    QByteArray m_pictureData;
    QImage m_picture;
    TShownPicture m_shown;
    TAttachButtons m_buttons;
};
