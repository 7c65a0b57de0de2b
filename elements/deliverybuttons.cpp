#include "elements/deliverybuttons.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "base/datetime.h"
#include "base/dialogs.h"
#include "base/filemanager.h"
#include "base/vxapplication.h"
#include "base/widgetcolors.h"
#include "core/element.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "delivery/ftpuploader.h"
#include "delivery/internetmanager.h"
#include "elements/elementnodes.h"
#include "xml/xmlvalues.h"

TFormFileFlags ResultTypeFlags(const QString &resultType)
{
    static const struct
    {
        const char *type;
        TFormFileFlags flags;
    } types[] = {
        {"vxf", ffForm},
        {"vxr", ffValues | ffInformation},
        {"xml", ffValues | ffInformation | ffPlain},
        {"txt", ffValues | ffInformation | ffPlain | ffTextList},
    };
    for (const auto &entry : types)
        if (resultType == QLatin1String(entry.type))
            return entry.flags;
    return 0;
}

QString SafeReplyFileName(const TVxFrame &frame, const QString &ext)
{
    QString name = frame.ReplyFileName(ext);
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    return name.replace(QLatin1String(".."), QLatin1String("_"));
}

// ---------------------------------------------------------------- stamp

TDeliveryStamp::TDeliveryStamp(TValueStrings &info, QString name)
    : m_info(info), m_name(std::move(name)), m_existed(info.IndexOfName(m_name) >= 0),
      m_oldValue(info.ValueOf(m_name))
{
    m_info.SetValue(m_name, DateTimeToText(Now()));
}

void TDeliveryStamp::Restore()
{
    if (m_existed)
        m_info.SetValue(m_name, m_oldValue);
    else
        m_info.Delete(m_info.IndexOfName(m_name));
}

// ---------------------------------------------------------------- common button

TVxDeliveryButton::TVxDeliveryButton(QObject *owner)
{
    InitElement(this, owner);
    SetElementFont(this);
    SetControlColor(this, clBtnFace);
    resize(75, 25);
    connect(this, &QPushButton::clicked, this, &TVxDeliveryButton::Clicked);
}

TVxFrame *TVxDeliveryButton::Frame() const
{
    return m_link->Frame();
}

void TVxDeliveryButton::Clicked()
{
    // Errors of the file system end in the error box here, before they could
    // unwind through the button's own event handling.
    try {
        if (MayDeliver())
            Deliver();
    } catch (const std::exception &error) {
        TVxApplication::ShowException(error);
    }
}

bool TVxDeliveryButton::MayDeliver()
{
    TVxFrame *frame = Frame();
    if (!frame || frame->Designing())
        return false;
    // Unlike the notice at start-up this blocks, and shows the form's own
    // text even when that is empty.
    if (TFormInfo::IsExpired(frame->Info, false)) {
        Dialogs().ShowMessage(frame->Info.ValueOf(QStringLiteral("ExpireMessage")));
        return false;
    }
    if (!frame->ValidateAll()) {
        Dialogs().ShowMessage(frame->Info.ValueOf(QStringLiteral("ValidationFailMessage")));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- save

TVxSaveFile::TVxSaveFile(QObject *owner) : TVxDeliveryButton(owner)
{
    m_link = new TVxFileLink(this);
    SetLink(m_link);
}

void TVxSaveFile::Deliver()
{
    TVxFrame *frame = Frame();
    if (m_useDialog) {
        TFileDialogRequest request;
        request.kind = TFileDialogRequest::Save;
        request.fileName = SafeReplyFileName(*frame, QStringLiteral(".vxf"));
        request.filter = QStringLiteral("Vx Forms (*.vxf)");
        request.defaultSuffix = QStringLiteral("vxf");
        const std::optional<QString> chosen = Dialogs().FileDialog(request);
        if (!chosen)
            return;
        TDeliveryStamp stamp(frame->Info, QStringLiteral("LastSaved"));
        frame->SaveToFile(*chosen, ffForm);
        return;
    }
    if (m_resultPath.isEmpty())
        return;
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastSaved"));
    QString folder = TFileManager::ToSlashes(m_resultPath);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (const TFormFileFlags flags = ResultTypeFlags(ResultType()))
        frame->SaveToFile(folder + SafeReplyFileName(*frame, ResultType()), flags);
    Dialogs().ShowMessage(ResultMessage());
    frame->PostPosted();
}

// ---------------------------------------------------------------- mail

TVxSendMail::TVxSendMail(QObject *owner) : TVxDeliveryButton(owner)
{
    m_link = new TVxMailLink(this);
    SetLink(m_link);
}

void TVxSendMail::Deliver()
{
    TVxFrame *frame = Frame();
    const QString folder = TFileManager::AppDataFolder(QStringLiteral("Vx\\Form"));
    RemoveOldHandOvers(folder);
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastMailed"));
    // The file stays after the hand-over: a mail program that is already
    // running takes the message at once and reads the attachment later.
    const QString file = folder + SafeReplyFileName(*frame, ResultType());
    if (const TFormFileFlags flags = ResultTypeFlags(ResultType()))
        frame->SaveToFile(file, flags);
    // The event loop turns while the mail program has the message, and the
    // form may be closed or replaced meanwhile (by a host, say): then the
    // hand-over belongs to a form that is gone and nothing more is done.
    const QPointer<TVxSendMail> self(this);
    QString failure;
    const bool sent = TInternetManager::SendMail(m_subject, m_body, file, QString(), QString(), m_recepientName,
                                                 m_recepientMail, &failure);
    if (!self)
        return;
    if (!sent) {
        stamp.Restore();
        Dialogs().MessageDlg(QStringLiteral("The form was not mailed. ") + failure, TMsgDlgType::Error, mbOK);
        return;
    }
    Dialogs().ShowMessage(ResultMessage());
    frame->PostPosted();
}

void TVxSendMail::RemoveOldHandOvers(const QString &folder)
{
    // A day is long past the time any mail program needs to read its
    // attachment.
    const QDateTime limit = QDateTime::currentDateTime().addDays(-1);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files)
        if (file.lastModified() < limit)
            QFile::remove(file.filePath());
}

// ---------------------------------------------------------------- FTP

TVxSendFtp::TVxSendFtp(QObject *owner) : TVxDeliveryButton(owner)
{
    m_link = new TVxFTPLink(this);
    SetLink(m_link);
}

QString TVxSendFtp::RemoteFolder(const QString &path)
{
    if (path.isEmpty())
        return path;
    QString folder = path;
    if (folder.endsWith(QLatin1Char('\\')))
        folder[folder.size() - 1] = QLatin1Char('/');
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void TVxSendFtp::Deliver()
{
    TVxFrame *frame = Frame();
    m_path = RemoteFolder(m_path);
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastFTPSend"));
    // Into memory, so the form's "FileName" stays what it was.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (const TFormFileFlags flags = ResultTypeFlags(ResultType()))
        frame->SaveToStream(stream, flags);
    const QString remotePath = m_path + SafeReplyFileName(*frame, ResultType());
    if (TFTPUploader::UploadStream(stream, m_host, remotePath, m_port, ResultMessage(), m_password, m_userName))
        frame->PostPosted();
    else
        stamp.Restore();
}

// ---------------------------------------------------------------- links

TVxFileLink::TVxFileLink(TVxSaveFile *button) : TXMLLink(button, "TVxFileLink"), m_button(button) {}

void TVxFileLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_button->setText(Node.Find("Caption").Text());
    ReadTabOrder(Node, m_button);
    m_button->SetResultPath(Node.Find("ResultPath").Text());
    m_button->SetResultMessage(Node.Find("ResultMessage").Text());
    m_button->SetResultType(Node.Find("ResultType").Text());
    m_button->SetUseDialog(ElementTextToBool(Node.Find("UseDialog").Text(), true));
}

void TVxFileLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_button->text());
    WriteTabOrder(Node, m_button);
    Node.FindOrCreate("ResultPath").SetText(m_button->ResultPath());
    Node.FindOrCreate("ResultMessage").SetText(m_button->ResultMessage());
    Node.FindOrCreate("ResultType").SetText(m_button->ResultType());
    Node.FindOrCreate("UseDialog").SetText(BoolToText(m_button->UseDialog()));
}

void TVxFileLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}

TVxMailLink::TVxMailLink(TVxSendMail *button) : TXMLLink(button, "TVxMailLink"), m_button(button) {}

void TVxMailLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_button->setText(Node.Find("Caption").Text());
    m_button->SetResultType(Node.Find("ResultType").Text());
    m_button->SetRecepientName(Node.Find("RecepientName").Text());
    m_button->SetRecepientMail(Node.Find("RecepientMail").Text());
    m_button->SetSubject(Node.Find("Subject").Text());
    m_button->SetBody(Node.Find("Body").Text());
    m_button->SetResultMessage(Node.Find("ResultMessage").Text());
    ReadTabOrder(Node, m_button);
}

void TVxMailLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_button->text());
    Node.FindOrCreate("ResultType").SetText(m_button->ResultType());
    Node.FindOrCreate("RecepientName").SetText(m_button->RecepientName());
    Node.FindOrCreate("RecepientMail").SetText(m_button->RecepientMail());
    Node.FindOrCreate("Subject").SetText(m_button->Subject());
    Node.FindOrCreate("Body").SetText(m_button->Body());
    Node.FindOrCreate("ResultMessage").SetText(m_button->ResultMessage());
    WriteTabOrder(Node, m_button);
}

void TVxMailLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}

TVxFTPLink::TVxFTPLink(TVxSendFtp *button) : TXMLLink(button, "TVxFTPLink"), m_button(button) {}

void TVxFTPLink::ReadXml()
{
    TXMLLink::ReadXml();
    m_button->setText(Node.Find("Caption").Text());
    m_button->SetResultType(Node.Find("ResultType").Text());
    m_button->SetHost(Node.Find("Host").Text());
    m_button->SetPort(TextToInt(Node.Find("Port").Text(), 21));
    m_button->SetPath(Node.Find("Path").Text());
    m_button->SetUserName(Node.Find("UserName").Text());
    m_button->SetPassword(Node.Find("Password").Text());
    m_button->SetResultMessage(Node.Find("ResultMessage").Text());
    ReadTabOrder(Node, m_button);
}

void TVxFTPLink::WriteXml()
{
    TXMLLink::WriteXml();
    if (!(WriteFlags & ffLayout))
        return;
    Node.FindOrCreate("Caption").SetText(m_button->text());
    Node.FindOrCreate("ResultType").SetText(m_button->ResultType());
    Node.FindOrCreate("Host").SetText(m_button->Host());
    Node.FindOrCreate("Port").SetText(IntToText(m_button->Port()));
    Node.FindOrCreate("Path").SetText(m_button->Path());
    Node.FindOrCreate("UserName").SetText(m_button->UserName());
    Node.FindOrCreate("Password").SetText(m_button->Password());
    Node.FindOrCreate("ResultMessage").SetText(m_button->ResultMessage());
    WriteTabOrder(Node, m_button);
}

void TVxFTPLink::PageChanged(TWinPage *page)
{
    FloatTo(page);
}
