#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <vector>

#include "base/color.h"
#include "core/formfileflags.h"
#include "xml/xmldocument.h"
#include "xml/xmlvalues.h"

class QWidget;

// Where a property's node lives: under the element's layout node or under its
// reply node with the values the user filled in.
enum class TNodePlace { Layout, Reply };

// One property of an element as its link keeps it: the node's name and place,
// how the node is read into the element and written from it, and the value
// itself, so elements can be copied and compared without a document. A node
// that only reports a value to the reader of the file (written, never read)
// has no Read, Get or Set.
struct TPropertyBinding
{
    const char *Name;
    TNodePlace Place;
    std::function<void(QWidget *element, const TXmlNode &parent)> Read;
    std::function<void(const QWidget *element, TXmlNode parent)> Write;
    std::function<QVariant(const QWidget *element)> Get;
    std::function<void(QWidget *element, const QVariant &value)> Set;
};

// The properties of one element class in the order of their nodes: reading
// and writing both walk it, so the two always agree on the nodes.
class TPropertyTable
{
public:
    TPropertyTable(std::initializer_list<TPropertyBinding> bindings) : m_bindings(bindings) { }
    explicit TPropertyTable(std::vector<TPropertyBinding> bindings) : m_bindings(std::move(bindings)) { }

    const std::vector<TPropertyBinding> &Bindings() const { return m_bindings; }

    // Node and ReplyNode are the parents of the layout and the reply nodes.
    void Read(QWidget *element, const TXmlNode &node, const TXmlNode &replyNode) const;
    // Layout nodes with ffLayout, reply nodes with ffValues.
    void Write(const QWidget *element, TXmlNode node, TXmlNode replyNode, TFormFileFlags flags) const;
    // The elements are of the class the table describes.
    void Copy(const QWidget *from, QWidget *to) const;
    bool Same(const QWidget *a, const QWidget *b) const;

private:
    std::vector<TPropertyBinding> m_bindings;
};

// The kinds of node, each bound to an element of class E through its getter
// and setter (member functions or anything std::invoke takes).
namespace Bind {

// A node whose text Parse turns into a value of type V and Format back.
template<class E, class V, class G, class S, class P, class F>
TPropertyBinding Value(const char *name, TNodePlace place, G get, S set, P parse, F format)
{
    return { name,
             place,
             [=](QWidget *element, const TXmlNode &parent) {
                 std::invoke(set, *static_cast<E *>(element), V(parse(parent.Find(name).Text())));
             },
             [=](const QWidget *element, TXmlNode parent) {
                 parent.FindOrCreate(name).SetText(format(V(std::invoke(get, *static_cast<const E *>(element)))));
             },
             [=](const QWidget *element) {
                 return QVariant::fromValue(V(std::invoke(get, *static_cast<const E *>(element))));
             },
             [=](QWidget *element, const QVariant &value) {
                 std::invoke(set, *static_cast<E *>(element), value.value<V>());
             } };
}

template<class E, class G, class S>
TPropertyBinding Text(const char *name, G get, S set, TNodePlace place = TNodePlace::Layout)
{
    return Value<E, QString>(
        name, place, get, set, [](const QString &text) { return text; }, [](const QString &value) { return value; });
}

template<class E, class G, class S>
TPropertyBinding Integer(const char *name, qint32 def, G get, S set, TNodePlace place = TNodePlace::Layout)
{
    return Value<E, qint32>(
        name, place, get, set, [def](const QString &text) { return TextToInt(text, def); }, IntToText);
}

// An integer the form must hold: anything else stops the load.
template<class E, class G, class S>
TPropertyBinding RequiredInteger(const char *name, G get, S set)
{
    return Value<E, qint32>(name, TNodePlace::Layout, get, set, TextToIntRequired, IntToText);
}

template<class E, class G, class S>
TPropertyBinding Boolean(const char *name, bool def, G get, S set)
{
    return Value<E, bool>(
        name, TNodePlace::Layout, get, set, [def](const QString &text) { return ElementTextToBool(text, def); },
        BoolToText);
}

template<class E, class G, class S>
TPropertyBinding Colour(const char *name, TColor def, G get, S set)
{
    return Value<E, TColor>(
        name, TNodePlace::Layout, get, set, [def](const QString &text) { return TextToColor(text, def); }, ColorToText);
}

// One of the values 0 to Last of an enumeration, kept as its number.
template<class E, class Enum, class G, class S>
TPropertyBinding Choice(const char *name, Enum def, Enum last, G get, S set)
{
    return Value<E, qint32>(
        name, TNodePlace::Layout, [get](const E &element) { return qint32(std::invoke(get, element)); },
        [set, def, last](E &element, qint32 value) {
            std::invoke(set, element, value >= 0 && value <= qint32(last) ? Enum(value) : def);
        },
        [def](const QString &text) { return TextToInt(text, def); }, IntToText);
}

template<class E, class G, class S>
TPropertyBinding Styles(const char *name, G get, S set)
{
    return Value<E, TFontStyles>(
        name, TNodePlace::Layout, get, set, [](const QString &text) { return TextToStyles(text); }, StylesToText);
}

// Bytes kept as hexadecimal text; broken hexadecimal stops the load.
template<class E, class G, class S>
TPropertyBinding Hexadecimal(const char *name, G get, S set, TNodePlace place = TNodePlace::Layout)
{
    TPropertyBinding binding = Value<E, QByteArray>(
        name, place, get, set, [](const QString &text) { return TextToBinary(text); },
        [](const QByteArray &) { return QString(); });
    binding.Write = [=](const QWidget *element, TXmlNode parent) {
        parent.FindOrCreate(name).SetTextUtf8(BinaryToText(std::invoke(get, *static_cast<const E *>(element))));
    };
    return binding;
}

// Texts kept as the children of one node, written under the names ItemName
// gives with their index ("Item%1") and read in document order whatever
// their names.
template<class E, class G, class S>
TPropertyBinding StringList(const char *name, const char *itemName, G get, S set)
{
    return { name,
             TNodePlace::Layout,
             [=](QWidget *element, const TXmlNode &parent) {
                 QStringList texts;
                 for (const TXmlNode &item : parent.Find(name).Children())
                     texts.append(item.Text());
                 std::invoke(set, *static_cast<E *>(element), texts);
             },
             [=](const QWidget *element, TXmlNode parent) {
                 TXmlNode items = parent.FindOrCreate(name);
                 const QStringList texts = std::invoke(get, *static_cast<const E *>(element));
                 for (qsizetype i = 0; i < texts.size(); ++i)
                     items.FindOrCreate(QString::fromLatin1(itemName).arg(i)).SetText(texts[i]);
             },
             [=](const QWidget *element) { return QVariant(std::invoke(get, *static_cast<const E *>(element))); },
             [=](QWidget *element, const QVariant &value) {
                 std::invoke(set, *static_cast<E *>(element), value.toStringList());
             } };
}

// A node written for the reader of the file and never read back: it follows
// from the other properties.
template<class E, class F>
TPropertyBinding Report(const char *name, TNodePlace place, F text)
{
    return { name,
             place,
             nullptr,
             [=](const QWidget *element, TXmlNode parent) {
                 parent.FindOrCreate(name).SetText(text(*static_cast<const E *>(element)));
             },
             nullptr,
             nullptr };
}

} // namespace Bind
