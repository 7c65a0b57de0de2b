#pragma once

#include "controls/attachcontrol.h"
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
    void ReadXml() override;
    void WriteXml() override;
    bool Modified() const override;
    void ClearModified() override;
    void PageChanged(TWinPage *page) override { FloatTo(page); }

private:
    TVxAttach *m_attach;
};

// A file the user attaches to the form.
class TVxAttach : public TAttachControl
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Extension READ Extension WRITE SetExtension)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE SetMaxSize)
public:
    explicit TVxAttach(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxAttachLink *Link() const { return m_link; }

private:
    TVxAttachLink *m_link;
};
