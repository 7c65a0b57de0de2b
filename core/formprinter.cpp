#include "core/formprinter.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>

#include "base/datetimetext.h"
#include "base/dialogs.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/vxframe.h"

QRect PrintingRect(const QPagedPaintDevice &device)
{
    const QPageLayout layout = device.pageLayout();
    const int resolution = device.logicalDpiX();
    return layout.fullRectPixels(resolution).translated(-layout.paintRectPixels(resolution).topLeft());
}

namespace {

// Printers and PDF writers share no base for their resolution and title.
void SetUpDevice(QPagedPaintDevice &device, const QString &title, int resolution)
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setResolution(resolution);
        printer->setDocName(title);
    } else if (auto *writer = dynamic_cast<QPdfWriter *>(&device)) {
        writer->setResolution(resolution);
        writer->setTitle(title);
    }
}

} // namespace

void FitRect(QRect &rect, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const double fx = double(rect.width()) / width;
    const double fy = double(rect.height()) / height;
    if (fx > fy)
        rect.setWidth(int(width * fy));
    else
        rect.setHeight(int(fx * height));
}

void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap)
{
    canvas.drawImage(rect, bitmap);
}

TFormPrinter::TFormPrinter(TVxFrame &frame) : m_frame(frame) { }

// The frame's Print button prints through here: defined with the printer, so
// that the frame's own unit does not need the printer that needs the frame.
void TVxFrame::VxInternalPrintButtonClick()
{
    TFormPrinter(*this).Execute();
}

bool TFormPrinter::Execute()
{
    TPrintDialogRequest request;
    request.allowSelection = true;
    std::optional<TPrintJob> job = Dialogs().PrintDialog(request);
    if (!job)
        return false;
    Print(*job->device, job->selection);
    return true;
}

QString TFormPrinter::DateText()
{
    return DateTimeToDisplayText(QDateTime::currentDateTime());
}

void TFormPrinter::PaintPage(int index, QImage &bitmap, qreal scale) const
{
    // A page is lower than the bitmap by the button strip; nothing of the
    // previous page may show below it.
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    m_frame.Page(index)->render(&painter, QPoint(0, 0), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TFormPrinter::Print(QPagedPaintDevice &device, bool selection)
{
    // An element still being edited gives up its text before it is printed,
    // and the user goes on typing in it afterwards.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && m_frame.isAncestorOf(focused))
        focused->clearFocus();
    else
        focused = nullptr;
    const auto giveFocusBack = qScopeGuard([&focused] {
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    });

    m_frame.SetModified(true);
    m_frame.SetDefaults();

    {
        // A frame that was never shown (the command-line tool) still has its
        // layout pending; rendering it once carries its size down to the pages.
        QImage layout(m_frame.width(), m_frame.height(), QImage::Format_RGB32);
        m_frame.render(&layout);
    }

    if (m_frame.height() < m_frame.width())
        device.setPageOrientation(QPageLayout::Landscape);
    const QString title = m_frame.DisplayTitle();
    SetUpDevice(device, title, Resolution);

    QRect r = PrintingRect(device).adjusted(Margin, Margin, -Margin, -Margin);

    QPainter canvas;
    if (!canvas.begin(&device))
        throw EVxError(QStringLiteral("Cannot start printing \"%1\"").arg(title));
    // Without this the PDF engine stores the pages as JPEG, blurring the text.
    canvas.setRenderHint(QPainter::LosslessImageRendering);
    canvas.setBackground(Qt::white);
    canvas.setBackgroundMode(Qt::TransparentMode);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    canvas.setFont(font);
    canvas.setPen(Qt::black);

    const int headerTop = r.top();
    r.setTop(r.top() + 2 * canvas.fontMetrics().boundingRect(QStringLiteral("gH")).height());
    const QString date = DateText();

    auto writeHeader = [&](const QString &caption, int number, int count) {
        // One pass: a "%1" inside the title or caption stays as it is.
        const QString header = QStringLiteral("%1 : %2 - %3 / %4 - %5")
                                   .arg(title, caption, QString::number(number), QString::number(count), date);
        canvas.drawText(QPoint(r.left(), headerTop + canvas.fontMetrics().ascent()), header);
    };
    QRect sheet = r;
    FitRect(sheet, m_frame.width(), m_frame.height());
    const qreal scale = double(sheet.width()) * PageDotsPerInch / Resolution / std::max(1, m_frame.width());
    QImage bitmap(QSize(m_frame.width(), m_frame.height()) * scale, QImage::Format_RGB32);
    auto printPage = [&](int index) {
        PaintPage(index, bitmap, scale);
        r = sheet;
        StretchBitmap(canvas, r, bitmap);
    };
    auto printInformation = [&](int number, int count) {
        writeHeader(QStringLiteral("Information"), number, count);
        canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        m_frame.Info.Lines().join(QLatin1Char('\n')));
    };

    if (selection) {
        const int shown = m_frame.ActivePageIndex();
        // Without a page to show, the information is what there is to print.
        if (shown < 0) {
            printInformation(1, 1);
            return;
        }
        writeHeader(m_frame.Page(shown)->Caption(), 1, 1);
        printPage(shown);
        return;
    }

    const int count = m_frame.PageCount();
    for (int i = 0; i < count; ++i) {
        writeHeader(m_frame.Page(i)->Caption(), i + 1, count + 1);
        printPage(i);
        device.newPage();
    }
    printInformation(count + 1, count + 1);
}
