#pragma once

#include <QAbstractListModel>
#include <QList>

class QWidget;
class TControlHook;

// The lines of the element list, one per hooked element in the order of
// hooking. A line's text is worked out when the list shows it, so hooking
// thousands of elements costs one pointer each.
class TElementListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Hook gets the next place in the order of hooking.
    void Append(TControlHook *hook);
    void Remove(int line);
    // The line of Hook, -1 for none.
    int LineOf(const TControlHook *hook) const;
    TControlHook *HookAt(int line) const;
    void Refresh(int line);

private:
    QList<TControlHook *> m_hooks;
    quint64 m_lastSequence = 0;
};

// "Page1.VxLabel1: TVxLabel", or "All_Pages.VxLabel1: TVxLabel" for an
// element shown on all pages.
QString ElementText(const QWidget *control);
