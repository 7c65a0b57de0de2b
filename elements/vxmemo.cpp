/*
 * Makes a multi-line text element whose text goes to the reply in CR LF form while the editor
 * keeps plain LF line breaks. The link's modified state is the document's modified flag, which
 * SetLines clears after loading a text.
 */
#include "elements/vxmemo.h"

#include "core/element.h"
#include "elements/elementnodes.h"

namespace {

const TPropertyTable &MemoProperties()
{
    using E = TVxMemo;
    static const TPropertyTable properties{
        Bind::ControlColour(),
        Bind::TabOrder(),
        Bind::Font(),
        Bind::Text<E>("Text", &E::Lines, &E::SetLines, TNodePlace::Reply),
    };
    return properties;
}

} // namespace

TVxMemo::TVxMemo(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    resize(185, 89);
    // Tab goes on to the next element of the form, as in every other field;
    // a memo takes no tab characters.
    setTabChangesFocus(true);
    SetLink(new TXMLWLink(this, "TVxMemoLink", &MemoProperties()));
    Link()->IsModified = [this] { return document()->isModified(); };
    Link()->ForgetModified = [this] { document()->setModified(false); };
}

QString TVxMemo::Lines() const
{
    QString text = toPlainText();
    // Example: "a\nb" in the editor becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TVxMemo::SetLines(const QString &text)
{
    QString plain = text;
    // CR LF is turned into LF before any lone CR, so a pair does not become two line breaks;
    // "a\r\nb\rc" gives "a\nb\nc".
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
    document()->setModified(false);
}
