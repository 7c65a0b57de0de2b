/*
 * Keeps a form's information as name=value lines in a TValueStrings list that the caller owns.
 * Reset lays down the standard names with empty values. SetDefaults fills blank entries and stamps
 * identity and modification. IsExpired and ShowStartupMessage read the expiry and message entries
 * to warn the user. Every method is static and works only on the list passed in.
 */
#include "core/forminfo.h"

#include "base/dialogs.h"
#include "base/filemanager.h"
#include "base/koconfig.h"
#include "base/stringmanager.h"
#include "base/valuestrings.h"
#include "xml/xmlvalues.h"

const QStringList &TFormInfo::StandardNames()
{
    // Built once, on the first call, and shared by every caller afterwards.
    static const QStringList names = { QStringLiteral("Title"),
                                       QStringLiteral("Name"),
                                       QStringLiteral("Author"),
                                       QStringLiteral("Edition"),
                                       QStringLiteral("FileName"),
                                       QStringLiteral("AllowSave"),
                                       QStringLiteral("AllowPrint"),
                                       QStringLiteral("PostToMethod"),
                                       QStringLiteral("ID"),
                                       QStringLiteral("SystemID"),
                                       QStringLiteral("Creation"),
                                       QStringLiteral("Modification"),
                                       QStringLiteral("AllowUserName"),
                                       QStringLiteral("ModificationBy"),
                                       QStringLiteral("ExpiresAt"),
                                       QStringLiteral("ExpireMessage"),
                                       QStringLiteral("ValidationFailMessage"),
                                       QStringLiteral("Message"),
                                       QStringLiteral("MessageType"),
                                       QStringLiteral("Version"),
                                       QStringLiteral("InformationHint"),
                                       QStringLiteral("SaveHint"),
                                       QStringLiteral("PrintHint"),
                                       QStringLiteral("SelectPageHint"),
                                       QStringLiteral("User1"),
                                       QStringLiteral("User2") };
    return names;
}

void TFormInfo::Reset(TValueStrings &info)
{
    info.BeginUpdate();
    info.Clear();
    // Each line ends in '=', so every standard name is present, with an empty value.
    for (const QString &name : StandardNames())
        info.Add(name + QLatin1Char('='));
    info.EndUpdate();
}

void TFormInfo::SetDefaults(TValueStrings &info, bool designing, bool modified)
{
    // Version is overwritten on every call. Creation below is set only while empty, so a form
    // keeps its first creation date through later saves.
    info.SetValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    SetDefaultValue(info, QStringLiteral("AllowSave"), QStringLiteral("True"));
    SetDefaultValue(info, QStringLiteral("AllowPrint"), QStringLiteral("True"));
    SetDefaultValue(info, QStringLiteral("PostToMethod"), QStringLiteral("vxform"));
    if (info.ValueOf(QStringLiteral("Creation")).isEmpty())
        info.SetValue(QStringLiteral("Creation"), DateTimeToText(Now()));
    SetDefaultValue(info, QStringLiteral("InformationHint"), QStringLiteral("Information"));
    SetDefaultValue(info, QStringLiteral("SaveHint"), QStringLiteral("Save"));
    SetDefaultValue(info, QStringLiteral("PrintHint"), QStringLiteral("Print"));
    SetDefaultValue(info, QStringLiteral("SelectPageHint"), QStringLiteral("Select a page"));

    // Templates and made forms carry no identity: each copy gets its own in a viewer.
    if (designing) {
        // In the designer the identity is cleared, and the return skips the ID and every
        // modification stamp.
        info.SetValue(QStringLiteral("ID"), QString());
        info.SetValue(QStringLiteral("SystemID"), QString());
        return;
    }
    // An ID, once given, survives every later call; only an empty one is replaced by a new random
    // string of 10 characters.
    if (info.ValueOf(QStringLiteral("ID")).isEmpty())
        info.SetValue(QStringLiteral("ID"), TStringManager::RandomString(10));
    if (!modified)
        return;

    info.SetValue(QStringLiteral("Modification"), DateTimeToText(Now()));
    info.SetValue(QStringLiteral("SystemID"), TFileManager::VirtualDirVolumeSerial(vdSystemRoot));
    // The user's name is written only when the AllowUserName setting is true; when it is false or
    // absent the stamp reads "Anonymous".
    TKoRegistry settings;
    const bool allowUserName = settings.ReadBool(QString(), QStringLiteral("AllowUserName"), false);
    info.SetValue(QStringLiteral("ModificationBy"),
                  allowUserName ? settings.ReadString(QString(), QStringLiteral("UserName"), QString())
                                : QStringLiteral("Anonymous"));
}

bool TFormInfo::IsExpired(const TValueStrings &info, bool trimmed)
{
    QString text = info.ValueOf(QStringLiteral("ExpiresAt"));
    if (trimmed)
        text = text.trimmed();
    if (text.isEmpty())
        return false;
    // With 0 as the fallback, the test on expiresAt treats a date of 0 as no expiry rather than as
    // long past.
    const TDateTime expiresAt = TextToDateTime(text, 0);
    return expiresAt > 0 && Now() > expiresAt;
}

void TFormInfo::ShowStartupMessage(const TValueStrings &info)
{
    // An expired form shows only the expiry notice, never its own message. An empty ExpireMessage
    // falls back to ExpiredMessage.
    if (IsExpired(info, true)) {
        QString text = info.ValueOf(QStringLiteral("ExpireMessage"));
        if (text.isEmpty())
            text = QString::fromLatin1(ExpiredMessage);
        Dialogs().MessageDlg(text, TMsgDlgType::Error, mbOK);
        return;
    }
    const QString message = info.ValueOf(QStringLiteral("Message"));
    if (message.isEmpty())
        return;
    const QString kind = info.ValueOf(QStringLiteral("MessageType"));
    // The type is matched ignoring case: "stop" gives an error box and "IMPORTANT" a warning. Any
    // other text, empty included, gives an information box.
    TMsgDlgType type = TMsgDlgType::Information;
    if (kind.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0)
        type = TMsgDlgType::Error;
    else if (kind.compare(QLatin1String("Important"), Qt::CaseInsensitive) == 0)
        type = TMsgDlgType::Warning;
    Dialogs().MessageDlg(message, type, mbOK);
}

bool TFormInfo::BoolValue(const TValueStrings &info, const QString &name, bool def)
{
    // An empty or unreadable value is left to AttributeTextToBool, with Def passed on to it.
    return AttributeTextToBool(info.ValueOf(name), def);
}
