#include "core/formprinter.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "base/datetimetext.h"
#include "base/dialogs.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/vxframe.h"

QRect PrintingRect(const QPrinter &printer)
{
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    return paper.translated(-printable.topLeft());
}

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

TFormPrinter::TFormPrinter(TVxFrame &frame) : m_frame(frame) {}

bool TFormPrinter::Execute()
{
    QPrinter printer(QPrinter::HighResolution);
    TPrintDialogRequest request;
    request.allowSelection = true;
    if (!Dialogs().PrintDialog(printer, request))
        return false;
    Print(printer, printer.printRange() == QPrinter::Selection);
    return true;
}

QString TFormPrinter::DateText()
{
    return DateTimeToDisplayText(QDateTime::currentDateTime());
}

void TFormPrinter::PaintPage(int index, QImage &bitmap) const
{
    // A page is lower than the bitmap by the button strip; nothing of the
    // previous page may show below it.
    bitmap.fill(Qt::white);
    m_frame.Page(index)->render(&bitmap, QPoint(0, 0), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TFormPrinter::Print(QPrinter &printer, bool selection)
{
    // An element still being edited gives up its text before it is printed.
    if (QWidget *focused = QApplication::focusWidget(); focused && m_frame.isAncestorOf(focused))
        focused->clearFocus();

    m_frame.SetModified(true);
    m_frame.SetDefaults();

    QImage bitmap(m_frame.width(), m_frame.height(), QImage::Format_RGB32);
    // A frame that was never shown (the command-line tool) still has its
    // layout pending; rendering it once carries its size down to the pages.
    m_frame.render(&bitmap);

    if (m_frame.height() < m_frame.width())
        printer.setPageOrientation(QPageLayout::Landscape);
    printer.setResolution(Resolution);
    const QString title = m_frame.DisplayTitle();
    printer.setDocName(title);

    QRect r = PrintingRect(printer).adjusted(Margin, Margin, -Margin, -Margin);

    QPainter canvas;
    if (!canvas.begin(&printer))
        throw EVxError(QStringLiteral("Cannot start printing \"%1\"").arg(title));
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
        const QString header = QStringLiteral("%1 : %2 - %3 / %4 - %5").arg(title, caption).arg(number).arg(count).arg(date);
        canvas.drawText(QPoint(r.left(), headerTop + canvas.fontMetrics().ascent()), header);
    };
    auto printPage = [&](int index) {
        PaintPage(index, bitmap);
        FitRect(r, bitmap.width(), bitmap.height());
        StretchBitmap(canvas, r, bitmap);
    };
    auto printInformation = [&](int number, int count) {
        writeHeader(QStringLiteral("Information"), number, count);
        canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_frame.Info.Lines().join(QLatin1Char('\n')));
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
        printer.newPage();
    }
    printInformation(count + 1, count + 1);
}
