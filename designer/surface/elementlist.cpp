/*
 * Keeps the element list's lines as bare hook pointers in the order of their sequence numbers,
 * which Append hands out, and builds a line's text only when a view asks for it. LineOf relies on
 * that order to find a hook by binary search, and Remove keeps the order, since taking one line
 * out leaves the rest sorted.
 */
#include "designer/surface/elementlist.h"

#include <QVariant>

#include <algorithm>
#include <QWidget>

#include "core/xmllink.h"
#include "designer/surface/designhook.h"

int TElementListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hooks.size());
}

QVariant TElementListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_hooks.size() || role != Qt::DisplayRole)
        return {};
    return ElementText(m_hooks[index.row()]->Control());
}

void TElementListModel::Append(TControlHook *hook)
{
    // Sequences start at 1 and only grow, so a new hook always sorts after every line already
    // there.
    hook->Sequence = ++m_lastSequence;
    const int line = int(m_hooks.size());
    beginInsertRows(QModelIndex(), line, line);
    m_hooks.append(hook);
    endInsertRows();
}

void TElementListModel::Remove(int line)
{
    beginRemoveRows(QModelIndex(), line, line);
    m_hooks.removeAt(line);
    endRemoveRows();
}

int TElementListModel::LineOf(const TControlHook *hook) const
{
    if (!hook)
        return -1;
    // Lines are in the order of hooking: a search, not a walk over thousands.
    const auto it =
        std::lower_bound(m_hooks.cbegin(), m_hooks.cend(), hook->Sequence,
                         [](const TControlHook *line, quint64 sequence) { return line->Sequence < sequence; });
    // A hook that is not in this list, or that was removed, lands on another line or past the end
    // and gives -1.
    return it != m_hooks.cend() && *it == hook ? int(it - m_hooks.cbegin()) : -1;
}

TControlHook *TElementListModel::HookAt(int line) const
{
    return line >= 0 && line < m_hooks.size() ? m_hooks[line] : nullptr;
}

void TElementListModel::Refresh(int line)
{
    const QModelIndex changed = index(line);
    Q_EMIT dataChanged(changed, changed, { Qt::DisplayRole });
}

QString ElementText(const QWidget *control)
{
    bool floating = false;
    // A link's DoFloat decides; a control without a link falls back on its own DoFloat property
    // and floats when it is above zero.
    if (const auto *link = qobject_cast<TXMLLink *>(control->property("Link").value<QObject *>()))
        floating = link->DoFloat;
    else
        floating = control->property("DoFloat").toInt() > 0;
    const QString place = floating ? QStringLiteral("All_Pages")
                                   : (control->parentWidget() ? control->parentWidget()->objectName() : QString());
    return place + QLatin1Char('.') + control->objectName() + QStringLiteral(": ")
        + QString::fromLatin1(control->metaObject()->className());
}
