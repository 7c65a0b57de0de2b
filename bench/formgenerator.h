#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// What a generated form holds. The same shape always gives the same bytes.
struct TFormShape
{
    int pages = 20;
    int elements = 5000;
    // Megabytes a user might attach: one photo gets a JPEG of about this many
    // bytes, one attachment this many bytes of content. Zero leaves them empty.
    qsizetype pictureBytes = 0;
    qsizetype attachmentBytes = 0;
};

// Builds large forms of every registered element kind, with filled values,
// and the Qt Designer file of the same widgets for the baseline loader.
// Needs a QApplication and RegisterElementClasses().
class TFormGenerator
{
public:
    explicit TFormGenerator(const TFormShape &shape);

    // The form as a readable template (what ffTemplate writes).
    const QByteArray &PlainForm() const { return m_plain; }
    // The same document compact and compressed, as a ".vxf" holds it.
    const QByteArray &CompressedForm() const { return m_compressed; }
    // A ".ui" file with one Qt widget per element, of the nearest kind, with
    // the same pages, geometry and texts.
    const QByteArray &UiForm() const { return m_ui; }
    // Elements per class, in registration order.
    const QList<std::pair<QString, int>> &Counts() const { return m_counts; }

    // The Qt widget class the baseline uses for an element class.
    static QString UiClassFor(const QString &elementClass);

private:
    QByteArray m_plain;
    QByteArray m_compressed;
    QByteArray m_ui;
    QList<std::pair<QString, int>> m_counts;
};
