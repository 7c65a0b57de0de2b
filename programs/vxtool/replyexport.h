#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextStream>

class TXmlNode;

// One element's value in a reply, typed by the node that holds it: an
// edited, chosen or attached file's text, a check mark, a validated number,
// or a grid's rows of cells.
struct TReplyValue
{
    enum class TKind { Text, Boolean, Number, Grid };
    TKind kind = TKind::Text;
    // The text as one cell shows it: a memo's lines joined by line feeds,
    // "True" or "False", the number as written, a grid's rows one a line with
    // the cells separated by tabs.
    QString text;
    QList<QStringList> rows;

    static TReplyValue FromNode(const TXmlNode &node);
};

// What export makes of one delivered file: the file, the form it came from,
// its delivery stamps and its elements' values in the order the file lists
// them, repeated names included.
struct TReplyRecord
{
    QString fileName;
    QString title, id, lastSaved, lastMailed, lastFtpSend;
    QList<std::pair<QString, TReplyValue>> values;

    // Throws EVxError when the file cannot be read as a form or reply.
    static TReplyRecord Read(const QString &fileName);
};

// The element columns of an export: the union of the names of all files,
// compared without case. A name first met in a later file goes right after
// the name it follows there, so the columns keep the form's order although a
// text reply leaves out the empty values. Columns of a known form start in
// its page and tab order.
class TReplyColumns
{
public:
    TReplyColumns() = default;
    explicit TReplyColumns(const QStringList &formColumns);
    // Adds the names of Record that are new and returns the column number of
    // each of its values, -1 for a name the record had already (the first
    // counts). A column keeps its number while new ones move its place.
    QList<int> Merge(const TReplyRecord &record);
    // The names in column order.
    QStringList Names() const;
    // Each column number's place among the names.
    QList<int> Places() const;

private:
    QList<int> MergeNames(const TReplyRecord &record);

    // The names by column number, and the numbers in column order.
    QStringList m_names;
    QList<int> m_order;
    QHash<QString, int> m_numbers; // by case-folded name
    // Replies of one form mostly list the same names: the last list merged
    // and its numbers.
    QStringList m_lastNames;
    QList<int> m_lastNumbers;
};

// The "export" command of vxtool: replies to CSV or JSON.
namespace ReplyExport {

// The fixed columns before the elements'.
const QStringList &HeaderNames();
// The field as an RFC 4180 CSV field: quoted, with its quotes doubled, when it
// holds a comma, a quote or a line break.
QString CsvField(const QString &text);
// A grid's rows from its Reply node, each cell at its column's number: a text
// list leaves out the empty ones.
QList<QStringList> GridRows(const TXmlNode &node);

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace ReplyExport
