#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

#include "base/color.h"
#include "base/valuestrings.h"
#include "base/zipper.h"
#include "core/formfileflags.h"

class QIODevice;
class TDynMenu;
class TSimpleControl;
class TSmallButton;
class TWinPage;
class TWinPages;
class TXMLLink;
class TXmlDocument;

// The live form: its pages, the elements on them (through their links), its
// information list and the strip of small buttons above the pages. It loads a
// form document into controls and saves the controls back.
class TVxFrame : public QWidget
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TVxFrame *sender)>;
    using TXmlEvent = std::function<void(TVxFrame *sender, TXmlDocument &document)>;

    static constexpr int TopPanelHeight = 12;
    // Form sizes and element positions and sizes are read within this bound
    // (positions also below its negative): far beyond any screen, and sums
    // of them cannot overflow.
    static constexpr int MaxExtent = 32767;

    explicit TVxFrame(QWidget *parent = nullptr);
    ~TVxFrame() override;

    // Components of the frame's own design.
    TSimpleControl *VxInternalTopPanel;
    TSmallButton *VxInternalInfoButton;
    TSmallButton *VxInternalSaveButton;
    TSmallButton *VxInternalPrintButton;
    TSmallButton *VxInternalPagesButton;
    TDynMenu *VxInternalPagesMenu;

    TWinPages *Pages;
    TValueStrings Info;

    TNotifyEvent OnInfoClick;
    TNotifyEvent OnOpenFormClick;
    TNotifyEvent OnFormLoaded;
    TNotifyEvent OnPosted;
    TNotifyEvent OnSaveClick;
    TXmlEvent OnReadXml;
    TXmlEvent OnWriteXml;
    TNotifyEvent OnPageChange;
    TNotifyEvent OnInfoChange;

    // Files and streams. Loading and saving throw EVxError for errors of the
    // file system and for malformed XML.
    void LoadFromFile(const QString &fileName);
    void LoadFromStream(QIODevice &stream, TFormFileFlags flags);
    void SaveToFile(const QString &fileName, TFormFileFlags flags);
    void SaveToStream(QIODevice &stream, TFormFileFlags flags);
    // The most text (uncompressed XML) a compressed form may hold: the
    // reader refuses more, so the writer refuses to write more.
    qsizetype MaxFormSize() const { return m_maxFormSize; }
    void SetMaxFormSize(qsizetype size) { m_maxFormSize = size; }
    QString ReplyFileName(const QString &ext) const;
    QString DisplayTitle() const;
    // The value of the element named Name as text: its "Text", else "Value",
    // else "Checked" property; empty for an unknown name or none of the three.
    QString ControlValue(const QString &name) const;
    // Whether the last load found something it could not read (the
    // cannot-read message is then shown after the current event).
    bool LoadFailed() const { return m_failed; }

    // Pages.
    TWinPage *AddPage(bool activate);
    void DeletePage(TWinPage *page);
    void SetPageOrder(const QList<TWinPage *> &pages);
    int PageCount() const;
    TWinPage *Page(int index) const;
    TWinPage *ActivePage() const;
    int ActivePageIndex() const;
    QList<std::pair<QString, TWinPage *>> PageCaptions() const;
    void SetActivePage(TWinPage *page);
    void SetActivePageIndex(int index);
    void RefreshColors();
    void ResetSize();

    // Element links, in stacking order from back to front.
    const QList<TXMLLink *> &Links() const { return m_links; }
    void AddLink(TXMLLink *link);
    void RemoveLink(TXMLLink *link);
    int IndexOfLink(const QWidget *control) const;
    void BringLinkToFront(const QWidget *control);
    void SendLinkToBack(const QWidget *control);
    // Puts Link at Index of the stacking order (an element put back where it was).
    void MoveLink(TXMLLink *link, int index);

    // State.
    bool Loading() const { return m_loading; }
    bool Designing() const { return m_designing; }
    void SetDesigning(bool value);
    bool Modified() const { return m_modified; }
    bool IsModified() const;
    void SetModified(bool value);
    bool ValidateAll();
    void Reset();
    void SetDefaults();
    void ShowStartupMessage();

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // Raises OnOpenFormClick / OnPosted after the current event has been handled.
    void PostOpenFormClick();
    void PostPosted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reads the frame's form state while it loads and saves it.
    friend class TFormFile;

    void CreateButtons();
    // The Print button's action, defined with the printer.
    void VxInternalPrintButtonClick();
    // The frame's dealings with its links that call into them, defined
    // with the rest of the links' bookkeeping.
    void DeleteLinkedElements();
    void ShowLinksPage(TWinPage *page);
    void TellLinksPagesChanged();
    void PagesChange(TWinPage *page, int index);
    void RefreshPageMenu(bool checkActive);
    void InfoChanged();
    void PaintPagesButton(TSmallButton *button, QPainter &canvas);
    void PopupPagesMenu();
    void FocusFirstControl();
    void Raise(const TNotifyEvent &event);

    QList<TXMLLink *> m_links;
    QSet<const TXMLLink *> m_linked; // the same links, for a quick membership test
    qsizetype m_maxFormSize = TZipper::MaxDecompressedSize;
    TColor m_color = clWhite;
    bool m_loading = false;
    bool m_designing = false;
    bool m_modified = false;
    bool m_failed = false;
    bool m_destroying = false;
};
