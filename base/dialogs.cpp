#include "base/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

std::unique_ptr<DialogProvider> &CurrentProvider()
{
    static std::unique_ptr<DialogProvider> provider;
    return provider;
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Warning: return QMessageBox::Warning;
    case TMsgDlgType::Error: return QMessageBox::Critical;
    case TMsgDlgType::Information: return QMessageBox::Information;
    case TMsgDlgType::Confirmation: return QMessageBox::Question;
    case TMsgDlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

QString TitleOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Warning: return QStringLiteral("Warning");
    case TMsgDlgType::Error: return QStringLiteral("Error");
    case TMsgDlgType::Information: return QStringLiteral("Information");
    case TMsgDlgType::Confirmation: return QStringLiteral("Confirm");
    case TMsgDlgType::Custom: break;
    }
    return QApplication::applicationDisplayName();
}

TModalResult FirstButton(TMsgDlgButtons buttons)
{
    if (buttons & mbYes) return mrYes;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrOk;
}

} // namespace

DialogProvider &Dialogs()
{
    auto &provider = CurrentProvider();
    if (!provider)
        provider = std::make_unique<QtDialogProvider>();
    return *provider;
}

std::unique_ptr<DialogProvider> SetDialogProvider(std::unique_ptr<DialogProvider> provider)
{
    auto previous = std::move(CurrentProvider());
    CurrentProvider() = std::move(provider);
    return previous;
}

TModalResult QtDialogProvider::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox box(IconOf(type), TitleOf(type), text, QMessageBox::NoButton, QApplication::activeWindow());
    const struct { TMsgDlgBtn flag; QMessageBox::StandardButton button; TModalResult result; } map[] = {
        {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo},
        {mbOK, QMessageBox::Ok, mrOk}, {mbCancel, QMessageBox::Cancel, mrCancel}};
    for (const auto &entry : map)
        if (buttons & entry.flag)
            box.addButton(entry.button);
    if (!buttons)
        box.addButton(QMessageBox::Ok);
    const int answer = box.exec();
    for (const auto &entry : map)
        if (answer == entry.button)
            return entry.result;
    return (buttons & mbCancel) ? mrCancel : mrNone;
}

void QtDialogProvider::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool ScriptedDialogProvider::WasShown(const QString &text) const
{
    for (const auto &shown : m_history)
        if (shown.text == text)
            return true;
    return false;
}

TModalResult ScriptedDialogProvider::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    m_history.append({Shown::Message, type, text});
    if (OnShown)
        OnShown(m_history.last());
    return m_answers.isEmpty() ? FirstButton(buttons) : m_answers.takeFirst();
}

void ScriptedDialogProvider::ShowMessage(const QString &text)
{
    m_history.append({Shown::Plain, TMsgDlgType::Custom, text});
    if (OnShown)
        OnShown(m_history.last());
}
