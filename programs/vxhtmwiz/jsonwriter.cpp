/*
 * Builds compact JSON by appending tokens to one std::string. m_needsComma is a stack with one
 * flag per open object or array, and m_afterKey marks a key just written. Every Begin, Key and
 * value call goes through Separate, which uses these two pieces of state to decide whether a comma
 * is needed. The End calls only pop the stack, so each Begin must be matched by its own End.
 */
#include "jsonwriter.h"

namespace {

// This covers the control bytes below 0x20, the quote and the backslash; bytes of 0x80 and above
// pass through as UTF-8.
bool NeedsEscape(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

} // namespace

// Trace of {"a":1,"b":2}: BeginObject pushes false; Key("a") writes no comma and sets the flag;
// Int(1) follows a key, so it only clears m_afterKey; Key("b") then finds the flag set and writes
// a comma.
void TJsonWriter::Separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A top-level value has no enclosing container, so no comma is written before it.
    if (!m_needsComma.empty()) {
        if (m_needsComma.back())
            m_out += ',';
        m_needsComma.back() = true;
    }
}

void TJsonWriter::BeginObject()
{
    Separate();
    m_out += '{';
    m_needsComma.push_back(false);
}

void TJsonWriter::EndObject()
{
    // End writes no comma because the closer follows the last value directly.
    m_needsComma.pop_back();
    m_out += '}';
}

void TJsonWriter::BeginArray()
{
    Separate();
    m_out += '[';
    m_needsComma.push_back(false);
}

void TJsonWriter::EndArray()
{
    m_needsComma.pop_back();
    m_out += ']';
}

void TJsonWriter::Key(std::string_view name)
{
    Separate();
    m_out += '"';
    m_out += name;
    m_out += "\":";
    // This makes the next Separate skip its comma, so the value follows the colon directly.
    m_afterKey = true;
}

void TJsonWriter::String(std::string_view utf8)
{
    Separate();
    Escaped(utf8);
}

// ASCII text is narrowed character by character; the first character at or above 0x80 drops that
// work and converts the whole text to UTF-8 instead.
void TJsonWriter::String(QStringView text)
{
    // Names and classes are ASCII, most short enough to need no allocation.
    std::string narrow;
    narrow.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            String(std::string_view(utf8.constData(), std::size_t(utf8.size())));
            return;
        }
        // Here the code unit is below 0x80, so narrowing it to char loses nothing.
        narrow += char(c.unicode());
    }
    String(std::string_view(narrow));
}

void TJsonWriter::Int(long long value)
{
    Separate();
    m_out += std::to_string(value);
}

void TJsonWriter::Bool(bool value)
{
    Separate();
    m_out += value ? "true" : "false";
}

// The text is appended as it is, with no check or escaping.
void TJsonWriter::Raw(std::string_view json)
{
    Separate();
    m_out.append(json);
}

void TJsonWriter::Escaped(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    m_out += '"';
    // Runs of characters that need no escape are copied whole.
    std::size_t from = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // A slash is escaped only right after '<', so "</script>" becomes "<\/script>", while
        // other slashes stay as they are.
        if (!NeedsEscape(char(c)) && (c != '/' || i == 0 || utf8[i - 1] != '<'))
            continue;
        // The unescaped run before this byte is flushed first, and the next run starts after it.
        m_out.append(utf8.data() + from, i - from);
        from = i + 1;
        m_out += '\\';
        switch (c) {
        case '"':
        case '\\':
        case '/':
            m_out += char(c);
            break;
        case '\b':
            m_out += 'b';
            break;
        case '\f':
            m_out += 'f';
            break;
        case '\n':
            m_out += 'n';
            break;
        case '\r':
            m_out += 'r';
            break;
        case '\t':
            m_out += 't';
            break;
        default:
            m_out += "u00";
            m_out += hex[c >> 4];
            m_out += hex[c & 0xf];
        }
    }
    m_out.append(utf8.data() + from, utf8.size() - from);
    m_out += '"';
}
