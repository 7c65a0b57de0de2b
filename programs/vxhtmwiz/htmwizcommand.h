#pragma once

#include <QStringList>

class QTextStream;

namespace HtmlWizard {

enum TStatus { Success = 0, Failed = 2 };

// vxhtmwiz FORM [OUT.html]: writes the form's web page (by default beside
// the form, with the extension ".html"), prints its path on Out and answers
// Success; errors go to Err and answer Failed, having written nothing.
int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

QString Usage();

} // namespace HtmlWizard
