#pragma once

class QObject;
class QWidget;

// The first step of every element constructor: the element is owned by Owner
// (its frame), which names it and which its link checks. Owner is not the
// visual parent; the frame puts the element on a page.
void InitElement(QWidget *element, QObject *owner);

// What every element keeps of its link: the link itself and the "DoFloat"
// flag it holds. An element class derives from its widget class and from
// this, and names DoFloat and Link in its Q_PROPERTY lines.
template<class TLink>
class TElement
{
public:
    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TLink *Link() const { return m_link; }

protected:
    // Called by the element's constructor once the link exists.
    void SetLink(TLink *link) { m_link = link; }

private:
    TLink *m_link = nullptr;
};
