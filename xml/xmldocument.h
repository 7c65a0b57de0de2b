#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A light handle on one element of a TXmlDocument. Names of elements and
// attributes are matched without regard to case; of two same-named siblings
// the first counts. A null handle reads as empty and ignores writes.
class TXmlNode
{
public:
    TXmlNode() = default;
    explicit TXmlNode(pugi::xml_node node) : m_node(node) { }

    bool IsNull() const { return !m_node; }
    explicit operator bool() const { return bool(m_node); }
    bool operator==(const TXmlNode &other) const { return m_node == other.m_node; }

    QString Name() const;
    void SetName(const QString &name);
    // The element's own text (its first text or CDATA child); empty when none.
    QString Text() const;
    void SetText(const QString &text);
    // For text already in UTF-8 (or ASCII, such as the hexadecimal form of a
    // picture): megabytes of it are not widened and narrowed again.
    void SetTextUtf8(QByteArrayView text);

    // The const char * overloads settle the choice between string_view and
    // QString for a literal name, which would otherwise be ambiguous.
    TXmlNode Find(std::string_view name) const;
    TXmlNode Find(const QString &name) const;
    TXmlNode Find(const char *name) const { return Find(std::string_view(name)); }
    TXmlNode FindOrCreate(std::string_view name);
    TXmlNode FindOrCreate(const QString &name);
    TXmlNode FindOrCreate(const char *name) { return FindOrCreate(std::string_view(name)); }
    // Always appends a new child.
    TXmlNode AddChild(std::string_view name);
    TXmlNode AddChild(const QString &name);
    TXmlNode AddChild(const char *name) { return AddChild(std::string_view(name)); }
    QList<TXmlNode> Children() const;
    int ChildCount() const;

    bool HasAttribute(std::string_view name) const;
    // The value, or the empty text for a missing attribute.
    QString Attribute(std::string_view name) const;
    // Sets an existing attribute in place or appends a new one, so the order of
    // first writing is the order in the file.
    void SetAttribute(std::string_view name, const QString &value);
    // For values already in UTF-8, such as class names.
    void SetAttribute(std::string_view name, const char *utf8Value);

    pugi::xml_node Raw() const { return m_node; }

private:
    pugi::xml_attribute FindAttribute(std::string_view name) const;

    pugi::xml_node m_node;
};

// A form document: one root element, parsed from and written to bytes in the
// layouts form files use.
class TXmlDocument
{
public:
    explicit TXmlDocument(const QString &rootName = QStringLiteral("VxForm"));
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument &) = delete;
    TXmlDocument &operator=(const TXmlDocument &) = delete;

    TXmlNode Root() const;

    // Replaces the content. A byte-order mark or an "UTF-8" encoding declaration
    // selects Unicode; anything else is read as windows-1252. Throws EVxError
    // with the parser's message and offset on malformed XML.
    void Parse(const QByteArray &bytes);

    // Declaration, CR LF, elements one a line indented by two spaces, explicit
    // end tags, CR LF after the root.
    QByteArray SaveReadable() const;
    // Declaration, LF, no white space inside the root, empty elements other than
    // the root in short form, LF after the root.
    QByteArray SaveCompact() const;
    // One "path=text" line (CR LF) per element whose trimmed text is not empty,
    // depth first in document order.
    QByteArray SaveTextList() const;
    // Replaces the content with the elements a text list names, created along
    // each path, each with its text; a line that is no "/path=" line continues
    // the text before it. Throws EVxError when the first line names no path.
    void ParseTextList(const QByteArray &bytes);

private:
    std::unique_ptr<pugi::xml_document> m_doc;
};

// The compact layout written element by element, for a caller that hands the
// text on (to compression) while it still adds to the document. The caller
// walks the top of the tree itself: Begin and End around an element whose
// children it writes one by one, Element for an element with everything in
// it. The text comes to the sink in pieces of some tens of kilobytes; all of
// it joined is SaveCompact() of the finished document, provided each element
// was finished when written and the walk followed document order.
class TCompactWriter
{
public:
    using TSink = std::function<void(QByteArrayView piece)>;

    explicit TCompactWriter(TSink sink);
    ~TCompactWriter();

    void Declaration();
    // Start tag and text of an element with element children.
    void Begin(const TXmlNode &node);
    void Element(const TXmlNode &node);
    void End(const TXmlNode &node);
    // Hands on what is gathered.
    void Flush();

private:
    TSink m_sink;
    std::string m_out;
};