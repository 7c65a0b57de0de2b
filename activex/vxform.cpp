#include "activex/vxform.h"

#include <QPainter>
#include <QStandardPaths>

#include "activex/download.h"
#include "base/delayobject.h"
#include "base/dialogs.h"
#include "base/vxapplication.h"
#include "base/vxerror.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "viewer/vxinfo.h"

#include <algorithm>
#include <memory>

TVxForm::TVxForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VxForm"));
    setWindowTitle(QStringLiteral("VxForm"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    resize(DesignWidth, DesignHeight);

    m_frame = new TVxFrame(this);
    m_frame->move(0, 0);
    m_frame->OnInfoClick = [this](TVxFrame *) { Guarded([this] { ShowInformation(); }); };
    m_frame->OnSaveClick = [this](TVxFrame *) { Guarded([this] { SaveFormAs(); }); };
    m_frame->OnPosted = [this](TVxFrame *) { Raise(OnPost); };
}

QString TVxForm::ColorToText(TColor color)
{
    const quint32 value = quint32(color);
    const quint32 red = value & 0xFF, green = (value >> 8) & 0xFF, blue = (value >> 16) & 0xFF;
    return QStringLiteral("$%1").arg((red << 16) | (green << 8) | blue, 6, 16, QLatin1Char('0')).toUpper();
}

TColor TVxForm::TextToColor(const QString &text, TColor current)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return current;
    if (s.startsWith(QLatin1Char('#')))
        s[0] = QLatin1Char('$');
    const QChar first = s.at(0);
    if ((first >= QLatin1Char('0') && first <= QLatin1Char('9'))
        || (first >= QLatin1Char('A') && first <= QLatin1Char('F')))
        s.prepend(QLatin1Char('$'));

    bool ok = false;
    quint32 value = 0;
    if (s.startsWith(QLatin1Char('$'))) {
        const QString digits = s.mid(1);
        // Only plain hexadecimal digits: toUInt would also take a sign or "0x".
        ok = !digits.isEmpty() && digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c);
        });
        if (ok)
            value = digits.toUInt(nullptr, 16);
    } else {
        value = quint32(s.toInt(&ok, 10));
    }
    if (!ok)
        return current;
    const quint32 swapped = ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    return TColor(swapped);
}

void TVxForm::SetURL(const QString &url)
{
    m_url = url;
    TDelayObject::Create(
        0, [this] { Guarded([this] { LoadFromURL(); }); }, this);
}

void TVxForm::SetColorText(const QString &text)
{
    m_color = TextToColor(text, m_color);
    m_frame->SetColor(m_color);
    m_frame->RefreshColors();
    update();
}

QString TVxForm::Information(const QString &name) const
{
    return m_frame->Info.ValueOf(name);
}

QString TVxForm::ControlValue(const QString &name) const
{
    return m_frame->ControlValue(name);
}

void TVxForm::LoadFromURL()
{
    // The fetch keeps the event loop turning, so the host may destroy this
    // control meanwhile: the download must neither outlive it as a child nor
    // touch it afterwards.
    QPointer<TVxForm> alive(this);
    auto download = std::make_unique<TDownload>(nullptr);
    download->Cancelled = [alive] { return alive.isNull() || alive->m_abandoned; };
    const bool fetched = download->Get(m_url);
    if (!alive || m_abandoned)
        return;
    download->Cancelled = nullptr;
    download->setParent(this);
    m_download = download.release();
    if (!fetched) {
        // The user sees nothing; the host is told, so it need not wait for a
        // form that will not come.
        RaiseError(m_download->ErrorText);
        return;
    }
    try {
        m_frame->LoadFromStream(m_download->Stream, 0);
    } catch (const std::exception &error) {
        const auto *vxError = dynamic_cast<const EVxError *>(&error);
        RaiseError(vxError ? vxError->Message() : QString::fromUtf8(error.what()));
        throw;
    }
    resize(m_frame->size());
    updateGeometry();
    if (m_frame->LoadFailed())
        RaiseError(QString::fromLatin1(TFormInfo::CannotReadMessage));
    Raise(AfterGet);
}

void TVxForm::SaveFormAs()
{
    TFileDialogRequest request;
    request.kind = TFileDialogRequest::Save;
    request.title = QStringLiteral("Save As");
    request.initialDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.fileName = m_lastSaveName;
    request.filter = QStringLiteral("Vx Forms (*.vxf)");
    request.defaultSuffix = QStringLiteral("vxf");
    const std::optional<QString> fileName = Dialogs().FileDialog(request);
    if (!fileName)
        return;
    m_lastSaveName = *fileName;
    m_frame->SaveToFile(*fileName, ffLayout | ffValues | ffInformation);
    m_frame->SetModified(false);
    Raise(OnSave);
}

void TVxForm::ShowInformation()
{
    TVxInfoFrame::ShowOver(m_frame, m_frame->Info);
}

QSize TVxForm::sizeHint() const
{
    return m_frame->PageCount() > 0 ? m_frame->size() : QSize(DesignWidth, DesignHeight);
}

void TVxForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(m_color));
}

void TVxForm::Guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        TVxApplication::ShowException(error);
    }
}

void TVxForm::Raise(const TEvent &event)
{
    if (event)
        event();
}

void TVxForm::RaiseError(const QString &message)
{
    if (OnError)
        OnError(message);
}
