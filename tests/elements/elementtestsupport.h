#pragma once

#include <QByteArray>

#include "core/formfileflags.h"

class TVxFrame;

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
