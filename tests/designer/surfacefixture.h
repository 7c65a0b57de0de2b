#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"

// One OnChange call of the hook list, as the test saw it.
struct ChangeCall
{
    QString element; // the hook's control, empty for none
    int action;
    int index;
    bool operator==(const ChangeCall &other) const = default;
};
void PrintTo(const ChangeCall &call, std::ostream *out);

// A designed form in a window of its own, two pages of 500 x 300 hooked,
// and the property list (the palette's selection manager) beside it.
class SurfaceTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new element of ClassName at Bounds on Page (default: the first).
    QWidget *Place(const QString &className, const QRect &bounds, TWinPage *page = nullptr);
    TControlHook *HookOf(const QWidget *control) const { return TControlHook::Of(control); }
    // The names of the selected elements in selection order.
    QStringList SelectedNames() const;
    // The whole form as a template writes it.
    QByteArray Written() const;
    // The calls of OnChange since the last call of this, then forgotten.
    std::vector<ChangeCall> TakeChanges();

    // Mouse gestures on a widget at a point of the screen (QTest does not
    // move the cursor, and the widget moves under it during a drag).
    void Press(QWidget *widget, QPoint global, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MoveTo(QWidget *widget, QPoint global, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(QWidget *widget, QPoint global);
    // A left click at (5, 5) of Widget.
    void Click(QWidget *widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A point of the screen on the design grid, near Local of Widget.
    static QPoint OnGrid(const QWidget *widget, QPoint local);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QWidget *window = nullptr;
    QPointer<TVxFrame> frame;
    TWinPage *page1 = nullptr;
    TWinPage *page2 = nullptr;
    TPropertyEdit *list = nullptr;
    std::vector<ChangeCall> changes;
    QList<QWidget *> edited; // controls OnEdit asked for
};
