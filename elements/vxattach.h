#pragma once

#include "controls/attachcontrol.h"
#include "core/element.h"
#include "core/xmllink.h"

class TVxAttach;

// Keeps the attachment's limits with the layout and the attached file itself
// (name and bytes) with the values, so a filled-in form carries the file.
class TVxAttachLink : public TXMLWLink
{
    Q_OBJECT
public:
    explicit TVxAttachLink(TVxAttach *attach);

    // A missing or non-integer "MaxSize" stops the load.
    const TPropertyTable *Properties() const override;
    bool Modified() const override;
    void ClearModified() override;

private:
    TVxAttach *m_attach;
};

// A file the user attaches to the form.
class TVxAttach : public TAttachControl, public TElement<TVxAttachLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Extension READ Extension WRITE SetExtension)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxAttach(QObject *owner);
};
