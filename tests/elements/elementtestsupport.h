#pragma once

#include <QByteArray>
#include <QWidget>

#include <functional>

#include "base/componentquery.h"
#include "core/formfileflags.h"
#include "core/vxframe.h"

// The element Name of Frame as a T, or null.
template<class T = QWidget>
T *Element(const TVxFrame &frame, const char *name)
{
    return qobject_cast<T *>(FindComponent(&frame, QString::fromLatin1(name)));
}

// A readable form document around Inner (the blocks inside the root).
QByteArray FormDocument(const QByteArray &inner);

// A form of one page named Page1 holding the element nodes in PageNodes, with
// the Reply block ReplyNodes (both without indentation).
QByteArray OnePageForm(const QByteArray &pageNodes, const QByteArray &replyNodes = {});

// What Frame writes with Flags; compressed containers come back inflated.
QByteArray SavedBytes(TVxFrame &frame, TFormFileFlags flags);

// Loads Template into a designer frame, then checks that each container is
// byte-stable: the template (15) and the form (7) read back and written again
// give the same bytes, and the reply files (6, 14, 30) written from the
// re-read form equal those of the first frame. Returns the first template.
QByteArray ExpectStableRoundTrip(const QByteArray &templateBytes);

// Loads the element Node (named E) with the Reply values into a fresh form,
// then checks that Act, done as the user, marks the form modified and that
// clearing the mark holds.
void ExpectUserActionMarksModified(const QByteArray &node, const QByteArray &reply,
                                   const std::function<void(QWidget *)> &act);
