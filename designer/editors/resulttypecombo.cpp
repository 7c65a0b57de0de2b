/*
 * A combo of four result types that remembers the type it was loaded with, so ResultType returns
 * that type unchanged when it matches no entry.
 */
#include "designer/editors/resulttypecombo.h"

TResultTypeCombo::TResultTypeCombo(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("ResultTypeCombo"));
    addItems(ResultTypes());
}

const QStringList &TResultTypeCombo::ResultTypes()
{
    static const QStringList types = { QStringLiteral("vxf"), QStringLiteral("vxr"), QStringLiteral("xml"),
                                       QStringLiteral("txt") };
    return types;
}

void TResultTypeCombo::SetResultType(const QString &type)
{
    m_loaded = type;
    // For "pdf", indexOf gives -1, which clears the selection; "xml" selects index 2.
    setCurrentIndex(ResultTypes().indexOf(type));
}

QString TResultTypeCombo::ResultType() const
{
    return currentIndex() < 0 ? m_loaded : currentText();
}
