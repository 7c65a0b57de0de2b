#pragma once

#include <QList>
#include <QStringList>
#include <QTextStream>

#include "base/vxerror.h"

class TVxFrame;
class TXMLLink;
struct TReplyRecord;

// A form the frame could read only in part: what it lacks must not pass for
// an empty element.
class EPartlyRead : public EVxError
{
public:
    using EVxError::EVxError;
};

// Loads a form or template into Frame as the viewer opens it, its message
// boxes on Err, and returns the ID the file itself holds: outside the
// designer the frame draws one for a form without, which its replies then
// carry instead. Throws EPartlyRead, or EVxError for a file it cannot load.
QString LoadDistributedForm(TVxFrame &frame, const QString &fileName, QTextStream &err);

// The frame's elements that have a value, in the form's page and tab order:
// page by page, on each page as Tab visits them (by tab order, ties in order
// of creation), whether or not they take the focus.
QList<const TXMLLink *> ValueLinksInTabOrder(const TVxFrame &frame);

// What export knows of the form the replies were made from: whose replies
// they are and the order of its columns.
struct TReplyForm
{
    QString title;
    // The ID in the form's file, empty for a form made in the designer.
    QString id;
    QStringList columns;

    static TReplyForm FromFrame(const TVxFrame &frame, const QString &fileId);
    // A form made in the designer has no ID of its own: each copy draws one,
    // so its replies are told by their Title.
    bool Owns(const TReplyRecord &record) const;
    // Why Record is not a reply of this form.
    QString Refusal(const TReplyRecord &record) const;
};
