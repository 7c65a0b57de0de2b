#pragma once

#include <QRect>

class QImage;
class QPainter;
class QPrinter;
class TVxFrame;

// The whole sheet in the coordinates of the printer's painter, whose origin
// lies at the corner of the printable area.
QRect PrintingRect(const QPrinter &printer);
// Shrinks Rect to the proportions of Width x Height, keeping its top-left
// corner; nothing for an empty size.
void FitRect(QRect &rect, int width, int height);
// Stretches Bitmap onto Canvas into Rect.
void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap);

// Prints a form as it looks on screen: each page painted into a bitmap as
// large as the frame and stretched onto a sheet under a one-line header, then
// a sheet with the form's information.
class TFormPrinter
{
public:
    // Layout units are those of a 600 dpi printer, whatever the device.
    static constexpr int Resolution = 600;
    static constexpr int Margin = 300;

    explicit TFormPrinter(TVxFrame &frame);

    // The frame's Print button: the print dialog, then Print. False when the
    // dialog was cancelled.
    bool Execute();
    // Prints on Printer as it is set up: every page and the information
    // sheet, or with Selection only the page shown. Printing counts as a
    // change of the form. Throws EVxError when the printer cannot start.
    void Print(QPrinter &printer, bool selection);
    // Paints page Index with the elements on it into Bitmap at its corner.
    void PaintPage(int index, QImage &bitmap) const;
    // The header's date: now, as the user reads dates.
    static QString DateText();

private:
    TVxFrame &m_frame;
};
