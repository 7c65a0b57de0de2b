/*
 * Keeps one file's bytes and name in memory and draws them as a name line and a size line, with
 * add, delete and open buttons along the bottom. The buttons call Add, Delete and Open, which
 * replace the state and set the modified flag; the plain setters leave that flag alone. Button
 * positions follow the client area through resizes and contents-rect changes.
 */
#include "controls/attachcontrol.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>

#include "base/dialogs.h"
#include "base/filemanager.h"
#include "base/widgetcolors.h"
#include "controls/controlfiles.h"

namespace {

constexpr int NameHeight = 16;
constexpr int SizeLeft = 80;
constexpr int SizeTop = 19;

// Only the one extension when there is one, so the user cannot pick another.
QString FileFilter(const QString &extension)
{
    // An empty extension offers every file; "pdf" gives "pdf files (*.pdf)".
    if (extension.isEmpty())
        return QStringLiteral("All files (*)");
    return QStringLiteral("%1 files (*.%1)").arg(extension);
}

} // namespace

TAttachControl::TAttachControl(QWidget *parent)
    : TKoControl(parent),
      m_buttons(
          this, [this] { Add(); }, [this] { Delete(); }, [this] { Open(); })
{
    setFocusPolicy(Qt::StrongFocus);
    resize(201, 41);
}

void TAttachControl::SetMaxSize(qint32 value)
{
    m_maxSize = value;
    update();
}

void TAttachControl::SetFileContent(const QByteArray &content)
{
    m_fileContent = content;
    update();
}

void TAttachControl::SetFileName(const QString &name)
{
    m_fileName = name;
    update();
}

void TAttachControl::TakeFocus()
{
    // Each button action first moves the focus to the control, but only when the control can take
    // it.
    if (focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus();
}

void TAttachControl::Add()
{
    TakeFocus();
    TFileDialogRequest request;
    request.kind = TFileDialogRequest::Open;
    request.filter = FileFilter(m_extension);
    request.initialDir = TFileManager::VirtualDirPath(vdMyDocs);
    const std::optional<QString> chosen = Dialogs().FileDialog(request);
    if (!chosen)
        return;
    // Read before anything changes: a refused file leaves the old one.
    const QByteArray content = ReadFileWithin(*chosen, m_maxSize);
    m_fileContent = content;
    m_fileName = QFileInfo(*chosen).fileName();
    m_modified = true;
    update();
}

void TAttachControl::Delete()
{
    TakeFocus();
    m_fileContent.clear();
    m_fileName.clear();
    m_modified = true;
    update();
}

void TAttachControl::Open()
{
    TakeFocus();
    // Empty content counts as nothing attached, so nothing is written or opened.
    if (m_fileContent.isEmpty())
        return;
    const QString path = WorkFilePath(m_fileName, QStringLiteral("attachment"));
    // A copy that cannot be written is not reported: an older copy of the same
    // name may still open.
    TFileManager::SaveStringToFile(m_fileContent, path);
    TFileManager::ShellOpen(path);
}

bool TAttachControl::event(QEvent *event)
{
    if (event->type() == QEvent::ContentsRectChange)
        PlaceButtons();
    return TKoControl::event(event);
}

void TAttachControl::resizeEvent(QResizeEvent *event)
{
    TKoControl::resizeEvent(event);
    PlaceButtons();
}

void TAttachControl::PlaceButtons()
{
    const QRect client = contentsRect();
    // The row's top sits BottomMargin above the client bottom: a client area starting at 2 and 37
    // high puts it at 2 + 37 - 22 = 17.
    m_buttons.Place(client.left(), client.top() + client.height() - TAttachButtons::BottomMargin);
}

void TAttachControl::paintEvent(QPaintEvent *event)
{
    TKoControl::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ColorToQColor(FontColor(this)));
    const QRect client = contentsRect();
    const QRect nameLine(client.left(), client.top(), client.width(), NameHeight);
    // The name is cut on the right with an ellipsis to fit one line of the client width.
    const QString name =
        painter.fontMetrics().elidedText(m_fileName, Qt::ElideRight, nameLine.width(), Qt::TextSingleLine);
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
    // Sizes are thousands of bytes, rounded down by integer division: 99999 bytes under a 100000
    // limit show as "99 / 100 KB".
    const QString sizeLine = QStringLiteral("%1 / %2 KB").arg(m_fileContent.size() / 1000).arg(m_maxSize / 1000);
    // Placed 80 pixels in, the size line stays right of the three buttons, which end 62 pixels in.
    painter.drawText(client.adjusted(SizeLeft, SizeTop, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     sizeLine);
}
