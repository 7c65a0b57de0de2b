#pragma once

#include <QString>

#include "base/vxerror.h"

class TXmlDocument;

// What a file holds, told by its extension as the programs tell it.
enum class TFileKind { Form, Template, CompressedReply, XmlReply, TextReply, Unknown };

TFileKind KindOf(const QString &fileName);

// A kind of file a delivery button writes: a whole form or one of the three
// reply kinds.
bool IsDeliveredKind(TFileKind kind);

// A compressed file whose data does not inflate: the case the frame reports
// as a form it cannot read.
class EDamagedFile : public EVxError
{
public:
    using EVxError::EVxError;
};

// Reads a delivered file as its document: a form (.vxf, .~vxf) or compressed
// reply (.vxr) inflated and parsed, an XML reply parsed, a text reply read as
// its text list. Throws EDamagedFile for data that does not inflate, EVxError
// for a file that cannot be opened, is too big or is not well-formed, or is
// of another kind.
void ReadDeliveredFile(const QString &fileName, TXmlDocument &document);
