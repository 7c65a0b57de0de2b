#pragma once

class QByteArray;

// The design surface's figures ("design/..."), registered with Google
// Benchmark: Compressed is the large ".vxf", Ui the ".ui" of the same widgets.
void RegisterDesignFigures(const QByteArray &compressed, const QByteArray &ui);
