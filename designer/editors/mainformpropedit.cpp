/*
 * Edits the designed form's size and the caption, name and background colour of its active page.
 * SetTarget finds the frame inside the target window, shows the window's size less the chrome
 * above the pages, and loads the active page if there is one. Commit resizes the window and frame,
 * then writes the caption, name and colour in that order. SetPageName throws when it refuses a
 * name, so size and caption can already be written when a refusal stops the rest. m_partlyWritten
 * remembers this so that a later cancel still returns Accepted.
 */
#include "designer/editors/mainformpropedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/updown.h"

namespace {

// An edit box with its up-down beside it, in a row of Layout.
TUpDown *AddSizeRow(QFormLayout *layout, const QString &label, QLineEdit *edit, QWidget *parent)
{
    // Width and height share the range MinFormSize to MaxFormSize.
    auto *updown = new TUpDown(TMainFormPropEdit::MinFormSize, TMainFormPropEdit::MaxFormSize, parent);
    layout->addRow(label, UpDownRow(edit, updown));
    return updown;
}

} // namespace

TMainFormPropEdit::TMainFormPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      SizeGroup(new QGroupBox(tr("Form size"), this)),
      FormWidthEdit(new QLineEdit(SizeGroup)),
      FormHeightEdit(new QLineEdit(SizeGroup)),
      PageTitleEdit(new QLineEdit(this)),
      PageNameEdit(new QLineEdit(this)),
      PageColorEdit(new TColorEdit(this))
{
    setObjectName(QStringLiteral("MainFormPropEdit"));
    setWindowTitle(tr("Properties Pages"));
    resize(230, 274);
    FormWidthEdit->setObjectName(QStringLiteral("FormWidthEdit"));
    FormHeightEdit->setObjectName(QStringLiteral("FormHeightEdit"));
    PageTitleEdit->setObjectName(QStringLiteral("PageTitleEdit"));
    PageNameEdit->setObjectName(QStringLiteral("PageNameEdit"));
    PageColorEdit->setObjectName(QStringLiteral("PageColorEdit"));
    AcceptLettersAndDigitsOnly(PageNameEdit);

    auto *sizes = new QFormLayout(SizeGroup);
    FormWidther = AddSizeRow(sizes, tr("Width"), FormWidthEdit, SizeGroup);
    FormHeighter = AddSizeRow(sizes, tr("Height"), FormHeightEdit, SizeGroup);
    FormWidther->setObjectName(QStringLiteral("FormWidther"));
    FormHeighter->setObjectName(QStringLiteral("FormHeighter"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SizeGroup);
    layout->addWidget(new QLabel(tr("Tab title"), this));
    layout->addWidget(PageTitleEdit);
    layout->addWidget(new QLabel(tr("Page name"), this));
    layout->addWidget(PageNameEdit);
    layout->addWidget(new QLabel(tr("Page background color"), this));
    layout->addWidget(PageColorEdit);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));
}

int TMainFormPropEdit::ChromeHeight()
{
    // The extra 1 is the focus line between the top panel and the pages.
    return TVxFrame::TopPanelHeight + 1;
}

void TMainFormPropEdit::SetTarget(QObject *target)
{
    m_window = qobject_cast<QWidget *>(target);
    // If the target is not a widget or holds no TVxFrame, m_frame stays null: nothing is loaded
    // and Commit writes nothing.
    m_frame = m_window ? m_window->findChild<TVxFrame *>() : nullptr;
    if (!m_frame)
        return;
    FormWidther->SetPosition(m_window->width());
    // The height shown leaves out the chrome, and Commit adds it back, so an unchanged height
    // gives back the same window height.
    FormHeighter->SetPosition(m_window->height() - ChromeHeight());
    m_page = m_frame->ActivePage();
    if (m_page) {
        PageTitleEdit->setText(m_page->Caption());
        PageNameEdit->setText(m_page->objectName());
        PageColorEdit->SetSelectedColor(m_page->Color());
        return;
    }
    // With no active page, only the size can be edited: the page fields are disabled and show this
    // text instead.
    PageTitleEdit->setText(tr("No pages"));
    for (QWidget *control : { static_cast<QWidget *>(PageTitleEdit), static_cast<QWidget *>(PageNameEdit),
                              static_cast<QWidget *>(PageColorEdit) })
        control->setEnabled(false);
}

int TMainFormPropEdit::Commit(int result)
{
    // After a refused name, a cancel still reports Accepted, because the size and caption have
    // already changed the form.
    if (result != Accepted || !m_frame)
        return m_partlyWritten ? int(Accepted) : result;
    // The frame fills the window below the focus line: both take the size,
    // whether or not the window lays its frame out itself.
    const int width = FormWidther->Position();
    const int height = FormHeighter->Position();
    // For an entered height H, the window becomes H + TopPanelHeight + 1 and the frame H +
    // TopPanelHeight, one pixel short of the window for the focus line.
    m_window->resize(width, height + ChromeHeight());
    m_frame->resize(width, height + TVxFrame::TopPanelHeight);
    if (!m_page)
        return result;
    m_page->SetCaption(PageTitleEdit->text());
    // This is set before SetPageName, which may throw and skip the rest of this method.
    m_partlyWritten = true;
    SetPageName(*m_frame, *m_page, PageNameEdit->text());
    m_page->SetColor(PageColorEdit->SelectedColor());
    m_frame->RefreshColors();
    return result;
}

void SetPageName(TVxFrame &frame, TWinPage &page, const QString &name)
{
    // An exact match changes nothing. A change in case alone goes on to the checks.
    if (page.objectName() == name)
        return;
    // Only valid identifiers get the uniqueness check. Any other name goes straight to
    // SetComponentName.
    if (IsValidIdent(name)) {
        const QObject *other = FindComponent(&frame, name);
        // The pages are searched only when FindComponent found nothing. They are compared without
        // regard to case and without the page being renamed.
        for (int i = 0; !other && i < frame.PageCount(); ++i)
            if (frame.Page(i) != &page && frame.Page(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
                other = frame.Page(i);
        // FindComponent may return the page itself, for example when only the case changes, and
        // that is not a clash.
        if (other && other != &page)
            throw EVxError(QStringLiteral("A component named %1 already exists").arg(name));
    }
    SetComponentName(&page, name);
}
