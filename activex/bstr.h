#pragma once

#include <QString>

#include "activex/comstyle.h"

// The library's length-prefixed strings. Every BSTR that crosses the
// interface is made and freed here, so host and control agree on the layout.
BSTR AllocBstr(const OLECHAR *text, UINT length);
// Text up to its terminating zero; nullptr gives nullptr.
BSTR AllocBstrZ(const OLECHAR *text);
void FreeBstr(BSTR text);
UINT BstrLength(BSTR text);

QString BstrToQString(BSTR text);
BSTR QStringToBstr(const QString &text);
