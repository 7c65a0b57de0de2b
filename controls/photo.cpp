/*
 * Shows one JPEG photo above its add, delete and open buttons, with its file name on the line
 * below the picture. The add button goes through a file dialog to LoadFromFile, which reads the
 * file within the size limit and hands the bytes to SetPicture. SetPicture decodes the bytes and
 * keeps both them and the decoded image; Open writes those same bytes out to a work file. Layout
 * starts from PictureArea: the buttons are placed under it on each resize or change of the
 * contents rectangle, and painting fits the picture into it and draws the name below.
 */
#include "controls/photo.h"

#include <QDir>
#include <QFile>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "base/dialogs.h"
#include "base/imagedata.h"
#include "base/filemanager.h"
#include "base/vxerror.h"
#include "base/widgetcolors.h"
#include "controls/controlfiles.h"
#include "controls/smallbutton.h"

namespace {

// Offset of the file name from the client area's left edge, used whenever the name fits from
// there.
constexpr int NameLeft = 80;
// Room kept free between the name and the open button or the border.
constexpr int NameMargin = 3;

} // namespace

TPhoto::TPhoto(QWidget *parent)
    : TKoControl(parent),
      m_buttons(
          this, [this] { Add(); }, [this] { Delete(); }, [this] { Open(); })
{
    // Strong focus lets TakeFocus move the focus here when one of the buttons is used.
    setFocusPolicy(Qt::StrongFocus);
    resize(200, 200);
}

void TPhoto::SetFileName(const QString &name)
{
    m_fileName = name;
    update();
}

void TPhoto::SetPicture(const QByteArray &data)
{
    // Decoded before any member changes, so bytes that are no JPEG throw while the current picture
    // and its bytes stay as they were.
    const QImage picture = DecodeImage(data, "JPEG");
    if (picture.isNull())
        throw EVxError(QStringLiteral("The picture is not a JPEG image"));
    m_pictureData = data;
    m_picture = picture;
    update();
}

void TPhoto::LoadFromFile(const QString &path)
{
    // The name is set only after SetPicture accepts the bytes, so a load that throws keeps the old
    // name too.
    const QByteArray data = ReadFileWithin(path, m_maxSize);
    SetPicture(data);
    SetFileName(QFileInfo(path).fileName());
}

void TPhoto::LoadFromStream(QIODevice &stream)
{
    // The file name is left as it is; only the picture and its bytes change.
    SetPicture(stream.readAll());
}

void TPhoto::SaveToStream(QIODevice &stream) const
{
    if (HasPicture())
        stream.write(m_pictureData);
}

void TPhoto::SaveToFile(const QString &path) const
{
    if (!HasPicture())
        return;
    QFile file(path);
    // A short write counts as a failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_pictureData) != m_pictureData.size())
        throw EVxError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void TPhoto::TakeFocus()
{
    if (focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus();
}

void TPhoto::Add()
{
    TakeFocus();
    TFileDialogRequest request;
    request.kind = TFileDialogRequest::Open;
    request.filter = QStringLiteral("All Photos (*.jpg)");
    request.initialDir = TFileManager::VirtualDirPath(vdMyDocs);
    const std::optional<QString> chosen = Dialogs().FileDialog(request);
    // A cancelled dialog changes nothing; if loading throws, the error leaves before Modified is
    // set.
    if (!chosen)
        return;
    LoadFromFile(*chosen);
    m_modified = true;
}

void TPhoto::Delete()
{
    TakeFocus();
    // Modified is set only when there was a picture to remove; the name is cleared either way.
    if (HasPicture()) {
        m_picture = QImage();
        m_pictureData.clear();
        m_modified = true;
    }
    m_fileName.clear();
    update();
}

void TPhoto::Open()
{
    TakeFocus();
    if (!HasPicture())
        return;
    const QString path = WorkFilePath(m_fileName, QStringLiteral("photo.jpg"));
    // The kept file bytes are written, not a new encoding of the decoded image.
    SaveToFile(path);
    TFileManager::ShellOpen(path);
}

QRect TPhoto::PictureArea() const
{
    const QRect client = contentsRect();
    // A strip of BottomMargin pixels under the picture is kept for the buttons.
    return client.adjusted(0, 0, 0, -TAttachButtons::BottomMargin);
}

void TPhoto::PlaceButtons()
{
    const QRect area = PictureArea();
    // The buttons' top-left corner is the first row below the picture area.
    m_buttons.Place(area.left(), area.top() + area.height());
}

QRect TPhoto::PictureRect() const
{
    QRect area = PictureArea();
    const int w = m_picture.width();
    const int h = m_picture.height();
    // Until a picture is loaded the whole area is returned.
    if (w <= 0 || h <= 0)
        return area;
    // Example: an area of 200x180 and a picture of 400x300 give sx 0.5 and sy 0.6; sx is smaller,
    // so the height becomes int(300 * 0.5) = 150 and the rectangle is 200x150.
    const double sx = double(area.width()) / w;
    const double sy = double(area.height()) / h;
    // Fitted from the top-left corner, truncated as the picture is scaled.
    if (sx > sy)
        area.setWidth(int(w * sy));
    else
        area.setHeight(int(h * sx));
    return area;
}

bool TPhoto::event(QEvent *event)
{
    if (event->type() == QEvent::ContentsRectChange)
        PlaceButtons();
    return TKoControl::event(event);
}

void TPhoto::resizeEvent(QResizeEvent *event)
{
    TKoControl::resizeEvent(event);
    PlaceButtons();
}

void TPhoto::paintEvent(QPaintEvent *event)
{
    TKoControl::paintEvent(event);
    QPainter painter(this);
    const QRect pictureRect = PictureRect();
    // A control too small to give a valid rectangle skips the picture but still draws the name.
    if (HasPicture() && pictureRect.isValid())
        m_shown.Draw(painter, pictureRect, m_picture);
    painter.setFont(font());
    painter.setPen(ColorToQColor(FontColor(this)));
    // Fractional widths: a rounded one can shorten a name that fits.
    const QFontMetricsF metrics(painter.font());
    // The name line starts on the first row below the drawn picture, so it moves up when the
    // picture is fitted by its width.
    const QRect line = NameLine(metrics, pictureRect.top() + pictureRect.height());
    // ElideMiddle only shortens a name wider than the line NameLine chose.
    const QString name = metrics.elidedText(m_fileName, Qt::ElideMiddle, line.width());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
}

// The name starts at column 80 when it fits there. A longer one moves left,
// at most up to the buttons, rather than losing its end at the border; only
// a name too long even then is shortened, in its middle, so that its
// extension stays readable.
QRect TPhoto::NameLine(const QFontMetricsF &metrics, int top) const
{
    const QRect client = contentsRect();
    const int right = client.right() + 1 - NameMargin;
    // Example: an open button ending at column 50 and a client area from 0 to 199 give nearest 54
    // and right 197.
    const int nearest = m_buttons.OpenButton()->geometry().right() + 1 + NameMargin;
    const int nameWidth = int(std::ceil(metrics.horizontalAdvance(m_fileName)));
    // With those edges a name 100 wide starts at 80, one 130 wide moves left to 67, and one 160
    // wide stops at 54 and is elided to 143.
    const int left = qMax(nearest, qMin(client.left() + NameLeft, right - nameWidth));
    // Both sizes are floored at zero, so a narrow or short control gives an empty rectangle rather
    // than a negative one.
    return QRect(left, top, qMax(0, right - left), qMax(0, height() - top));
}
