/*
 * Edits the frame's Info texts and its save and print permissions. RowNames fixes the eleven keys
 * and their row order. SetTarget copies each key's value into the matching row of a TValueList and
 * the two flags into check boxes, and any edit or click raises m_changed. CanClose holds an OK
 * back until the post method row is filled, and Commit writes every row and both flags back to
 * Info in one update.
 */
#include "designer/editors/propviewer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/dialogs.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "designer/editors/actiongroup.h"
#include "designer/editors/editorwidgets.h"
#include "designer/surface/valuelist.h"
#include "xml/xmlvalues.h"

namespace {

// Info keys used outside the rows; PostToMethod is also a row name, which CanClose looks up again.
const QString AllowSave = QStringLiteral("AllowSave");
const QString AllowPrint = QStringLiteral("AllowPrint");
const QString PostToMethod = QStringLiteral("PostToMethod");

} // namespace

const QStringList &TPropViewer::RowNames()
{
    static const QStringList names = {
        QStringLiteral("Title"),
        QStringLiteral("Name"),
        QStringLiteral("Author"),
        QStringLiteral("Edition"),
        PostToMethod,
        QStringLiteral("InformationHint"),
        QStringLiteral("SaveHint"),
        QStringLiteral("PrintHint"),
        QStringLiteral("SelectPageHint"),
        QStringLiteral("User1"),
        QStringLiteral("User2"),
    };
    return names;
}

TPropViewer::TPropViewer(QWidget *parent)
    : TVxPropEdit(parent),
      List(new TValueList(RowNames(), this)),
      AllowSaveCheck(new QCheckBox(tr("Allow save"), this)),
      AllowPrintCheck(new QCheckBox(tr("Allow print"), this))
{
    setObjectName(QStringLiteral("PropViewer"));
    setWindowTitle(tr("Document"));
    resize(372, 307);
    List->setObjectName(QStringLiteral("List"));
    AllowSaveCheck->setObjectName(QStringLiteral("AllowSaveCheck"));
    AllowPrintCheck->setObjectName(QStringLiteral("AllowPrintCheck"));
    // The two columns, 150 and 216 wide, together fill most of the 372-wide window.
    List->setColumnWidth(0, 150);
    List->setColumnWidth(1, 216);
    List->setToolTip(QString());

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(AllowSaveCheck);
    bottom->addWidget(AllowPrintCheck);
    bottom->addStretch();
    bottom->addWidget(NewEditorButtons(this));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 4);
    layout->addWidget(List, 1);
    layout->addLayout(bottom);

    // Any edited cell or clicked box marks the form as changed, and Commit writes nothing without
    // that mark.
    connect(List, &QTableWidget::itemChanged, this, [this] { m_changed = true; });
    for (QCheckBox *check : { AllowSaveCheck, AllowPrintCheck })
        connect(check, &QCheckBox::clicked, this, [this] { m_changed = true; });
}

void TPropViewer::SetTarget(QObject *target)
{
    m_frame = qobject_cast<TVxFrame *>(target);
    if (m_frame) {
        const QStringList &names = RowNames();
        for (int row = 0; row < names.size(); ++row)
            List->SetValue(row, m_frame->Info.ValueOf(names[row]));
        // true is passed as BoolValue's default, so a form that names neither key opens with both
        // boxes checked.
        AllowSaveCheck->setChecked(TFormInfo::BoolValue(m_frame->Info, AllowSave, true));
        AllowPrintCheck->setChecked(TFormInfo::BoolValue(m_frame->Info, AllowPrint, true));
    }
    // Reset after the rows are filled, since SetValue can raise itemChanged and loading should not
    // count as an edit.
    m_changed = false;
}

bool TPropViewer::CanClose(int result)
{
    if (result != Accepted)
        return true;
    // Takes in a cell that is still being typed, so its text counts in the check below.
    List->CommitOpenEditor();
    // PostToMethod is row 4; a value of only spaces counts as empty and keeps the dialog open.
    if (!List->Value(int(RowNames().indexOf(PostToMethod))).trimmed().isEmpty())
        return true;
    Dialogs().MessageDlg(QString::fromLatin1(TActionGroup::NoPostMethodMessage), TMsgDlgType::Warning, mbOK);
    return false;
}

int TPropViewer::Commit(int result)
{
    if (result != Accepted || !m_changed || !m_frame)
        return Rejected;
    TValueStrings &info = m_frame->Info;
    const QStringList &names = RowNames();
    // BeginUpdate and EndUpdate bracket all thirteen writes, and every row is written whether it
    // was edited or not.
    info.BeginUpdate();
    for (int row = 0; row < names.size(); ++row)
        info.SetValue(names[row], List->Value(row));
    info.SetValue(AllowSave, BoolToText(AllowSaveCheck->isChecked()));
    info.SetValue(AllowPrint, BoolToText(AllowPrintCheck->isChecked()));
    info.EndUpdate();
    // Defaults are filled only after Info holds the new values, and the form is then marked
    // modified.
    m_frame->SetDefaults();
    m_frame->SetModified(true);
    return result;
}
