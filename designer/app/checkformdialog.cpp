/*
 * Lists the findings of a form check, one line per finding as built by LineOf, with each line
 * carrying its finding's element name as item data. When the current line changes and that line
 * names an element, OnElementChosen gets the name. Lines without an element, and the single
 * placeholder shown for an empty list, call nothing.
 */
#include "designer/app/checkformdialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

TCheckFormDialog::TCheckFormDialog(const QList<TFormFinding> &findings, QWidget *parent)
    : QDialog(parent), Findings(new QListWidget(this))
{
    setWindowTitle(tr("Check form"));
    resize(480, 260);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Findings);
    for (const TFormFinding &finding : findings) {
        auto *line = new QListWidgetItem(LineOf(finding), Findings);
        // The element name is kept under Qt::UserRole so the handler never has to parse the shown
        // text.
        line->setData(Qt::UserRole, finding.element);
    }
    if (findings.isEmpty())
        Findings->addItem(tr("No faults found."));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The handler reads OnElementChosen at each change, so a caller may set it after construction.
    connect(Findings, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *line) {
        const QString element = line ? line->data(Qt::UserRole).toString() : QString();
        if (!element.isEmpty() && OnElementChosen)
            OnElementChosen(element);
    });
}

QString TCheckFormDialog::LineOf(const TFormFinding &finding)
{
    QStringList parts;
    // Empty parts are dropped so no stray separators appear. Example: page "P1", no element and
    // reason "x" give "P1: x".
    for (const QString &part : { finding.page, finding.element, finding.reason })
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(": "));
}
