#pragma once

#include <QByteArray>

#include "controls/attachbuttons.h"
#include "controls/kocontrol.h"

// A file carried inside a form: any file up to MaxSize bytes, optionally only
// of one extension. The whole content is kept in memory; Open hands a copy to
// the program the desktop associates with it.
class TAttachControl : public TKoControl
{
    Q_OBJECT
public:
    static constexpr qint32 DefaultMaxSize = 100000;

    explicit TAttachControl(QWidget *parent = nullptr);

    qint32 MaxSize() const { return m_maxSize; }
    void SetMaxSize(qint32 value);
    // Without the dot; empty offers every file.
    QString Extension() const { return m_extension; }
    void SetExtension(const QString &value) { m_extension = value; }
    // Empty means nothing is attached.
    const QByteArray &FileContent() const { return m_fileContent; }
    void SetFileContent(const QByteArray &content);
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &name);
    // Set by every Add and Delete; the owner clears it.
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }

    // Asks for a file and takes it in. A file larger than MaxSize throws
    // EVxError "The file is too big" and changes nothing.
    void Add();
    void Delete();
    // Writes the content into the work folder and opens it there. The copy is
    // left behind: the program may still be reading it.
    void Open();

    const TAttachButtons &Buttons() const { return m_buttons; }

protected:
    // The border may change the client area without a resize.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PlaceButtons();
    void TakeFocus();

    qint32 m_maxSize = DefaultMaxSize;
    QString m_extension;
    QByteArray m_fileContent;
    QString m_fileName;
    bool m_modified = false;
    TAttachButtons m_buttons;
};
