#pragma once

#include <QByteArray>
#include <QString>

class TVxFrame;

// The web page of a loaded form: one HTML5 file with its style, script and
// pictures inside, whose pages look and behave like the form's and whose
// "Save reply" downloads the reply the suite delivers as result type "xml".
class THtmlPageWriter
{
public:
    // NewId: the form file carried no ID, so each copy filled in the browser
    // draws its own, as each viewer that opens such a form does.
    THtmlPageWriter(TVxFrame &frame, bool newId) : m_frame(frame), m_newId(newId) { }

    QByteArray Page() const;

private:
    TVxFrame &m_frame;
    bool m_newId;
};
