#pragma once

#include <QList>
#include <QString>

class TVxFrame;

// A fault of a form that its author should mend before handing it out: where
// it is (the page's caption and the element's name; either empty for the form
// as a whole) and a short reason.
struct TFormFinding
{
    QString page;
    QString element;
    QString reason;

    bool operator==(const TFormFinding &) const = default;
};

// Looks through a loaded form for what the designer lets pass but the viewer
// trips over: validation elements bound to nothing or to the wrong element,
// elements off their page, overlapping inputs, tab order clashes and gaps,
// delivery that cannot work, an expiry date already past, and names that
// differ only in case. Every page can be reached: the frame's page menu is
// always there.
QList<TFormFinding> CheckForm(const TVxFrame &frame);

// Element names of a form document that differ only in case: the frame
// refuses to load such a form, so they are found in the document itself.
class TXmlDocument;
QList<TFormFinding> CheckElementNames(const TXmlDocument &document);
