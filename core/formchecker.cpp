/*
 * TFormCheck copies the frame's links once and runs the checks in a fixed order: expiry, names,
 * then place, validator and delivery for each element, then overlaps and tab order. Findings are
 * appended in that order. CheckElementNames looks at the document alone and finds names across all
 * pages that differ only in case.
 */
#include "core/formchecker.h"

#include <QHash>

#include "base/taborder.h"
#include "controls/verifybutton.h"
#include "controls/winpages.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "xml/xmldocument.h"

namespace {

bool IsClass(const QWidget *element, const char *className)
{
    // The match is exact, so subclasses of the listed classes do not count.
    return qstrcmp(element->metaObject()->className(), className) == 0;
}

bool IsAnyClass(const QWidget *element, std::initializer_list<const char *> classNames)
{
    return std::any_of(classNames.begin(), classNames.end(),
                       [element](const char *name) { return IsClass(element, name); });
}

bool IsActionElement(const QWidget *element)
{
    return IsAnyClass(element, { "TVxSaveFile", "TVxSendMail", "TVxSendFtp" });
}

// What the user fills in: the elements with values, but not the validation
// buttons, which only report on them.
bool IsInputElement(const TXMLLink *link)
{
    return link->WritesValues && !qobject_cast<const TVerifyButton *>(link->Element());
}

// Whether Tab stops at the element on its page when the page is shown.
bool TakesTab(const QWidget *element)
{
    // isHidden reflects only an explicit hide, so an element on a page that is not shown still
    // counts.
    return (OwnFocusPolicy(element) & Qt::TabFocus) == Qt::TabFocus && element->isEnabled() && !element->isHidden();
}

// The elements a validation element of each kind can check.
bool FitsValidator(const TVerifyButton *validator, const QWidget *target)
{
    if (qobject_cast<const TCheckValidate *>(validator))
        return IsAnyClass(target, { "TVxCheckBox", "TVxRadioButton" });
    // Every validator that is not a TCheckValidate checks text-like elements.
    return IsAnyClass(target, { "TVxEdit", "TVxMemo", "TVxDropDown" });
}

class TFormCheck
{
public:
    explicit TFormCheck(const TVxFrame &frame) : m_frame(frame)
    {
        for (const TXMLLink *link : frame.Links())
            m_elements.append(link);
    }

    QList<TFormFinding> Run()
    {
        CheckInformation();
        CheckNames();
        for (const TXMLLink *link : std::as_const(m_elements)) {
            CheckPlace(link);
            CheckValidator(link);
            CheckDelivery(link);
        }
        CheckOverlaps();
        CheckTabOrder();
        return m_findings;
    }

private:
    const TWinPage *PageOf(const QWidget *element) const
    {
        // The walk goes up to the nearest page ancestor, so an element inside a nested widget
        // still finds its page.
        for (const QWidget *parent = element->parentWidget(); parent; parent = parent->parentWidget())
            if (const auto *page = qobject_cast<const TWinPage *>(parent))
                return page;
        return nullptr;
    }

    QString CaptionOf(const TWinPage *page) const { return page ? page->Caption() : QString(); }

    void Add(const TWinPage *page, const QWidget *element, const QString &reason)
    {
        m_findings.append({ CaptionOf(page), element ? element->objectName() : QString(), reason });
    }
    void Add(const QWidget *element, const QString &reason) { Add(PageOf(element), element, reason); }

    const TXMLLink *Named(const QString &name) const
    {
        for (const TXMLLink *link : m_elements)
            if (link->Element()->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return link;
        return nullptr;
    }

    void CheckInformation()
    {
        if (TFormInfo::IsExpired(m_frame.Info, true))
            Add(nullptr, nullptr,
                QStringLiteral("the expiry date %1 has already passed")
                    .arg(m_frame.Info.ValueOf(QStringLiteral("ExpiresAt")).trimmed()));
    }

    void CheckNames()
    {
        QHash<QString, const QWidget *> seen;
        for (const TXMLLink *link : std::as_const(m_elements)) {
            const QWidget *element = link->Element();
            const QString key = element->objectName().toLower();
            // The first spelling seen is kept, and each later one is reported against it. For
            // example, "Name", "name" and "NAME" give two findings, both quoting "Name".
            if (const QWidget *first = seen.value(key))
                Add(element, QStringLiteral("its name differs from \"%1\" only in case").arg(first->objectName()));
            else
                seen.insert(key, element);
        }
    }

    void CheckPlace(const TXMLLink *link)
    {
        const QWidget *element = link->Element();
        const TWinPage *page = PageOf(element);
        if (!page)
            return;
        // The page area as the form stores it: pages of a frame that was never
        // shown have not been laid out yet.
        const QRect area(0, 0, m_frame.width(), m_frame.height() - TVxFrame::TopPanelHeight);
        const QRect place = element->geometry();
        // No overlap at all is "wholly"; an overlap that does not fully enclose the element is
        // "partly".
        if (!area.intersects(place))
            Add(element, QStringLiteral("lies wholly outside its page"));
        else if (!area.contains(place))
            Add(element, QStringLiteral("lies partly outside its page"));
    }

    void CheckValidator(const TXMLLink *link)
    {
        const auto *validator = qobject_cast<const TVerifyButton *>(link->Element());
        if (!validator)
            return;
        const QString name = validator->MyControl();
        const TXMLLink *target = name.isEmpty() ? nullptr : Named(name);
        if (!target) {
            Add(validator,
                name.isEmpty() ? QStringLiteral("checks no element")
                               : QStringLiteral("checks \"%1\", which does not exist").arg(name));
            return;
        }
        const QWidget *element = target->Element();
        if (!FitsValidator(validator, element))
            Add(validator,
                QStringLiteral("checks %1, a %2, which it cannot check")
                    .arg(element->objectName(), QString::fromLatin1(element->metaObject()->className())));
        else if (!link->DoFloat && !target->DoFloat && PageOf(element) != PageOf(validator))
            Add(validator,
                QStringLiteral("checks %1, which is on page \"%2\"")
                    .arg(element->objectName(), CaptionOf(PageOf(element))));
    }

    void CheckDelivery(const TXMLLink *link)
    {
        const QWidget *element = link->Element();
        if (!IsActionElement(element))
            return;
        // Each action element reports this for itself, so three action elements give three
        // findings.
        if (m_frame.Info.ValueOf(QStringLiteral("PostToMethod")).trimmed().isEmpty())
            Add(element, QStringLiteral("delivers, but the form's PostToMethod is empty"));
        if (IsClass(element, "TVxSendFtp") && element->property("Host").toString().trimmed().isEmpty())
            Add(element, QStringLiteral("sends by FTP, but has no host"));
    }

    void CheckOverlaps()
    {
        QList<const QWidget *> inputs;
        for (const TXMLLink *link : std::as_const(m_elements))
            if (IsInputElement(link))
                inputs.append(link->Element());
        for (int i = 0; i < inputs.size(); ++i)
            for (int j = i + 1; j < inputs.size(); ++j)
                if (PageOf(inputs[i]) == PageOf(inputs[j]) && inputs[i]->geometry().intersects(inputs[j]->geometry()))
                    Add(inputs[j], QStringLiteral("overlaps %1").arg(inputs[i]->objectName()));
    }

    void CheckTabOrder()
    {
        for (int i = 0; i < m_frame.PageCount(); ++i) {
            const TWinPage *page = m_frame.Page(i);
            QHash<int, const QWidget *> orders;
            for (const TXMLLink *link : std::as_const(m_elements)) {
                const QWidget *element = link->Element();
                // Only direct children of this page whose own focus policy includes Tab take part.
                if (element->parentWidget() != page || !(OwnFocusPolicy(element) & Qt::TabFocus))
                    continue;
                const int order = TabOrderOf(element);
                // The first element with a given order number is kept, and each later one is
                // reported against it.
                if (const QWidget *other = orders.value(order))
                    Add(element,
                        QStringLiteral("has the same tab order (%1) as %2").arg(order).arg(other->objectName()));
                else
                    orders.insert(order, element);
            }
            for (const TXMLLink *link : std::as_const(m_elements))
                if (IsInputElement(link) && link->Element()->parentWidget() == page && !TakesTab(link->Element()))
                    Add(link->Element(), QStringLiteral("cannot be reached with Tab"));
        }
    }

    const TVxFrame &m_frame;
    QList<const TXMLLink *> m_elements;
    QList<TFormFinding> m_findings;
};

} // namespace

QList<TFormFinding> CheckForm(const TVxFrame &frame)
{
    return TFormCheck(frame).Run();
}

QList<TFormFinding> CheckElementNames(const TXmlDocument &document)
{
    QList<TFormFinding> findings;
    QHash<QString, QString> seen;
    for (const TXmlNode &page : document.Root().Find("GUI").Find("Pages").Children())
        for (const TXmlNode &element : page.Children()) {
            const QString name = element.Name();
            const QString first = seen.value(name.toLower());
            // The finding names the page of the later element, not of the first.
            if (first.isEmpty())
                seen.insert(name.toLower(), name);
            else
                findings.append({ page.Attribute("Caption"), name,
                                  QStringLiteral("its name differs from \"%1\" only in case").arg(first) });
        }
    return findings;
}
