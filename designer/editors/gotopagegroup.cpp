/*
 * Keeps the page list, the check box and m_pageIndex in step for a link editor. User actions are
 * ignored while the editor is Loading, since Load sets the controls itself.
 */
#include "designer/editors/gotopagegroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "core/vxframe.h"
#include "designer/editors/vxpropedit.h"

TGotoPageGroup::TGotoPageGroup(TVxPropEdit *editor, bool withCheck, QWidget *parent)
    : QWidget(parent),
      GotoCombo(new QComboBox(this)),
      GotoCheck(new QCheckBox(tr("Link to a page"), this)),
      m_editor(editor)
{
    GotoCombo->setObjectName(QStringLiteral("GotoCombo"));
    GotoCheck->setObjectName(QStringLiteral("GotoCheck"));
    GotoCheck->setVisible(withCheck);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GotoCheck);
    layout->addWidget(GotoCombo);

    connect(GotoCombo, &QComboBox::activated, this, [this](int index) {
        if (m_editor->Loading)
            return;
        m_pageIndex = index;
        GotoCheck->setChecked(index >= 0);
    });
    connect(GotoCheck, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_editor->Loading)
            return;
        // Checking the box links the first page, and unchecking it clears the list. For example,
        // with three pages, checking picks index 0, while with no pages the index stays -1 and the
        // box unchecks.
        GotoCombo->setCurrentIndex(checked ? 0 : -1);
        m_pageIndex = GotoCombo->currentIndex();
        // A form without pages has no first page to link to.
        GotoCheck->setChecked(m_pageIndex >= 0);
    });
}

void TGotoPageGroup::Load(const TVxFrame &frame, int pageIndex)
{
    GotoCombo->clear();
    for (const auto &[caption, page] : frame.PageCaptions())
        GotoCombo->addItem(caption);
    // An index beyond the listed pages selects nothing in the list, while PageIndex() still
    // returns it as given.
    GotoCombo->setCurrentIndex(pageIndex < GotoCombo->count() ? pageIndex : -1);
    m_pageIndex = pageIndex;
    GotoCheck->setChecked(pageIndex >= 0);
}
