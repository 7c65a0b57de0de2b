#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/formfileflags.h"

class TVxFrame;
class TWinPage;
class TXMLLink;
class TXmlDocument;

// One element as its link writes it (design and values), with what it takes
// to make it again where it was: its class, name, page and place in the
// stacking order. Undo keeps these instead of copies of the whole form.
struct TElementSnapshot
{
    QString className;
    QString name;
    QString pageName;
    int linkIndex = -1;
    QByteArray text;
    bool operator==(const TElementSnapshot &other) const = default;
};

// Lets Link write its element into Document with Flags, as a save would,
// and leaves the link as it was.
void WriteElementInto(TXMLLink &link, TXmlDocument &document, TFormFileFlags flags);

TElementSnapshot TakeSnapshot(TXMLLink &link);
// Makes the element of Snapshot again on its page, at its place in the
// stacking order, shown but not hooked; none when its page or class is gone.
QWidget *RestoreSnapshot(TVxFrame &frame, const TElementSnapshot &snapshot);
// Reads Snapshot back into the element of Link, whatever its name and page
// are now.
void ReadSnapshotInto(TXMLLink &link, const TElementSnapshot &snapshot);

TWinPage *FindPage(const TVxFrame &frame, const QString &name);

// An element that a change names, found again after undo and redo have
// deleted and made it again in between: by pointer while that holds, else by
// name among the frame's elements.
class TElementRef
{
public:
    TElementRef() = default;
    explicit TElementRef(QWidget *element) : m_element(element), m_name(element->objectName()) { }
    explicit TElementRef(QString name) : m_name(std::move(name)) { }

    const QString &Name() const { return m_name; }
    QWidget *Resolve(const TVxFrame &frame);

private:
    QPointer<QWidget> m_element;
    QString m_name;
};
