/*
 * Gathers what reply export needs from a loaded form: the ID stored in its file, and its value
 * elements ordered by page and tab order, which become the columns of a TReplyForm. TReplyForm
 * then decides whether a reply record belongs to the form, by ID when the form file holds one and
 * by title otherwise, and words the refusal when it does not.
 */
#include "replyform.h"

#include <algorithm>

#include "base/taborder.h"
#include "controls/winpages.h"
#include "core/forminfo.h"
#include "core/unattended.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "replyexport.h"
#include "xml/xmldocument.h"

namespace {

int PageIndexOf(const TVxFrame &frame, const QWidget *element)
{
    // Walks up the element's ancestors to the first TWinPage that is one of the frame's pages. An
    // element on no such page gets PageCount(), which sorts it after every page.
    for (const QWidget *parent = element->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto *page = qobject_cast<const TWinPage *>(parent))
            for (int i = 0; i < frame.PageCount(); ++i)
                if (frame.Page(i) == page)
                    return i;
    return frame.PageCount();
}

} // namespace

QString LoadDistributedForm(TVxFrame &frame, const QString &fileName, QTextStream &err)
{
    TUnattendedDialogs dialogs(&err);
    QString fileId;
    // The hook sees the file's own document before the frame may draw an ID for a form that lacks
    // one, and it is cleared once the load returns.
    frame.OnReadXml = [&fileId](TVxFrame *, TXmlDocument &document) {
        fileId = document.Root().Find("Information").Find("ID").Text();
    };
    frame.LoadFromFile(fileName);
    frame.OnReadXml = nullptr;
    // The load's deferred calls run before the cannot-read message is asked after, so a message
    // shown from one of them still counts.
    RunDeferredCalls();
    if (dialogs.CannotReadShown())
        throw EPartlyRead(QString::fromLatin1(TFormInfo::CannotReadMessage));
    return fileId;
}

QList<const TXMLLink *> ValueLinksInTabOrder(const TVxFrame &frame)
{
    struct TEntry
    {
        int page, order;
        const TXMLLink *link;
    };
    QList<TEntry> entries;
    for (const TXMLLink *link : frame.Links())
        if (link->WritesValues)
            entries.append({ PageIndexOf(frame, link->Element()), TabOrderOf(link->Element()), link });
    // The links are in order of creation: a stable sort keeps it for ties.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry &a, const TEntry &b) {
        // Example: A on page 1 with order 0, then B and C on page 0 both with order 2, created in
        // that order, sort as B, C, A.
        return a.page != b.page ? a.page < b.page : a.order < b.order;
    });
    QList<const TXMLLink *> links;
    for (const TEntry &entry : std::as_const(entries))
        links.append(entry.link);
    return links;
}

TReplyForm TReplyForm::FromFrame(const TVxFrame &frame, const QString &fileId)
{
    TReplyForm form;
    form.title = frame.Info.ValueOf(QStringLiteral("Title"));
    form.id = fileId;
    for (const TXMLLink *link : ValueLinksInTabOrder(frame))
        form.columns.append(link->Element()->objectName());
    return form;
}

bool TReplyForm::Owns(const TReplyRecord &record) const
{
    return id.isEmpty() ? record.title == title : record.id == id;
}

QString TReplyForm::Refusal(const TReplyRecord &record) const
{
    if (id.isEmpty())
        return QStringLiteral("The reply of another form (\"%1\"): the replies of the form \"%2\" are exported")
            .arg(record.title, title);
    return QStringLiteral("The reply of another form (ID \"%1\"): the replies of the form \"%2\" with ID \"%3\" are "
                          "exported")
        .arg(record.id, title, id);
}
