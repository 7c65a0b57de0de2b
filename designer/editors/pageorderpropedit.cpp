/*
 * Lets the user reorder the frame's pages in a list and writes the new order back on OK. SetTarget
 * fills the list with one item per page caption, each item carrying its page object in
 * Qt::UserRole. The arrow buttons move the current item through MoveSelected. Commit reads the
 * pages back in list order through PageOf and gives them to the frame, together with the selected
 * row as the active page.
 */
#include "designer/editors/pageorderpropedit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/editors/editorwidgets.h"

namespace {

// Recovers the page stored in the item's user data; the result is null when the stored object is
// not a TWinPage.
TWinPage *PageOf(const QListWidgetItem *item)
{
    return qobject_cast<TWinPage *>(item->data(Qt::UserRole).value<QObject *>());
}

} // namespace

TPageOrderPropEdit::TPageOrderPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      PageList(new QListWidget(this)),
      MoveUpButton(new QToolButton(this)),
      MoveDnButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("PageOrderPropEdit"));
    setWindowTitle(tr("Page order"));
    resize(240, 193);
    PageList->setObjectName(QStringLiteral("PageList"));
    MoveUpButton->setObjectName(QStringLiteral("MoveUpButton"));
    MoveDnButton->setObjectName(QStringLiteral("MoveDnButton"));
    MoveUpButton->setArrowType(Qt::UpArrow);
    MoveDnButton->setArrowType(Qt::DownArrow);
    MoveUpButton->setToolTip(tr("Move up"));
    MoveDnButton->setToolTip(tr("Move down"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Pages"), this), 0, 0);
    // The list spans rows 1 to 3 beside the two buttons, and row 3 takes the stretch, so the
    // buttons stay at the top.
    layout->addWidget(PageList, 1, 0, 3, 1);
    layout->addWidget(MoveUpButton, 1, 1);
    layout->addWidget(MoveDnButton, 2, 1);
    layout->setRowStretch(3, 1);
    layout->addWidget(NewEditorButtons(this), 4, 0, 1, 2);

    connect(MoveUpButton, &QToolButton::clicked, this, &TPageOrderPropEdit::MoveUp);
    connect(MoveDnButton, &QToolButton::clicked, this, &TPageOrderPropEdit::MoveDown);
}

void TPageOrderPropEdit::SetTarget(QObject *target)
{
    m_frame = qobject_cast<TVxFrame *>(target);
    if (!m_frame)
        return;
    // A target that is not a frame returns before this point and leaves the list as it was.
    PageList->clear();
    for (const auto &[caption, page] : m_frame->PageCaptions()) {
        auto *item = new QListWidgetItem(caption, PageList);
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(page));
    }
    // An empty frame leaves no row selected.
    if (PageList->count() > 0)
        PageList->setCurrentRow(m_frame->ActivePageIndex());
}

void TPageOrderPropEdit::MoveUp()
{
    MoveSelected(-1);
}

void TPageOrderPropEdit::MoveDown()
{
    MoveSelected(1);
}

void TPageOrderPropEdit::MoveSelected(int delta)
{
    const int row = PageList->currentRow();
    const int to = row + delta;
    // Nothing moves without a selection or past either end; for example, row 0 moved up gives -1.
    if (row < 0 || to < 0 || to >= PageList->count())
        return;
    // takeItem removes the row first, so To counts in the shortened list: with A, B, C and B
    // current, moving down takes B and inserts it at 2, giving A, C, B.
    PageList->insertItem(to, PageList->takeItem(row));
    PageList->setCurrentRow(to);
}

int TPageOrderPropEdit::Commit(int result)
{
    if (result != Accepted || !m_frame)
        return result;
    QList<TWinPage *> pages;
    for (int row = 0; row < PageList->count(); ++row)
        if (TWinPage *page = PageOf(PageList->item(row)))
            pages.append(page);
    // A list that no longer names every page would lose the others.
    if (pages.size() == m_frame->PageCount())
        m_frame->SetPageOrder(pages);
    // The list's current row becomes the frame's active page index, and the colours are refreshed
    // after it.
    m_frame->SetActivePageIndex(PageList->currentRow());
    m_frame->RefreshColors();
    return result;
}
