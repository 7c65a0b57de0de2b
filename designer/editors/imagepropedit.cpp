/*
 * Edits a picture element: the picture shown on a sample and, when the element belongs to a frame,
 * the page it leads to. SetTarget puts the element's picture bytes on SampleImage and loads the
 * goto group from the frame. LoadPicture replaces the sample's bytes with those of a chosen file.
 * Commit writes the sample's bytes, and the page index when there is a frame, back on OK.
 */
#include "designer/editors/imagepropedit.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/filedialogs.h"
#include "controls/picturebox.h"
#include "core/vxframe.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/gotopagegroup.h"
#include "designer/editors/samplecontrols.h"
#include "elements/displayelements.h"

TVxImagePropEdit::TVxImagePropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SampleImage(new TPictureBox),
      LoadButton(new QPushButton(tr("Load"), this)),
      FileDialog(new TFileDialog(this)),
      GotoGroup(new TGotoPageGroup(this, true, this))
{
    setObjectName(QStringLiteral("VxImagePropEdit"));
    resize(408, 387);
    SampleImage->setObjectName(QStringLiteral("SampleImage"));
    SampleImage->setFixedSize(400, 241);
    LoadButton->setObjectName(QStringLiteral("LoadButton"));
    // With autoDefault off, the button does not become the dialog's default button when it has
    // focus, so Enter goes to the OK button.
    LoadButton->setAutoDefault(false);
    FileDialog->setObjectName(QStringLiteral("FileDialog"));
    FileDialog->DefaultExt = QStringLiteral("jpg");
    FileDialog->Filter = QStringLiteral("Image files|*.jpg;*.gif;*.png;*.bmp|");
    GotoGroup->setObjectName(QStringLiteral("GotoGroup"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(SampleImage, this));
    layout->addWidget(LoadButton, 0, Qt::AlignLeft);
    layout->addWidget(GotoGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    connect(LoadButton, &QPushButton::clicked, this, &TVxImagePropEdit::LoadPicture);
}

void TVxImagePropEdit::SetTarget(QObject *target)
{
    m_image = qobject_cast<TVxImage *>(target);
    if (!m_image)
        return;
    SampleImage->SetPictureData(m_image->PictureData());
    // Without a frame the goto group is not loaded, and Commit leaves the element's page index as
    // it is.
    if (TVxFrame *frame = m_image->Link()->Frame())
        GotoGroup->Load(*frame, m_image->PageIndex());
}

void TVxImagePropEdit::LoadPicture()
{
    // Nothing happens while the editor is loading, or when the author cancels the file dialog.
    if (Loading || !FileDialog->ExecuteOpen())
        return;
    const QString path = FileDialog->FileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse(tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    const QByteArray data = file.readAll();
    // Decoding serves only as a test. Bytes that QImage cannot decode are refused, and the bytes
    // that pass are stored as read, not as the decoded image.
    if (QImage::fromData(data).isNull()) {
        Refuse(tr("\"%1\" holds no picture that can be shown").arg(QDir::toNativeSeparators(path)));
        return;
    }
    SampleImage->SetPictureData(data);
}

int TVxImagePropEdit::Commit(int result)
{
    if (result != Accepted || !m_image)
        return result;
    m_image->SetPictureData(SampleImage->PictureData());
    if (m_image->Link()->Frame())
        m_image->SetPageIndex(GotoGroup->PageIndex());
    return result;
}
