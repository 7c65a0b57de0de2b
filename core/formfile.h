#pragma once

#include <QtGlobal>

#include "core/formfileflags.h"

class QByteArray;
class QIODevice;
class QString;
class TComponentNamer;
class TVxFrame;
class TWinPage;
class TXmlDocument;
class TXmlNameIndex;
class TXmlNode;

// A form file read into a frame and the frame written back into one: the
// document layer, compression and the name index, under the frame's
// LoadFromFile, LoadFromStream, SaveToFile and SaveToStream. The frame keeps
// the live form; this holds nothing but the frame it works on.
class TFormFile
{
public:
    explicit TFormFile(TVxFrame &frame) : m_frame(frame) { }

    // As the frame's members of the same names: they throw EVxError for
    // errors of the file system and for malformed XML.
    void LoadFromFile(const QString &fileName);
    void LoadFromStream(QIODevice &stream, TFormFileFlags flags);
    void SaveToFile(const QString &fileName, TFormFileFlags flags);
    void SaveToStream(QIODevice &stream, TFormFileFlags flags);
    // The document a save as Flags builds (ffPlain and ffTextList aside),
    // for a caller that reads it rather than its text.
    void WriteDocument(TXmlDocument &document, TFormFileFlags flags);

private:
    // Loading, step by step.
    // Reads, inflates and parses Stream into Document; true when the zlib
    // stream was damaged (Document is then left empty).
    bool ReadDocument(QIODevice &stream, TFormFileFlags flags, TXmlDocument &document);
    void StartForm(TXmlDocument &document, bool damaged);
    void ReadInformation(const TXmlNode &root);
    void ReadSize(const TXmlNode &gui);
    void BuildForm(TXmlDocument &document, const TXmlNode &gui);
    void CreatePages(const TXmlNode &gui);
    void CreateElements(const TXmlNode &pageNode, TWinPage *page, TComponentNamer &namer);
    void ReadLinks(TXmlDocument &document);
    void FinishForm();

    // Saving, step by step.
    // The root's version, the information and the pages, as the flags ask.
    void WriteHead(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags);
    // The elements' nodes, then the frame's OnWriteXml handler.
    void WriteBody(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags);
    void WriteInformation(TXmlDocument &document, TXmlNameIndex &index);
    void WritePages(TXmlDocument &document);
    void WriteLinks(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags);
    // The whole document as Flags ask: text list, readable XML or the zlib
    // stream of compact XML; TextSize is the compact text's size.
    QByteArray Serialise(TXmlDocument &document, TFormFileFlags flags, qsizetype &textSize) const;
    // The links' part of a compressed save of layout and values, written and
    // compressed as it goes: true, the zlib stream (empty if compressing
    // failed or the text went past the size limit) and the size of the text,
    // or false, having written nothing, when an element is off the pages.
    // The document's compact text, compressed as every compressed save
    // compresses it; TextSize tells the text's length.
    QByteArray Compress(const TXmlDocument &document, qsizetype &textSize) const;
    bool WriteCompressedInStages(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags, QByteArray &bytes,
                                 qsizetype &textSize);
    void WriteBytes(QIODevice &stream, const QByteArray &bytes, TFormFileFlags flags, qsizetype textSize) const;

    TVxFrame &m_frame;
};
