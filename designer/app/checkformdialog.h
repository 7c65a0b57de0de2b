#pragma once

#include <QDialog>

#include <functional>

#include "core/formchecker.h"

class QListWidget;

// The form checker's findings for the designed form, one line each; choosing
// a line that names an element asks for that element to be shown.
class TCheckFormDialog : public QDialog
{
    Q_OBJECT
public:
    TCheckFormDialog(const QList<TFormFinding> &findings, QWidget *parent = nullptr);

    QListWidget *Findings;
    std::function<void(const QString &element)> OnElementChosen;

    // "Page: element: reason" as a line shows a finding.
    static QString LineOf(const TFormFinding &finding);
};
