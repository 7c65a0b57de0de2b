#pragma once

#include <QPushButton>

#include "core/element.h"
#include "core/formfileflags.h"
#include "core/xmllink.h"

class TValueStrings;
class TVxFrame;

// The buttons that deliver the filled-in form: into a file or folder, by mail
// through the user's mail program, or by FTP upload. Each checks the form's
// expiry and validation first, stamps the delivery time into the form's
// information before saving (so the delivered form carries it) and takes the
// stamp back when the delivery fails.

// The save flags of a result type ("vxf", "vxr", "xml", "txt", compared with
// case); 0 for any other text, which delivers no file.
TFormFileFlags ResultTypeFlags(const QString &resultType);

// The frame's reply file name for Ext, made safe to put under a folder: the
// parts that come from the form cannot name another folder, so path
// separators, control characters and ".." become "_".
QString SafeReplyFileName(const TVxFrame &frame, const QString &ext);

// One of "LastSaved", "LastMailed", "LastFTPSend" set to now, with what it
// replaced, so a failed delivery leaves the information as it was.
class TDeliveryStamp
{
public:
    TDeliveryStamp(TValueStrings &info, QString name);
    void Restore();

private:
    TValueStrings &m_info;
    QString m_name;
    bool m_existed;
    QString m_oldValue;
};

class TVxDeliveryButton : public QPushButton, public TElement<TXMLLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(QString ResultType READ ResultType WRITE SetResultType)
    Q_PROPERTY(QString ResultMessage READ ResultMessage WRITE SetResultMessage)
public:
    QString ResultType() const { return m_resultType; }
    void SetResultType(const QString &value) { m_resultType = value; }
    QString ResultMessage() const { return m_resultMessage; }
    void SetResultMessage(const QString &value) { m_resultMessage = value; }

protected:
    explicit TVxDeliveryButton(QObject *owner);
    TVxFrame *Frame() const;
    // The delivery itself, after expiry and validation have passed.
    virtual void Deliver() = 0;

private:
    void Clicked();
    // Outside the designer: not expired, and every validation passes; a
    // refusal has shown the form's own message.
    bool MayDeliver();

    QString m_resultType = QStringLiteral("vxf");
    QString m_resultMessage = QStringLiteral("Thank you for the reply");
};

// Saves the form into ResultPath, or with UseDialog where the user chooses.
class TVxSaveFile : public TVxDeliveryButton
{
    Q_OBJECT
    Q_PROPERTY(QString ResultPath READ ResultPath WRITE SetResultPath)
    Q_PROPERTY(bool UseDialog READ UseDialog WRITE SetUseDialog)
public:
    explicit TVxSaveFile(QObject *owner);

    QString ResultPath() const { return m_resultPath; }
    void SetResultPath(const QString &value) { m_resultPath = value; }
    bool UseDialog() const { return m_useDialog; }
    void SetUseDialog(bool value) { m_useDialog = value; }

protected:
    void Deliver() override;

private:
    QString m_resultPath;
    bool m_useDialog = true;
};

// Hands the form as an attachment to the user's mail program. The form is
// saved for it in the work folder and left there; files of earlier hand-overs
// go once they are a day old.
class TVxSendMail : public TVxDeliveryButton
{
    Q_OBJECT
    Q_PROPERTY(QString RecepientName READ RecepientName WRITE SetRecepientName)
    Q_PROPERTY(QString RecepientMail READ RecepientMail WRITE SetRecepientMail)
    Q_PROPERTY(QString Subject READ Subject WRITE SetSubject)
    Q_PROPERTY(QString Body READ Body WRITE SetBody)
public:
    explicit TVxSendMail(QObject *owner);

    QString RecepientName() const { return m_recepientName; }
    void SetRecepientName(const QString &value) { m_recepientName = value; }
    QString RecepientMail() const { return m_recepientMail; }
    void SetRecepientMail(const QString &value) { m_recepientMail = value; }
    QString Subject() const { return m_subject; }
    void SetSubject(const QString &value) { m_subject = value; }
    QString Body() const { return m_body; }
    void SetBody(const QString &value) { m_body = value; }

protected:
    void Deliver() override;

private:
    static void RemoveOldHandOvers(const QString &folder);

    QString m_recepientName;
    QString m_recepientMail;
    QString m_subject;
    QString m_body;
};

// Uploads the form to an FTP server. The password is kept in the form as
// plain text (the file format wants it there) but never logged or shown.
class TVxSendFtp : public TVxDeliveryButton
{
    Q_OBJECT
    Q_PROPERTY(QString Host READ Host WRITE SetHost)
    Q_PROPERTY(int Port READ Port WRITE SetPort)
    Q_PROPERTY(QString Path READ Path WRITE SetPath)
    Q_PROPERTY(QString UserName READ UserName WRITE SetUserName)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword)
public:
    explicit TVxSendFtp(QObject *owner);

    QString Host() const { return m_host; }
    void SetHost(const QString &value) { m_host = value; }
    int Port() const { return m_port; }
    void SetPort(int value) { m_port = value; }
    QString Path() const { return m_path; }
    void SetPath(const QString &value) { m_path = value; }
    QString UserName() const { return m_userName; }
    void SetUserName(const QString &value) { m_userName = value; }
    QString Password() const { return m_password; }
    void SetPassword(const QString &value) { m_password = value; }

    // Path as a remote folder: a final backslash becomes "/", and a "/" ends
    // it unless it is empty.
    static QString RemoteFolder(const QString &path);

protected:
    void Deliver() override;

private:
    QString m_host;
    int m_port = 21;
    QString m_path;
    QString m_userName = QStringLiteral("anonymous");
    QString m_password;
};
