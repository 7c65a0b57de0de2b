/*
 * Fills a PdfFacts by running poppler's pdfinfo, pdftotext and pdfimages on one file and parsing
 * their text output. Run records a test failure and returns an empty string when a tool times out
 * or exits non-zero. The fields then keep their defaults: zero pages, an empty size and empty
 * lists.
 */
#include "pdffacts.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfFacts InspectPdf(const QString &fileName)
{
    PdfFacts facts;
    const QString info = Run(QStringLiteral("pdfinfo"), { fileName });
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    facts.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    if (size.hasMatch())
        facts.pageSize = QSize(qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble()));
    // pdftotext ends every page with a form feed.
    facts.pageTexts = Run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), fileName, QStringLiteral("-") })
                          .split(QLatin1Char('\f'));
    // A final form feed leaves one empty piece, which is dropped so that the number of texts
    // matches the pages.
    if (!facts.pageTexts.isEmpty() && facts.pageTexts.last().trimmed().isEmpty())
        facts.pageTexts.removeLast();
    // Columns: page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList listing = Run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), fileName })
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines of the listing are the column header and a dashed rule.
    for (const QString &line : listing.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Only rows of type image are kept. Columns 0, 8 and 12 are page, enc and x-ppi.
        if (columns.size() >= 14 && columns[2] == QLatin1String("image"))
            facts.images.append({ columns[0].toInt(), columns[8], columns[12].toInt() });
    }
    return facts;
}
