/*
 * Exports delivered form replies as CSV or JSON. Run parses the options, optionally loads the form
 * to restrict and order the columns, and passes each file to a TReplySpool. For each file, the
 * spool reads a TReplyRecord, merges its element names into TReplyColumns, and writes the values
 * by column number to a temporary file. The final column order is known only after the last file,
 * so the rows are written afterwards by reading the spool back through a TCsvWriter or
 * TJsonWriter. Files that cannot be read are skipped and reported; the exit code tells whether any
 * were.
 */
#include "replyexport.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QTemporaryFile>

#include <malloc.h>

#include <new>
#include <optional>

#include "base/vxerror.h"
#include "core/vxframe.h"
#include "replyfile.h"
#include "replyform.h"
#include "xml/xmldocument.h"

namespace {

// Booleans as element text: "T" or "Y" true, anything else false.
QString BooleanText(const QString &text)
{
    // The test is on the first letter only and ignores case, so "yes" and "true" give "True",
    // while "1" and "" give "False".
    const bool checked = text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive)
        || text.startsWith(QLatin1Char('Y'), Qt::CaseInsensitive);
    return checked ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TReplyValue TReplyValue::FromNode(const TXmlNode &node)
{
    // The kinds are tried in this order, and the first child found decides: a node holding both
    // Text and Value is read as Text.
    static const struct
    {
        const char *child;
        TKind kind;
    } typedChildren[] = {
        { "Text", TKind::Text }, { "Checked", TKind::Boolean }, { "FileName", TKind::Text }, { "Value", TKind::Number }
    };
    TReplyValue value;
    for (const auto &typed : typedChildren) {
        const TXmlNode child = node.Find(typed.child);
        if (!child)
            continue;
        value.kind = typed.kind;
        value.text = child.Text();
        if (typed.kind == TKind::Boolean)
            value.text = BooleanText(value.text);
        else
            value.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return value;
    }
    // A node with none of the typed children is taken as a grid; for example, rows
    // {{"a","b"},{"c"}} give the text "a\tb\nc".
    value.kind = TKind::Grid;
    value.rows = ReplyExport::GridRows(node);
    QStringList lines;
    for (const QStringList &cells : std::as_const(value.rows))
        lines.append(cells.join(QLatin1Char('\t')));
    value.text = lines.join(QLatin1Char('\n'));
    return value;
}

TReplyRecord TReplyRecord::Read(const QString &fileName)
{
    TXmlDocument document;
    ReadDeliveredFile(fileName, document);
    const TXmlNode root = document.Root();
    // The root name is compared without case; any other root throws, and Add then reports the file
    // and skips it.
    if (root.Name().compare(QLatin1String("VxForm"), Qt::CaseInsensitive) != 0)
        throw EVxError(QStringLiteral("Not a form or reply: its root element is \"%1\"").arg(root.Name()));

    TReplyRecord record;
    record.fileName = fileName;
    const TXmlNode info = root.Find("Information");
    record.title = info.Find("Title").Text();
    record.id = info.Find("ID").Text();
    record.lastSaved = info.Find("LastSaved").Text();
    record.lastMailed = info.Find("LastMailed").Text();
    record.lastFtpSend = info.Find("LastFTPSend").Text();
    // Values keep the file's order, and repeated names are kept too; MergeNames later marks the
    // repeats.
    for (const TXmlNode &element : root.Find("Reply").Children())
        record.values.append({ element.Name(), TReplyValue::FromNode(element) });
    return record;
}

// The form's names are merged as a record with empty values, so they get numbers 0, 1, 2 and so
// on, in the form's order, before any reply is read.
TReplyColumns::TReplyColumns(const QStringList &formColumns)
{
    TReplyRecord form;
    for (const QString &name : formColumns)
        form.values.append({ name, TReplyValue() });
    MergeNames(form);
}

QList<int> TReplyColumns::Merge(const TReplyRecord &record)
{
    // The cache compares names exactly, including case; if any name differs, a full merge is done.
    const bool same = record.values.size() == m_lastNames.size()
        && std::equal(record.values.cbegin(), record.values.cend(), m_lastNames.cbegin(),
                      [](const auto &value, const QString &name) { return value.first == name; });
    if (same)
        return m_lastNumbers;
    m_lastNumbers = MergeNames(record);
    m_lastNames.clear();
    for (const auto &value : record.values)
        m_lastNames.append(value.first);
    return m_lastNumbers;
}

// Example: with the form's A(0), B(1) and C(2), a record listing A, X, C finds A, which sets
// insertAt to 1. X is new, so it gets number 3 and is placed after A. C is found. The order
// becomes A, X, B, C, and the result is [0,3,2].
QList<int> TReplyColumns::MergeNames(const TReplyRecord &record)
{
    QList<int> numbers;
    numbers.reserve(record.values.size());
    qsizetype insertAt = 0;
    for (const auto &value : record.values) {
        // Names that differ only in case share a column, which keeps the spelling met first.
        const QString key = value.first.toCaseFolded();
        int number = m_numbers.value(key, -1);
        // A name whose column this record has already used gets -1, so only its first value is
        // exported.
        if (number >= 0 && numbers.contains(number)) {
            numbers.append(-1);
            continue;
        }
        if (number >= 0) {
            insertAt = m_order.indexOf(number) + 1;
        } else {
            number = int(m_names.size());
            m_names.append(value.first);
            m_numbers.insert(key, number);
            // The post-increment keeps consecutive new names in the order the file lists them.
            m_order.insert(insertAt++, number);
        }
        numbers.append(number);
    }
    return numbers;
}

QStringList TReplyColumns::Names() const
{
    QStringList names;
    for (const int number : m_order)
        names.append(m_names[number]);
    return names;
}

// Places inverts m_order: for the order [0,3,1,2] it gives [0,2,3,1], so column 3 sits at place 1.
QList<int> TReplyColumns::Places() const
{
    QList<int> places(m_order.size());
    for (int place = 0; place < m_order.size(); ++place)
        places[m_order[place]] = place;
    return places;
}

namespace ReplyExport {

namespace {

// A command line export cannot act on.
class EUsage : public EVxError
{
public:
    using EVxError::EVxError;
};

// Usage errors and skipped files share exit code 1; form errors and output errors share exit code
// 2.
constexpr int Exported = 0;
constexpr int SomeSkipped = 1;
constexpr int UsageError = 1;
constexpr int OutputError = 2;
constexpr int FormError = 2;

constexpr int TrimThreshold = 32 * 1024 * 1024;

struct TOptions
{
    bool json = false;
    bool byteOrderMark = false;
    QString outputFile;
    QString formFile;
    QStringList files;
};

// "-" alone is taken as a file, and after "--" every argument is a file. The last of --csv and
// --json wins. An -o or --form with nothing after it ends up in the unknown-option branch.
TOptions ParseOptions(const QStringList &arguments)
{
    TOptions options;
    bool onlyFiles = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (onlyFiles || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            options.files.append(argument);
        else if (argument == QLatin1String("--"))
            onlyFiles = true;
        else if (argument == QLatin1String("--csv"))
            options.json = false;
        else if (argument == QLatin1String("--json"))
            options.json = true;
        else if (argument == QLatin1String("--bom"))
            options.byteOrderMark = true;
        else if (argument == QLatin1String("-o") && i + 1 < arguments.size())
            options.outputFile = arguments[++i];
        else if (argument == QLatin1String("--form") && i + 1 < arguments.size())
            options.formFile = arguments[++i];
        else
            throw EUsage(QStringLiteral("export: unknown option %1").arg(argument));
    }
    if (options.files.isEmpty())
        throw EUsage(QStringLiteral("export: no reply files given"));
    const TFileKind formKind = KindOf(options.formFile);
    if (!options.formFile.isEmpty() && formKind != TFileKind::Form && formKind != TFileKind::Template)
        throw EUsage(QStringLiteral("export: not a form or template (.vxf, .~vxf or .vxt): %1").arg(options.formFile));
    return options;
}

// The JSON text of one value, escaped by Qt's own writer.
QString JsonText(const QJsonValue &value)
{
    // QJsonDocument writes only arrays and objects, so the value is wrapped in a one-element array
    // and the brackets are cut off. For example, ["a\"b"] gives "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{ value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QJsonValue JsonValue(const TReplyValue &value)
{
    switch (value.kind) {
    case TReplyValue::TKind::Boolean:
        // BooleanText has already reduced the text to exactly "True" or "False".
        return value.text == QLatin1String("True");
    case TReplyValue::TKind::Number: {
        // Written in the decimal separator of the machine that sent it.
        QString text = value.text.trimmed();
        if (text.isEmpty())
            return QJsonValue::Null;
        // Commas become points only when the text has no point: "3,5" gives 3.5, while "1.234,5"
        // fails to parse and stays a string.
        if (!text.contains(QLatin1Char('.')))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double number = text.toDouble(&ok);
        // NaN and infinity cannot be written as JSON numbers, so such values, like unparsed ones,
        // keep their original untrimmed text.
        return ok && qIsFinite(number) ? QJsonValue(number) : QJsonValue(value.text);
    }
    case TReplyValue::TKind::Grid: {
        QJsonArray rows;
        for (const QStringList &cells : value.rows)
            rows.append(QJsonArray::fromStringList(cells));
        return rows;
    }
    case TReplyValue::TKind::Text:
        break;
    }
    return value.text;
}

QStringList FixedFields(const TReplyRecord &record)
{
    // The order of these fields must match HeaderNames, because both writers pair them with it by
    // index.
    return { record.fileName, record.title, record.id, record.lastSaved, record.lastMailed, record.lastFtpSend };
}

// A record as the spool keeps it: the fixed fields and each value by its
// column number.
struct TSpooledRow
{
    QStringList fixed;
    QList<std::pair<int, TReplyValue>> values;
};

// Only a grid's value needs its rows apart from its text.
void Spool(QDataStream &stream, const TReplyRecord &record, const QList<int> &numbers)
{
    // The count excludes values numbered -1, so Unspool reads exactly as many entries as follow.
    stream << FixedFields(record)
           << qint32(std::count_if(numbers.cbegin(), numbers.cend(), [](int n) { return n >= 0; }));
    for (qsizetype i = 0; i < record.values.size(); ++i) {
        if (numbers[i] < 0)
            continue;
        const TReplyValue &value = record.values[i].second;
        stream << qint32(numbers[i]) << qint32(value.kind) << value.text;
        if (value.kind == TReplyValue::TKind::Grid)
            stream << value.rows;
    }
}

void Unspool(QDataStream &stream, TSpooledRow &row)
{
    qint32 count = 0;
    stream >> row.fixed >> count;
    row.values.clear();
    // The loop stops at the first stream error; WriteTo checks the status afterwards.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 number = 0, kind = 0;
        TReplyValue value;
        stream >> number >> kind >> value.text;
        value.kind = TReplyValue::TKind(kind);
        if (value.kind == TReplyValue::TKind::Grid)
            stream >> value.rows;
        row.values.append({ number, std::move(value) });
    }
}

// Writes the rows of the records in the spool in one format.
class TRowWriter
{
public:
    virtual ~TRowWriter() = default;
    // Places: each column number's place among Columns.
    void Begin(const QStringList &columns, const QList<int> &places)
    {
        m_columns = columns;
        m_places = places;
        Header();
    }
    virtual void Row(const TSpooledRow &row) = 0;
    virtual void End() = 0;

protected:
    virtual void Header() = 0;

    // The row's values in column order; null where the file has none.
    QList<const TReplyValue *> ValuesByColumn(const TSpooledRow &row) const
    {
        // Columns this file lacks stay null; numbers out of range are rejected by WriteTo before
        // any Row is called.
        QList<const TReplyValue *> values(m_columns.size(), nullptr);
        for (const auto &[number, value] : row.values)
            values[m_places[number]] = &value;
        return values;
    }

    QStringList m_columns;

private:
    QList<int> m_places;
};

class TCsvWriter : public TRowWriter
{
public:
    explicit TCsvWriter(QTextStream &out) : m_out(out) { }
    // A missing value gives an empty field, and a grid is written as its tab- and LF-joined text,
    // which CsvField then quotes.
    void Row(const TSpooledRow &row) override
    {
        QStringList fields = row.fixed;
        for (const TReplyValue *value : ValuesByColumn(row))
            fields.append(value ? value->text : QString());
        WriteLine(fields);
    }
    void End() override { }

private:
    void Header() override { WriteLine(HeaderNames() + m_columns); }
    void WriteLine(const QStringList &fields)
    {
        for (int i = 0; i < fields.size(); ++i)
            m_out << (i ? "," : "") << CsvField(fields[i]);
        // Lines end in CRLF, as in RFC 4180.
        m_out << "\r\n";
    }

    QTextStream &m_out;
};

class TJsonWriter : public TRowWriter
{
public:
    explicit TJsonWriter(QTextStream &out) : m_out(out) { }
    // Each record is one object on its own line, with a comma before every record except the
    // first. The fixed fields come under their HeaderNames keys, then a "Values" object in column
    // order, with null where the file has no value.
    void Row(const TSpooledRow &row) override
    {
        m_out << (m_first ? "\n{" : ",\n{");
        m_first = false;
        for (int i = 0; i < row.fixed.size(); ++i)
            m_out << JsonText(HeaderNames().value(i)) << ':' << JsonText(row.fixed[i]) << ',';
        m_out << "\"Values\":{";
        const QList<const TReplyValue *> values = ValuesByColumn(row);
        for (int i = 0; i < values.size(); ++i)
            m_out << (i ? "," : "") << JsonText(m_columns[i]) << ':'
                  << JsonText(values[i] ? JsonValue(*values[i]) : QJsonValue(QJsonValue::Null));
        m_out << "}}";
    }
    // With no records, the output is "[" followed by "\n]\n".
    void End() override { m_out << "\n]\n"; }

private:
    void Header() override { m_out << "["; }

    QTextStream &m_out;
    bool m_first = true;
};

// Reads every file once, keeping what it found on disk rather than in
// memory, so that any number of files passes through in constant memory;
// the columns are known only when the last file has been read.
class TReplySpool
{
public:
    // Form, when known, takes only its own replies and orders the columns.
    explicit TReplySpool(std::optional<TReplyForm> form) : m_form(std::move(form))
    {
        // The form's names are seeded first, so its columns lead in its own order.
        if (m_form)
            m_columns = TReplyColumns(m_form->columns);
        // The temporary file is opened once and is read back in WriteTo.
        if (!m_file.open())
            throw EVxError(QStringLiteral("Cannot create a temporary file: %1").arg(m_file.errorString()));
        m_stream.setDevice(&m_file);
        // Read back on this machine only: its own byte order copies strings as they are.
        m_stream.setByteOrder(QDataStream::ByteOrder(QSysInfo::ByteOrder));
    }

    // False, with the reason on Err, for a file that cannot be read.
    bool Add(const QString &fileName, QTextStream &err)
    {
        try {
            const TReplyRecord record = TReplyRecord::Read(fileName);
            // A reply from another form is refused like an unreadable file, and is counted as
            // skipped.
            if (m_form && !m_form->Owns(record))
                throw EVxError(m_form->Refusal(record));
            // Merge runs before Spool, so the numbers written are valid for the columns as they
            // stand now; later merges never renumber them.
            Spool(m_stream, record, m_columns.Merge(record));
            // m_count is the number of records WriteTo reads back, and it grows only after a
            // successful spool.
            ++m_count;
            return true;
        } catch (const EVxError &error) {
            err << fileName << ": " << error.Message() << Qt::endl;
        } catch (const std::bad_alloc &) {
            err << fileName << ": Not enough memory for this file." << Qt::endl;
        }
        return false;
    }

    void WriteTo(TRowWriter &writer)
    {
        // Write errors from all the Add calls build up in the stream status and are detected here,
        // before reading starts from the beginning.
        if (m_stream.status() != QDataStream::Ok || !m_file.seek(0))
            throw EVxError(QStringLiteral("Cannot write the temporary file: %1").arg(m_file.errorString()));
        m_stream.resetStatus();
        const QStringList columns = m_columns.Names();
        writer.Begin(columns, m_columns.Places());
        TSpooledRow row;
        for (int i = 0; i < m_count; ++i) {
            Unspool(m_stream, row);
            // A number out of range would be a damaged spool, not a column.
            const bool valid = std::all_of(row.values.cbegin(), row.values.cend(), [&columns](const auto &value) {
                return value.first >= 0 && value.first < columns.size();
            });
            // Every row must unspool cleanly, with exactly six fixed fields and numbers within the
            // columns, or the whole export stops.
            if (m_stream.status() != QDataStream::Ok || row.fixed.size() != HeaderNames().size() || !valid)
                throw EVxError(QStringLiteral("Cannot read the temporary file back."));
            writer.Row(row);
        }
        writer.End();
    }

    const TReplyColumns &Columns() const { return m_columns; }

private:
    std::optional<TReplyForm> m_form;
    QTemporaryFile m_file;
    QDataStream m_stream;
    TReplyColumns m_columns;
    int m_count = 0;
};

void Export(const TOptions &options, TReplySpool &spool, QTextStream &out)
{
    // The byte order mark is written before anything else.
    if (options.byteOrderMark)
        out << QChar(0xFEFF);
    std::unique_ptr<TRowWriter> writer;
    if (options.json)
        writer = std::make_unique<TJsonWriter>(out);
    else
        writer = std::make_unique<TCsvWriter>(out);
    spool.WriteTo(*writer);
    // The stream is flushed so that its status reflects every write before Run checks it and
    // commits.
    out.flush();
}

} // namespace

const QStringList &HeaderNames()
{
    static const QStringList names{ QStringLiteral("File"),       QStringLiteral("Title"),
                                    QStringLiteral("ID"),         QStringLiteral("LastSaved"),
                                    QStringLiteral("LastMailed"), QStringLiteral("LastFTPSend") };
    return names;
}

QString CsvField(const QString &text)
{
    // Example: he said "hi", ok becomes "he said ""hi"", ok".
    static const QString mustQuote = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return mustQuote.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QList<QStringList> GridRows(const TXmlNode &node)
{
    // A hostile number must not make a row of millions of cells.
    constexpr int MaxColumn = 1000;
    QList<QStringList> rows;
    for (const TXmlNode &row : node.Children()) {
        QStringList cells;
        for (const TXmlNode &cell : row.Children()) {
            const QString name = cell.Name();
            bool numbered = false;
            // The text after "Column" must be a number: "Column12" gives 12, while "Column" alone
            // or "ColumnX" fails toInt and is skipped.
            const int column = name.mid(6).toInt(&numbered);
            if (!name.startsWith(QLatin1String("Column"), Qt::CaseInsensitive) || !numbered || column < 0
                || column > MaxColumn)
                continue;
            // Cells are padded with empty strings so each lands at its number: Column0 "a" and
            // Column3 "d" give ["a","","","d"].
            while (cells.size() <= column)
                cells.append(QString());
            cells[column] = cell.Text();
        }
        // A row with no valid cells is still kept, as an empty list, so row positions are
        // preserved.
        rows.append(cells);
    }
    return rows;
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    TOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const EUsage &usage) {
        err << usage.Message() << Qt::endl;
        return UsageError;
    }

    std::optional<TReplyForm> form;
    if (!options.formFile.isEmpty()) {
        // Without its form the columns cannot be in its order: nothing is exported.
        TVxFrame frame;
        try {
            // The form is loaded before any reply, because TReplyForm decides which replies are
            // taken and orders the columns.
            const QString fileId = LoadDistributedForm(frame, options.formFile, err);
            form = TReplyForm::FromFrame(frame, fileId);
        } catch (const EPartlyRead &) {
            return FormError;
        } catch (const EVxError &error) {
            err << options.formFile << ": " << error.Message() << Qt::endl;
            return FormError;
        }
    }

    // Each file's buffers and document are made and freed in turn. By default
    // the C library gives the freed top of the heap back to the system after
    // every file and asks for it again for the next, which took a third of
    // the export's time; the peak stays that of the largest file either way.
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);

    TReplySpool spool(std::move(form));
    int skipped = 0;
    // Every file is tried even after failures; each failure adds to skipped.
    for (const QString &file : std::as_const(options.files))
        if (!spool.Add(file, err))
            ++skipped;

    if (options.outputFile.isEmpty()) {
        Export(options, spool, out);
    } else {
        // Written in full or not at all: an earlier export stays as it was.
        QSaveFile file(options.outputFile);
        if (!file.open(QIODevice::WriteOnly)) {
            err << "Cannot write " << options.outputFile << ": " << file.errorString() << Qt::endl;
            return OutputError;
        }
        QTextStream stream(&file);
        Export(options, spool, stream);
        if (stream.status() != QTextStream::Ok || !file.commit()) {
            err << "Cannot write " << options.outputFile << ": " << file.errorString() << Qt::endl;
            return OutputError;
        }
    }
    // Skipped files give 1 even though the output was written.
    return skipped ? SomeSkipped : Exported;
}

} // namespace ReplyExport
