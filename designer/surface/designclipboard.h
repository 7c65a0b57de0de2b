#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;
class TVxFrame;
class TWinPage;
class TXMLLink;

// Elements on the clipboard: a small document in the form file's own words
// ("VxClipBoard" with GUI and Pages, each element as its link writes its
// design), kept as plain text so it pastes into a text editor and back.

// The readable document of the elements of Links, in that order.
QByteArray ClipboardDocument(const QList<TXMLLink *> &links);

// Whether Text looks like a clipboard document at all.
bool IsClipboardDocument(const QString &text);

// Makes the elements of a clipboard document on Page, shown but not hooked,
// each read from its node and renamed when its name is taken. Nothing is
// made from a text that does not parse or has no pages; elements of classes
// not registered are left out.
QList<QWidget *> PasteElements(const QString &text, TVxFrame &frame, TWinPage &page);
