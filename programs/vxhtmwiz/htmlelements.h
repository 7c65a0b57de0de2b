#pragma once

#include <functional>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "base/color.h"
#include "xml/xmldocument.h"

class TJsonWriter;

// A validation button's picture ("VAL_KEYBD", "VAL_WARNING", ...) as the
// viewer draws it, as a data: address.
QString VerifyPictureAddress(const char *resourceName);

// One element of the form as the page shows it: its layout node and reply
// node as the suite writes them, and where it lies.
struct THtmlElement
{
    TXmlNode node;
    TXmlNode reply;
    QString name;
    QString cls; // registered class name, e.g. "TVxEdit"
    QRect box;
    bool floats = false;
    int stack = 0; // place in the stacking order, back to front
    int page = 0; // the page it lies on
    int tabOrder = -1; // -1 when the element keeps no tab order
    // What a validation element checks (same page, name without regard to
    // case); null when it checks nothing.
    const THtmlElement *target = nullptr;
};

// What an element's markup needs from the rest of the form.
struct THtmlPageContext
{
    QStringList pageCaptions;
    // The id of the label that names Element for a screen reader, empty for none.
    std::function<QString(const THtmlElement &element)> labelFor;
};

// The markup of one element, absolutely placed, and what the page's script
// needs to know about it.
class THtmlElementWriter
{
public:
    explicit THtmlElementWriter(const THtmlPageContext &context) : m_context(context) { }

    // Appends the element's markup to Out.
    void Markup(const THtmlElement &element, QString &out);
    // What the page's script needs to know of Element, as a JSON object.
    void Model(const THtmlElement &element, TJsonWriter &json) const;

    static QString ElementId(const QString &name) { return QStringLiteral("vx-") + name; }
    // The style rules of the fonts the markup written so far names.
    const QString &FontRules() const { return m_fontRules; }

private:
    // Appends the element's box to the markup being written.
    void Box(const THtmlElement &element, QLatin1String tag, const QString &classes, const QString &extraStyle,
             const QString &attributes, const QString &content);
    QString AccessibleName(const THtmlElement &element) const;
    // " vx-fN": the class of the element's "Font" node, among the element's classes.
    QString Font(const THtmlElement &element, TColor defaultColor);
    // The picture whose hexadecimal bytes are Node's text as a data:
    // address (empty for none).
    const QString &Picture(const TXmlNode &node);

    void Label(const THtmlElement &e);
    void Caption(const THtmlElement &e);
    void Umbrella(const THtmlElement &e);
    void Bevel(const THtmlElement &e);
    void Shape(const THtmlElement &e);
    void Image(const THtmlElement &e);
    void Edit(const THtmlElement &e);
    void Memo(const THtmlElement &e);
    void DropDown(const THtmlElement &e);
    void CheckBox(const THtmlElement &e);
    void RadioButton(const THtmlElement &e);
    void Grid(const THtmlElement &e);
    void WebLink(const THtmlElement &e);
    void HelpButton(const THtmlElement &e);
    void ActionButton(const THtmlElement &e);
    void Attachment(const THtmlElement &e);
    void Validator(const THtmlElement &e);
    void PageList(const THtmlElement &e);
    void TabRow(const THtmlElement &e);
    void NavButton(const THtmlElement &e);

    const THtmlPageContext &m_context;
    QHash<QByteArray, QString> m_fonts; // by the attributes of the "Font" node
    QByteArray m_fontKey; // kept for its room
    QHash<QString, QString> m_fontClasses; // by their rule's declarations
    QString m_fontRules;
    QHash<QByteArray, QString> m_pictures;
    struct TValidatorPicture
    {
        QString attribute; // data-normal="..."
        QString image; // <img ...>
    };
    QHash<QString, TValidatorPicture> m_validatorPictures;
    QString m_pageItems;
    QString m_helpPicture; // <img> of the help buttons' picture
    QString m_tabs;
    QString *m_out = nullptr; // where Markup appends
};
