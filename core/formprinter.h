#pragma once

#include <QRect>

class QImage;
class QPagedPaintDevice;
class QPainter;
class TVxFrame;

// The whole sheet in the coordinates of the device's painter, whose origin
// lies at the corner of the printable area.
QRect PrintingRect(const QPagedPaintDevice &device);
// Shrinks Rect to the proportions of Width x Height, keeping its top-left
// corner; nothing for an empty size.
void FitRect(QRect &rect, int width, int height);
// Stretches Bitmap onto Canvas into Rect.
void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap);

// Prints a form as it looks on screen: each page painted into a bitmap at
// the sheet's print resolution and drawn onto a sheet under a one-line header,
// then a sheet with the form's information.
class TFormPrinter
{
public:
    // Layout units are those of a 600 dpi printer, whatever the device.
    static constexpr int Resolution = 600;
    static constexpr int Margin = 300;
    // Pages are painted for the sheet at this many dots per inch: as sharp as
    // the screen on paper, at a bitmap size a page can afford (A4: 35 MB).
    static constexpr int PageDotsPerInch = 300;

    explicit TFormPrinter(TVxFrame &frame);

    // The frame's Print button: the print dialog, then Print. False when the
    // dialog was cancelled.
    bool Execute();
    // Prints on Device (a printer as the dialog set it up, or a PDF writer):
    // every page and the information sheet, or with Selection only the page
    // shown. Printing counts as a change of the form. Throws EVxError when
    // the device cannot start.
    void Print(QPagedPaintDevice &device, bool selection);
    // Paints page Index with the elements on it into Bitmap at its corner,
    // scaled by Scale (a bitmap Scale times the frame's size holds it all).
    void PaintPage(int index, QImage &bitmap, qreal scale = 1.0) const;
    // The header's date: now, as the user reads dates.
    static QString DateText();

private:
    TVxFrame &m_frame;
};
