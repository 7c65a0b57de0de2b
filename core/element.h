#pragma once

class QObject;
class QWidget;

// The first step of every element constructor: the element is owned by Owner
// (its frame), which names it and which its link checks. Owner is not the
// visual parent; the frame puts the element on a page.
void InitElement(QWidget *element, QObject *owner);
