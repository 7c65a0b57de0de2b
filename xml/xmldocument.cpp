/*
 * Wraps a pugixml tree as a form document and turns it into bytes and back. Parse picks UTF-8 or
 * windows-1252 from a byte-order mark or the declaration, converting windows-1252 to UTF-8 once
 * before parsing, so the tree holds UTF-8. The writers (Serialize for whole documents,
 * TCompactWriter for output in pieces, SaveTextList for path lines) walk element children in
 * document order without recursion. They encode names and texts back to windows-1252 through
 * AppendName and AppendEncoded. TXmlNode looks names up ignoring ASCII case, the first match
 * winning, and ParseTextList rebuilds a tree from path lines through the same lookups.
 */
#include "xml/xmldocument.h"

#include "base/vxerror.h"
#include "xml/cp1252.h"
#include "xml/utf8buffer.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <functional>
#include <new>
#include <string>

namespace {

// Written at the head of both layouts; DeclaresUtf8 does not match it, so a file written here is
// read back as windows-1252.
constexpr pugi::char_t XmlDeclaration[] = R"(<?xml version="1.0" encoding="windows-1252"?>)";

// ASCII-only case folding over the whole name: "VxForm" matches "vxform", but "Caption" does not
// match "Cap" because the name must end exactly where wanted does. Bytes at or above 0x80 must be
// equal.
bool SameNameIgnoringCase(const pugi::char_t *name, std::string_view wanted)
{
    for (char w : wanted) {
        char c = *name++;
        if (c == 0)
            return false;
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
        if (w >= 'A' && w <= 'Z')
            w = char(w + 32);
        if (c != w)
            return false;
    }
    return *name == 0;
}

// Text, comment and other non-element children are skipped; every child walk in this file goes
// through this pair, so they all see the same elements.
pugi::xml_node FirstElementChild(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

pugi::xml_node NextElementSibling(pugi::xml_node node)
{
    for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
        if (sibling.type() == pugi::node_element)
            return sibling;
    return {};
}

// Either PCDATA or CDATA counts; only the first one is read or replaced.
pugi::xml_node TextChild(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return child;
    return {};
}

std::string_view TextOf(pugi::xml_node node)
{
    const pugi::xml_node text = TextChild(node);
    // A missing text child reads as an empty view, the same as empty text.
    return text ? std::string_view(text.value()) : std::string_view();
}

// What each ASCII character becomes in a written document; null for itself.
struct TEscapes
{
    // Indexed by ASCII code only; callers check c < 0x80 before looking up.
    const char *replacement[128] = {};
    constexpr TEscapes()
    {
        replacement[int('&')] = "&amp;";
        replacement[int('<')] = "&lt;";
        replacement[int('>')] = "&gt;";
        replacement[int('\'')] = "&apos;";
        replacement[int('"')] = "&quot;";
    }
};
// Built at compile time, so lookups need no initialisation at run time.
constexpr TEscapes XmlEscapes;

enum class TTarget { Xml, PlainText };

// UTF-8 from the tree to windows-1252. In XML a character the code page lacks
// becomes a character reference, so nothing is lost; plain text has no such
// means and gets "?". Runs of plain ASCII are copied in one piece.
void AppendEncoded(std::string &out, std::string_view text, TTarget target)
{
    const char *s = text.data();
    const std::size_t n = text.size();
    const bool xml = target == TTarget::Xml;
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        // ASCII needing no escape stays in the current run; for plain text no ASCII is escaped at
        // all.
        if (c < 0x80 && !(xml && XmlEscapes.replacement[c])) {
            ++i;
            continue;
        }
        // The pending run goes out before the special character, so the output keeps the input's
        // order.
        out.append(s + runStart, i - runStart);
        if (c < 0x80) {
            out.append(XmlEscapes.replacement[c]);
            ++i;
        } else {
            // NextUtf8CodePoint advances i past the whole sequence. Example: U+00E9 arrives as C3
            // A9 and leaves as the single byte E9; U+4E2D has no byte and in XML becomes
            // "&#20013;"; a malformed byte reads as U+FFFD and becomes "&#65533;".
            const char32_t codePoint = NextUtf8CodePoint(s, n, i);
            const int byte = UnicodeToCp1252(codePoint);
            if (byte >= 0) {
                out.push_back(char(byte));
            } else if (xml) {
                // Sixteen chars hold any 32-bit value in decimal, which takes at most ten digits.
                char digits[16];
                const auto end = std::to_chars(digits, digits + sizeof digits, quint32(codePoint)).ptr;
                out.append("&#", 2);
                out.append(digits, std::size_t(end - digits));
                out.push_back(';');
            } else {
                out.push_back('?');
            }
        }
        // The next run starts right after what was just replaced.
        runStart = i;
    }
    // The trailing run; a text with nothing special goes out here in one append.
    out.append(s + runStart, n - runStart);
}

// Names go into the code page like texts, but a name has no character
// references: one the code page cannot hold could never be read back as
// itself, so it stops the writing instead of corrupting the file.
void AppendName(std::string &out, std::string_view name)
{
    // Plain ASCII names, the usual case, are copied without decoding.
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        out.append(name);
        return;
    }
    for (std::size_t i = 0; i < name.size();) {
        const int byte = UnicodeToCp1252(NextUtf8CodePoint(name.data(), name.size(), i));
        // A single character the code page lacks makes the whole write fail with EVxError.
        if (byte < 0)
            throw EVxError(QStringLiteral("The name \"%1\" cannot be written in windows-1252")
                               .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
        out.push_back(char(byte));
    }
}

void AppendStartTag(std::string &out, pugi::xml_node node)
{
    out.push_back('<');
    AppendName(out, node.name());
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view value = attribute.value();
        // Attributes with an empty value are left out, so after writing and reading back such an
        // attribute is gone and HasAttribute reports false.
        if (value.empty())
            continue;
        out.push_back(' ');
        AppendName(out, attribute.name());
        out.append("=\"", 2);
        AppendEncoded(out, value, TTarget::Xml);
        out.push_back('"');
    }
}

void AppendEndTag(std::string &out, pugi::xml_node node)
{
    out.append("</", 2);
    AppendName(out, node.name());
    out.push_back('>');
}

enum class TLayout { Readable, Compact };

// How much text a writer in parts gathers before handing it on.
constexpr std::size_t PieceSize = 64 * 1024;

// Writes Top and everything below it, Top being a child of the root. Walks
// the elements without recursion, so a deeply nested file read from disk
// cannot exhaust the stack while being written.
void AppendSubtree(std::string &out, const pugi::xml_node top, TLayout layout,
                   const std::function<void(std::string &)> &flush = {})
{
    const bool readable = layout == TLayout::Readable;
    const char *newline = readable ? "\r\n" : "";
    const std::size_t newlineSize = readable ? 2 : 0;
    pugi::xml_node node = top;
    // Top is a child of the root, so it starts one level in: two spaces in the readable layout.
    int depth = 1;
    for (;;) {
        if (readable)
            out.append(std::size_t(depth) * 2, ' ');
        AppendStartTag(out, node);
        const std::string_view text = TextOf(node);
        const pugi::xml_node child = FirstElementChild(node);
        // An element with element children writes its text right after the start tag, then
        // descends; its end tag comes when the walk climbs back out of it.
        if (child) {
            out.push_back('>');
            AppendEncoded(out, text, TTarget::Xml);
            out.append(newline, newlineSize);
            node = child;
            ++depth;
            continue;
        }
        if (!text.empty()) {
            out.push_back('>');
            AppendEncoded(out, text, TTarget::Xml);
            AppendEndTag(out, node);
        } else if (readable) {
            out.push_back('>');
            AppendEndTag(out, node);
        } else {
            // Only the compact layout uses the short form, and only for an element with neither
            // text nor element children.
            out.append("/>", 2);
        }
        out.append(newline, newlineSize);
        // Checked only after a finished leaf, so a piece may end anywhere inside the subtree; the
        // pieces joined give the same text.
        if (flush && out.size() >= PieceSize)
            flush(out);

        // Next: the following sibling, or close the parents that are done.
        for (;;) {
            // Stopping at top keeps the walk from moving to top's siblings or climbing to the
            // root.
            if (node == top)
                return;
            if (const pugi::xml_node next = NextElementSibling(node)) {
                node = next;
                break;
            }
            // No sibling left: climb one level and close that parent, then look for its sibling.
            node = node.parent();
            --depth;
            if (readable)
                out.append(std::size_t(depth) * 2, ' ');
            AppendEndTag(out, node);
            out.append(newline, newlineSize);
        }
    }
}

// The declaration and the root's start tag with its text: the root always
// has an explicit end tag, in both layouts.
void AppendHead(std::string &out, const pugi::xml_node root, TLayout layout)
{
    const bool readable = layout == TLayout::Readable;
    out.append(XmlDeclaration);
    // Readable uses CR LF after the declaration, compact a single LF.
    out.append(readable ? "\r\n" : "\n");
    // Without a root only the declaration is written.
    if (!root)
        return;
    AppendStartTag(out, root);
    out.push_back('>');
    AppendEncoded(out, TextOf(root), TTarget::Xml);
    // Readable puts children on their own lines; a root with only text keeps its end tag on the
    // same line, as in "<Root>text</Root>".
    if (readable && FirstElementChild(root))
        out.append("\r\n", 2);
}

void AppendTail(std::string &out, const pugi::xml_node root, TLayout layout)
{
    if (!root)
        return;
    AppendEndTag(out, root);
    out.append(layout == TLayout::Readable ? "\r\n" : "\n");
}

QByteArray Serialize(pugi::xml_node root, TLayout layout)
{
    // std::string appends more cheaply than QByteArray; one copy at the end.
    std::string out;
    out.reserve(4096);
    AppendHead(out, root, layout);
    // Each child of the root is written as one subtree; with no flush callback all text gathers in
    // this one string.
    for (pugi::xml_node child = FirstElementChild(root); child; child = NextElementSibling(child))
        AppendSubtree(out, child, layout);
    AppendTail(out, root, layout);
    return QByteArray::fromStdString(out);
}

bool StartsWith(const QByteArray &bytes, std::string_view prefix)
{
    return bytes.size() >= qsizetype(prefix.size()) && std::string_view(bytes.constData(), prefix.size()) == prefix;
}

bool HasByteOrderMark(const QByteArray &bytes)
{
    using namespace std::string_view_literals;
    // Byte-order marks of UTF-8, UTF-16 big- and little-endian and UTF-32 big-endian; pugixml's
    // automatic detection then picks the encoding.
    return StartsWith(bytes, "\xEF\xBB\xBF"sv) || StartsWith(bytes, "\xFE\xFF"sv) || StartsWith(bytes, "\xFF\xFE"sv)
        || StartsWith(bytes, "\x00\x00\xFE\xFF"sv);
}

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// True when the document opens with a declaration whose encoding is UTF-8.
bool DeclaresUtf8(const QByteArray &bytes)
{
    const std::string_view all(bytes.constData(), std::size_t(bytes.size()));
    // The declaration must open the file: "<?xml" followed by white space.
    if (all.size() < 6 || all.substr(0, 5) != "<?xml" || !IsXmlSpace(all[5]))
        return false;
    // Only the text up to the first "?>" is searched, and there the first "encoding" counts.
    const std::size_t end = all.find("?>");
    if (end == std::string_view::npos)
        return false;
    const std::string_view declaration = all.substr(0, end);
    std::size_t pos = declaration.find("encoding");
    if (pos == std::string_view::npos)
        return false;
    pos += 8;
    while (pos < declaration.size() && IsXmlSpace(declaration[pos]))
        ++pos;
    if (pos >= declaration.size() || declaration[pos] != '=')
        return false;
    ++pos;
    while (pos < declaration.size() && IsXmlSpace(declaration[pos]))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return false;
    const char quote = declaration[pos++];
    const std::size_t close = declaration.find(quote, pos);
    if (close == std::string_view::npos)
        return false;
    // Example: encoding = 'UTF-8' matches; "utf8" or "iso-8859-1" does not, and the file is then
    // read as windows-1252.
    return SameNameIgnoringCase("utf-8", declaration.substr(pos, close - pos));
}

// The names of a text list line's path, or none when the line is not one
// ("/Root/Child=text": names without blanks, separated by "/").
QStringList TextListPath(const QString &line)
{
    // Example: "/VxForm/Caption=Hi" gives VxForm and Caption. "=x" and "/=x" fail this first test,
    // "//x=y" has an empty name, and a name with a blank fails; the first '=' ends the path, so
    // names cannot hold one.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 2 || line.at(0) != QLatin1Char('/'))
        return {};
    const QStringList names = line.mid(1, equals - 1).split(QLatin1Char('/'));
    for (const QString &name : names)
        if (name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return c.isSpace(); }))
            return {};
    return names;
}

// The parser reports offsets in the UTF-8 it was given; the user wants them
// in the file.
std::ptrdiff_t Cp1252Offset(const QByteArray &original, std::ptrdiff_t utf8Offset)
{
    // Walks the original bytes, adding the UTF-8 length each converts to, until that total reaches
    // the parser's offset. Example: bytes E9 3C ("é<") with parser offset 2: the first byte counts
    // 2, so the loop stops with i = 1. Table values are below U+10000, so three bytes is the most.
    std::ptrdiff_t converted = 0;
    qsizetype i = 0;
    for (; i < original.size() && converted < utf8Offset; ++i) {
        const char16_t c = Cp1252ToUnicode[static_cast<unsigned char>(original[i])];
        converted += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    return std::ptrdiff_t(i);
}

} // namespace

// --- TXmlNode ---

QString TXmlNode::Name() const
{
    return QString::fromUtf8(m_node.name());
}

void TXmlNode::SetName(const QString &name)
{
    if (m_node)
        m_node.set_name(TUtf8Buffer(name).CString());
}

QString TXmlNode::Text() const
{
    const std::string_view text = TextOf(m_node);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void TXmlNode::SetText(const QString &text)
{
    const TUtf8Buffer utf8(text);
    // Going through TUtf8Buffer spares ASCII text a heap allocation on its way into the tree.
    SetTextUtf8(QByteArrayView(utf8.CString(), qsizetype(utf8.Size())));
}

void TXmlNode::SetTextUtf8(QByteArrayView text)
{
    if (!m_node)
        return;
    pugi::xml_node textNode = TextChild(m_node);
    // Empty text removes the text child rather than storing an empty one, so Text() and the
    // writers see no text.
    if (text.isEmpty()) {
        if (textNode)
            m_node.remove_child(textNode);
        return;
    }
    if (!textNode)
        textNode = m_node.prepend_child(pugi::node_pcdata);
    // The size is passed, so the text need not be NUL-terminated.
    textNode.set_value(text.constData(), std::size_t(text.size()));
}

TXmlNode TXmlNode::Find(std::string_view name) const
{
    // The first case-insensitive match wins; later same-named siblings are reached only through
    // Children().
    for (pugi::xml_node child = FirstElementChild(m_node); child; child = NextElementSibling(child))
        if (SameNameIgnoringCase(child.name(), name))
            return TXmlNode(child);
    return {};
}

TXmlNode TXmlNode::Find(const QString &name) const
{
    return Find(TUtf8Buffer(name).View());
}

TXmlNode TXmlNode::FindOrCreate(std::string_view name)
{
    if (TXmlNode found = Find(name))
        return found;
    // The new child takes the name as the caller spelled it; a found match keeps its own spelling.
    return AddChild(name);
}

TXmlNode TXmlNode::FindOrCreate(const QString &name)
{
    return FindOrCreate(TUtf8Buffer(name).View());
}

TXmlNode TXmlNode::AddChild(std::string_view name)
{
    if (!m_node)
        return {};
    return TXmlNode(m_node.append_child(TUtf8Buffer(name).CString()));
}

TXmlNode TXmlNode::AddChild(const QString &name)
{
    if (!m_node)
        return {};
    return TXmlNode(m_node.append_child(TUtf8Buffer(name).CString()));
}

QList<TXmlNode> TXmlNode::Children() const
{
    QList<TXmlNode> children;
    for (pugi::xml_node child = FirstElementChild(m_node); child; child = NextElementSibling(child))
        children.append(TXmlNode(child));
    return children;
}

int TXmlNode::ChildCount() const
{
    int count = 0;
    for (pugi::xml_node child = FirstElementChild(m_node); child; child = NextElementSibling(child))
        ++count;
    return count;
}

pugi::xml_attribute TXmlNode::FindAttribute(std::string_view name) const
{
    for (pugi::xml_attribute attribute = m_node.first_attribute(); attribute; attribute = attribute.next_attribute())
        if (SameNameIgnoringCase(attribute.name(), name))
            return attribute;
    return {};
}

bool TXmlNode::HasAttribute(std::string_view name) const
{
    return bool(FindAttribute(name));
}

QString TXmlNode::Attribute(std::string_view name) const
{
    return QString::fromUtf8(FindAttribute(name).value());
}

void TXmlNode::SetAttribute(std::string_view name, const char *utf8Value)
{
    if (!m_node)
        return;
    // An existing attribute found ignoring case keeps its position and the spelling of its name;
    // only the value changes.
    pugi::xml_attribute attribute = FindAttribute(name);
    if (!attribute)
        attribute = m_node.append_attribute(TUtf8Buffer(name).CString());
    attribute.set_value(utf8Value);
}

void TXmlNode::SetAttribute(std::string_view name, const QString &value)
{
    if (!m_node)
        return;
    pugi::xml_attribute attribute = FindAttribute(name);
    if (!attribute)
        attribute = m_node.append_attribute(TUtf8Buffer(name).CString());
    const TUtf8Buffer utf8(value);
    attribute.set_value(utf8.CString(), utf8.Size());
}

// --- TXmlDocument ---

TXmlDocument::TXmlDocument(const QString &rootName) : m_doc(std::make_unique<pugi::xml_document>())
{
    // A new document starts with one root element, so Root() has something to return before any
    // Parse.
    m_doc->append_child(rootName.toUtf8().constData());
}

TXmlDocument::~TXmlDocument() = default;

TXmlNode TXmlDocument::Root() const
{
    return TXmlNode(m_doc->document_element());
}

void TXmlDocument::Parse(const QByteArray &bytes)
{
    // An element whose only content is blanks keeps them as its text; the
    // indentation between elements is still dropped. Line breaks and tabs are
    // read as written, in texts and attribute values alike: the writer puts
    // them there as they are, and a caption or a message must keep its lines
    // (so neither end-of-line nor attribute white-space normalisation).
    constexpr unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

    // Parsed into a separate document and swapped in only on success, so a failed Parse leaves the
    // old content in place.
    auto parsed = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result;
    bool fromCp1252 = false;
    if (HasByteOrderMark(bytes)) {
        result = parsed->load_buffer(bytes.constData(), std::size_t(bytes.size()), options, pugi::encoding_auto);
    } else if (DeclaresUtf8(bytes)) {
        result = parsed->load_buffer(bytes.constData(), std::size_t(bytes.size()), options, pugi::encoding_utf8);
    } else {
        // Converted straight into a buffer the document takes over and
        // parses in place: a form's text is copied once, not three times.
        const std::size_t size = Cp1252AsUtf8Size(bytes.constData(), std::size_t(bytes.size()));
        // Empty input still goes through the parser, so it is reported like any document without
        // an element.
        if (size == 0) {
            result = parsed->load_buffer(bytes.constData(), 0, options, pugi::encoding_utf8);
        } else {
            // The buffer comes from pugixml's allocator because load_buffer_inplace_own hands it
            // to the document, which frees it with the matching function.
            auto *utf8 = static_cast<char *>(pugi::get_memory_allocation_function()(size));
            if (!utf8)
                throw std::bad_alloc();
            WriteCp1252AsUtf8(utf8, bytes.constData(), std::size_t(bytes.size()));
            result = parsed->load_buffer_inplace_own(utf8, size, options, pugi::encoding_utf8);
        }
        fromCp1252 = true;
    }
    // A parse that succeeds but finds no root element is an error too.
    if (!result || !parsed->document_element()) {
        const char *description = result ? "No document element found" : result.description();
        // Offsets into converted input are mapped back to byte positions in the original file.
        const std::ptrdiff_t offset = fromCp1252 ? Cp1252Offset(bytes, result.offset) : result.offset;
        throw EVxError(
            QStringLiteral("XML parse error: %1 at offset %2").arg(QString::fromUtf8(description)).arg(qint64(offset)));
    }
    m_doc = std::move(parsed);
}

QByteArray TXmlDocument::SaveReadable() const
{
    return Serialize(m_doc->document_element(), TLayout::Readable);
}

QByteArray TXmlDocument::SaveCompact() const
{
    return Serialize(m_doc->document_element(), TLayout::Compact);
}

TCompactWriter::TCompactWriter(TSink sink) : m_sink(std::move(sink)) { }

TCompactWriter::~TCompactWriter() = default;

void TCompactWriter::Declaration()
{
    // A single LF after the declaration, as AppendHead writes for the compact layout.
    m_out.append(XmlDeclaration);
    m_out.push_back('\n');
}

void TCompactWriter::Begin(const TXmlNode &node)
{
    // The same bytes AppendSubtree writes for an element with children in compact layout; nothing
    // is flushed here, so a later Element or Flush passes them on.
    AppendStartTag(m_out, node.Raw());
    m_out.push_back('>');
    AppendEncoded(m_out, TextOf(node.Raw()), TTarget::Xml);
}

void TCompactWriter::Element(const TXmlNode &node)
{
    // The callback ignores its argument because the string AppendSubtree writes into is m_out
    // itself.
    AppendSubtree(m_out, node.Raw(), TLayout::Compact, [this](std::string &) { Flush(); });
    // A last check after the subtree, whose closing end tags can come after AppendSubtree's final
    // flush test.
    if (m_out.size() >= PieceSize)
        Flush();
}

void TCompactWriter::End(const TXmlNode &node)
{
    AppendEndTag(m_out, node.Raw());
    // Only the root's end tag is followed by LF, matching AppendTail.
    if (node.Raw().parent().type() == pugi::node_document)
        m_out.push_back('\n'); // after the root
}

void TCompactWriter::Flush()
{
    if (m_out.empty())
        return;
    // The view points into m_out and is valid only during the call; clearing afterwards keeps the
    // capacity for the next piece.
    m_sink(QByteArrayView(m_out.data(), qsizetype(m_out.size())));
    m_out.clear();
}

QByteArray TXmlDocument::SaveTextList() const
{
    std::string out;
    const pugi::xml_node root = m_doc->document_element();
    if (!root)
        return {};
    out.reserve(4096);

    // The path grows by "/name" going down and is cut back at the last "/" going up.
    std::string path;
    auto enter = [&path](pugi::xml_node node) {
        path += '/';
        // Names are written as plain text: a character the code page lacks becomes "?".
        AppendEncoded(path, node.name(), TTarget::PlainText);
    };
    // Cuts off the last "/name"; every leave follows an enter, so there is a '/' to find.
    auto leave = [&path] { path.resize(path.rfind('/')); };

    pugi::xml_node node = root;
    enter(node);
    for (;;) {
        const std::string_view text = TextOf(node);
        bool blank = true;
        // Text made only of bytes up to 32 (spaces, line breaks, control characters) is blank and
        // gives no line; UTF-8 sequence bytes are above 32 and count as content.
        for (const char c : text)
            if (static_cast<unsigned char>(c) > 32) {
                blank = false;
                break;
            }
        if (!blank) {
            out.append(path);
            out.push_back('=');
            AppendEncoded(out, text, TTarget::PlainText);
            out.append("\r\n", 2);
        }

        if (const pugi::xml_node child = FirstElementChild(node)) {
            node = child;
            enter(node);
            continue;
        }
        for (;;) {
            // Returning before leave at the root means the root's name is never cut from the path.
            if (node == root)
                return QByteArray::fromStdString(out);
            // The finished node's name goes before moving on to a sibling or up to the parent.
            leave();
            if (const pugi::xml_node next = NextElementSibling(node)) {
                node = next;
                enter(node);
                break;
            }
            node = node.parent();
        }
    }
}

void TXmlDocument::ParseTextList(const QByteArray &bytes)
{
    // Each windows-1252 byte becomes exactly one UTF-16 unit, so the text can be filled by index.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(Cp1252ToUnicode[static_cast<unsigned char>(bytes[i])]);
    // Lines end with CR LF; a text's own line breaks are CR LF too, which is
    // why a line that names no path belongs to the text before it.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The CR LF ending the last line leaves an empty piece, which is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QStringList first = lines.isEmpty() ? QStringList() : TextListPath(lines.first());
    if (first.isEmpty())
        throw EVxError(QStringLiteral("Not a text list: the first line names no element"));

    // The first line's first name becomes the root; later path lines starting with another name
    // are read as text.
    TXmlDocument parsed(first.first());
    TXmlNode current;
    QString currentText;
    for (const QString &line : std::as_const(lines)) {
        const QStringList path = TextListPath(line);
        if (path.isEmpty() || path.first() != first.first()) {
            currentText += QStringLiteral("\r\n") + line;
            continue;
        }
        // The text gathered so far belongs to the previous element; on the first path line current
        // is null and this does nothing.
        current.SetText(currentText);
        current = parsed.Root();
        // FindOrCreate reuses the first same-named child, so two lines with one path fill a single
        // element, the later text replacing the earlier. Example: "/VxForm/Caption=Hello" then
        // "World" gives Caption the text "Hello\r\nWorld".
        for (qsizetype i = 1; i < path.size(); ++i)
            current = current.FindOrCreate(path[i]);
        // The text starts after the first '='; any later '=' is part of it.
        currentText = line.mid(line.indexOf(QLatin1Char('=')) + 1);
    }
    current.SetText(currentText);
    // The old content is replaced only here, once the whole list has been read into parsed.
    m_doc = std::move(parsed.m_doc);
}
