#pragma once

#include <QSize>
#include <QStringList>

// What poppler's pdfinfo and pdftotext tell about a PDF file.
struct PdfFacts
{
    int pages = 0;
    QSize pageSize; // in points, of the first page
    QStringList pageTexts; // the text of each page, in order
};

PdfFacts InspectPdf(const QString &fileName);
