#include "elements/vxmemo.h"

#include "core/element.h"
#include "elements/elementnodes.h"

TVxMemo::TVxMemo(QObject *owner)
{
    InitElement(this, owner);
    SetBoxLook(this);
    resize(185, 89);
    // Tab goes on to the next element of the form, as in every other field;
    // a memo takes no tab characters.
    setTabChangesFocus(true);
    SetLink(new TVxMemoLink(this));
}

QString TVxMemo::Lines() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TVxMemo::SetLines(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
    document()->setModified(false);
}

TVxMemoLink::TVxMemoLink(TVxMemo *memo) : TXMLWLink(memo, "TVxMemoLink"), m_memo(memo) {}

const TPropertyTable *TVxMemoLink::Properties() const
{
    using E = TVxMemo;
    static const TPropertyTable properties{
        Bind::ControlColour(),
        Bind::TabOrder(),
        Bind::Font(),
        Bind::Text<E>("Text", &E::Lines, &E::SetLines, TNodePlace::Reply),
    };
    return &properties;
}

bool TVxMemoLink::Modified() const
{
    return m_memo->document()->isModified();
}

void TVxMemoLink::ClearModified()
{
    m_memo->document()->setModified(false);
}

