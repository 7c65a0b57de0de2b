#pragma once

#include <QSize>
#include <QStringList>

#include <QList>

// A picture inside a PDF as pdfimages lists it.
struct PdfImage
{
    int page = 0;
    QString encoding; // "jpeg", "image" (lossless), ...
    int dotsPerInch = 0; // horizontal, as placed on the page
};

// What poppler's pdfinfo, pdftotext and pdfimages tell about a PDF file.
struct PdfFacts
{
    int pages = 0;
    QSize pageSize; // in points, of the first page
    QStringList pageTexts; // the text of each page, in order
    QList<PdfImage> images;
};

PdfFacts InspectPdf(const QString &fileName);
