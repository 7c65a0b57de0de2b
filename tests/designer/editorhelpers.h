#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
class TVxPropEdit;

// Opens the editor registered as ClassName on Target the way the palette
// does (caption, help keyword, SetTarget, then shown through the editor
// runner), lets Work drive the shown and activated window, and returns how
// it closed. Work closes the window (done); an editor it leaves open is
// closed with Cancel.
int OpenEditorWith(const QString &className, QObject *target, QWidget *parent,
                   const std::function<void(TVxPropEdit &editor)> &work);

// Shows Editor and makes it the active window, which ends its Loading.
void Activate(TVxPropEdit &editor);
