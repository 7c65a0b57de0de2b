/*
 * Runs the three delivery buttons: saving to a file, handing the form to the mail program, and
 * uploading it by FTP. A click goes through Clicked, which calls MayDeliver (frame present, not
 * designing, not expired, all validations passing) and then the subclass's Deliver; a
 * std::exception thrown on the way ends in the application's error box. Each Deliver creates a
 * TDeliveryStamp on the frame's Info before writing the form, so the written form already holds
 * the new time. The mail and FTP buttons call Restore when sending fails. The property tables,
 * built once as function statics, bind each button's caption and settings to the form file through
 * its TXMLLink.
 */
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

// A linear search of four entries, matched exactly, so "VXF" or "vxf " give 0. For example, "xml"
// yields ffValues | ffInformation | ffPlain, and "txt" adds ffTextList to that.
TFormFileFlags ResultTypeFlags(const QString &resultType)
{
    static const struct
    {
        const char *type;
        TFormFileFlags flags;
    } types[] = {
        { "vxf", ffForm },
        { "vxr", ffValues | ffInformation },
        { "xml", ffValues | ffInformation | ffPlain },
        { "txt", ffValues | ffInformation | ffPlain | ffTextList },
    };
    for (const auto &entry : types)
        if (resultType == QLatin1String(entry.type))
            return entry.flags;
    return 0;
}

QString SafeReplyFileName(const TVxFrame &frame, const QString &ext)
{
    // Every character is checked in place. A '/', a '\\', any code below 0x20 and DEL each become
    // '_'.
    QString name = frame.ReplyFileName(ext);
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    // This runs after the character pass and replaces ".." pieces from left to right without
    // overlap. For example, "a/../b" becomes "a_.._b" and then "a___b", and "..." becomes "_.".
    return name.replace(QLatin1String(".."), QLatin1String("_"));
}

// ---------------------------------------------------------------- property tables

namespace {

// Each table is a function-local static that is built on first call. Every button of its kind
// shares it, and its TXMLLink keeps a pointer to it, which the static lifetime keeps valid.
const TPropertyTable &SaveFileProperties()
{
    using E = TVxSaveFile;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::text, &E::setText),
        Bind::TabOrder(),
        Bind::Text<E>("ResultPath", &E::ResultPath, &E::SetResultPath),
        Bind::Text<E>("ResultMessage", &E::ResultMessage, &E::SetResultMessage),
        Bind::Text<E>("ResultType", &E::ResultType, &E::SetResultType),
        Bind::Boolean<E>("UseDialog", true, &E::UseDialog, &E::SetUseDialog),
    };
    return properties;
}

const TPropertyTable &SendMailProperties()
{
    using E = TVxSendMail;
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::text, &E::setText),
        Bind::Text<E>("ResultType", &E::ResultType, &E::SetResultType),
        Bind::Text<E>("RecepientName", &E::RecepientName, &E::SetRecepientName),
        Bind::Text<E>("RecepientMail", &E::RecepientMail, &E::SetRecepientMail),
        Bind::Text<E>("Subject", &E::Subject, &E::SetSubject),
        Bind::Text<E>("Body", &E::Body, &E::SetBody),
        Bind::Text<E>("ResultMessage", &E::ResultMessage, &E::SetResultMessage),
        Bind::TabOrder(),
    };
    return properties;
}

const TPropertyTable &SendFtpProperties()
{
    using E = TVxSendFtp;
    // The Port default of 21 here is the same as m_port's initial value.
    static const TPropertyTable properties{
        Bind::Text<E>("Caption", &E::text, &E::setText),
        Bind::Text<E>("ResultType", &E::ResultType, &E::SetResultType),
        Bind::Text<E>("Host", &E::Host, &E::SetHost),
        Bind::Integer<E>("Port", 21, &E::Port, &E::SetPort),
        Bind::Text<E>("Path", &E::Path, &E::SetPath),
        Bind::Text<E>("UserName", &E::UserName, &E::SetUserName),
        Bind::Text<E>("Password", &E::Password, &E::SetPassword),
        Bind::Text<E>("ResultMessage", &E::ResultMessage, &E::SetResultMessage),
        Bind::TabOrder(),
    };
    return properties;
}

} // namespace

// ---------------------------------------------------------------- stamp

TDeliveryStamp::TDeliveryStamp(TValueStrings &info, QString name)
    : m_info(info), m_name(std::move(name)), m_existed(info.IndexOfName(m_name) >= 0), m_oldValue(info.ValueOf(m_name))
{
    // m_existed and m_oldValue were captured in the initializer list, before this line overwrites
    // the value. They can read m_name there because m_name is declared before them in the class.
    m_info.SetValue(m_name, DateTimeToText(Now()));
}

void TDeliveryStamp::Restore()
{
    // A name that was absent is deleted again rather than set to empty, so Info ends up with the
    // same names as before the stamp.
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
    // Connecting here gives every subclass the same check-then-deliver path. The subclasses only
    // supply Deliver.
    connect(this, &QPushButton::clicked, this, &TVxDeliveryButton::Clicked);
}

TVxFrame *TVxDeliveryButton::Frame() const
{
    // This is null when the link has no frame. MayDeliver refuses in that case, so Deliver can use
    // the frame without checking it.
    return Link()->Frame();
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
    // Expiry is tested first, so an expired form shows only the expiry message even when it would
    // also fail validation.
    if (!frame->ValidateAll()) {
        Dialogs().ShowMessage(frame->Info.ValueOf(QStringLiteral("ValidationFailMessage")));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- save

TVxSaveFile::TVxSaveFile(QObject *owner) : TVxDeliveryButton(owner)
{
    SetLink(new TXMLLink(this, "TVxFileLink", &SaveFileProperties()));
}

void TVxSaveFile::Deliver()
{
    TVxFrame *frame = Frame();
    // With the dialog, the form is saved as .vxf with ffForm whatever ResultType says, and neither
    // the result message nor PostPosted follows.
    if (m_useDialog) {
        TFileDialogRequest request;
        request.kind = TFileDialogRequest::Save;
        request.fileName = SafeReplyFileName(*frame, QStringLiteral(".vxf"));
        request.filter = QStringLiteral("Vx Forms (*.vxf)");
        request.defaultSuffix = QStringLiteral("vxf");
        const std::optional<QString> chosen = Dialogs().FileDialog(request);
        // When the dialog is cancelled, nothing is stamped or saved.
        if (!chosen)
            return;
        TDeliveryStamp stamp(frame->Info, QStringLiteral("LastSaved"));
        frame->SaveToFile(*chosen, ffForm);
        return;
    }
    // With no dialog and no ResultPath, the click does nothing and creates no stamp.
    if (m_resultPath.isEmpty())
        return;
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastSaved"));
    // The folder is given a final '/', so the reply name can be appended directly.
    QString folder = TFileManager::ToSlashes(m_resultPath);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // An unknown ResultType saves no file, yet the message is still shown and PostPosted is still
    // called.
    if (const TFormFileFlags flags = ResultTypeFlags(ResultType()))
        frame->SaveToFile(folder + SafeReplyFileName(*frame, ResultType()), flags);
    Dialogs().ShowMessage(ResultMessage());
    frame->PostPosted();
}

// ---------------------------------------------------------------- mail

TVxSendMail::TVxSendMail(QObject *owner) : TVxDeliveryButton(owner)
{
    SetLink(new TXMLLink(this, "TVxMailLink", &SendMailProperties()));
}

void TVxSendMail::Deliver()
{
    TVxFrame *frame = Frame();
    const QString folder = TFileManager::AppDataFolder(QStringLiteral("Vx\\Form"));
    // Old files are cleared before the new one is written, so the file about to be saved cannot be
    // among those removed.
    RemoveOldHandOvers(folder);
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastMailed"));
    // The file stays after the hand-over: a mail program that is already
    // running takes the message at once and reads the attachment later.
    const QString file = folder + SafeReplyFileName(*frame, ResultType());
    // With an unknown ResultType no file is written here. The path is still passed on to SendMail.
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
    // On failure the stamp is taken back so that Info no longer records a mailing. The failure
    // text from SendMail is appended to the dialog's message.
    if (!sent) {
        stamp.Restore();
        Dialogs().MessageDlg(QStringLiteral("The form was not mailed. ") + failure, TMsgDlgType::Error, mbOK);
        return;
    }
    Dialogs().ShowMessage(ResultMessage());
    frame->PostPosted();
}

// Only plain files directly in the folder are looked at, hidden ones included and symbolic links
// left out; subfolders are not entered. A file last modified more than 24 hours before now is
// removed, and a failed remove is ignored.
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
    SetLink(new TXMLLink(this, "TVxFTPLink", &SendFtpProperties()));
}

// For example, "pub\\in\\" becomes "pub\\in/" with its inner backslash kept, "pub" becomes "pub/",
// and an empty path stays empty, so the reply name is then used alone.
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
    // m_path is rewritten in place, so the Path property returns the normalized folder from now
    // on.
    m_path = RemoteFolder(m_path);
    TDeliveryStamp stamp(frame->Info, QStringLiteral("LastFTPSend"));
    // Into memory, so the form's "FileName" stays what it was.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // With an unknown ResultType the buffer stays empty, and that empty stream is still uploaded.
    if (const TFormFileFlags flags = ResultTypeFlags(ResultType()))
        frame->SaveToStream(stream, flags);
    const QString remotePath = m_path + SafeReplyFileName(*frame, ResultType());
    // ResultMessage is handed to the uploader rather than shown here. On failure this method only
    // restores the stamp and shows nothing itself.
    if (TFTPUploader::UploadStream(stream, m_host, remotePath, m_port, ResultMessage(), m_password, m_userName))
        frame->PostPosted();
    else
        stamp.Restore();
}
