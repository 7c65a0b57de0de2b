#include "core/element.h"

#include <QWidget>

#include "base/componentquery.h"

void InitElement(QWidget *element, QObject *owner)
{
    SetComponentOwner(element, owner);
    // Elements show their hints: tool tips are always on in Qt, nothing to switch.
}
