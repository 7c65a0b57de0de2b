#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QPushButton;
class TFileDialog;
class TGotoPageGroup;
class TPictureBox;
class TVxImage;

// The picture and the page it leads to. "Load" reads a picture file into the
// sample; the file's bytes are kept as they are, so the form carries the
// picture exactly as the file held it.
class TVxImagePropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxImagePropEdit(QWidget *parent = nullptr);

    TPictureBox *SampleImage;
    QPushButton *LoadButton;
    TFileDialog *FileDialog;
    TGotoPageGroup *GotoGroup;

    void SetTarget(QObject *target) override;
    // Asks for a picture file and shows it on the sample. A file that cannot
    // be read or holds no picture is refused and the sample keeps its picture.
    void LoadPicture();

protected:
    int Commit(int result) override;

private:
    QPointer<TVxImage> m_image;
};
