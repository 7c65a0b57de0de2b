/*
 * Builds the information panel for a form. CreateControls lays out fixed-position labels, a name
 * check box, a name edit, an icon with a message line, and a Close button; Fill then loads them
 * from the form's values and from the settings store. The panel lives either inside a modal dialog
 * (CreateModalWindow, ShowModal) or laid over a parent widget (ShowOver), and m_isModal decides
 * how Close ends it. The user name moves between ButtEdit1, AllowNameCheck and the store only
 * through StoreUserName.
 */
#include "viewer/vxinfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "base/datetime.h"
#include "base/datetimetext.h"
#include "base/delayobject.h"
#include "base/valuestrings.h"
#include "base/widgetcolors.h"
#include "controls/buttedit.h"
#include "controls/jtext.h"
#include "controls/shapebox.h"
#include "xml/xmlvalues.h"

namespace {

constexpr int IconSize = 32;
constexpr TColor GrayPen = 0x00808080;

// The program's own icon, or one drawn here when the program set none.
QPixmap ProgramIcon()
{
    // The program's window icon is used whenever one is set, scaled to the 32 px square that the
    // Logo label is sized for.
    const QIcon own = QApplication::windowIcon();
    if (!own.isNull())
        return own.pixmap(IconSize, IconSize);
    // The fallback is painted on a transparent pixmap so only the rounded square shows; the 1.5
    // offsets put the 1-pixel pen on pixel centres, so the antialiased edge stays sharp.
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(QColor(0, 96, 192));
    painter.drawRoundedRect(QRectF(1.5, 1.5, IconSize - 3, IconSize - 3), 6, 6);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, QStringLiteral("Vx"));
    return pixmap;
}

QPixmap MessageIcon(const QStyle *style, TVxInfoFrame::TMessageKind kind)
{
    // mkProgram, and any value outside the enum, falls out of the switch to the program's icon.
    switch (kind) {
    case TVxInfoFrame::mkWarning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(IconSize, IconSize);
    case TVxInfoFrame::mkError:
        return style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(IconSize, IconSize);
    case TVxInfoFrame::mkInformation:
        return style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize);
    case TVxInfoFrame::mkProgram:
        break;
    }
    return ProgramIcon();
}

// The label is moved first and then sized to its text, so each caption's width follows its own
// text.
QLabel *NewLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Fixed width: a long value is cut off and read in full from the hint.
QLabel *NewDisplay(QWidget *parent, const char *name, int top)
{
    // The values start at x 104 and end at 257, inside the rounded box that ShapeBox1 draws from 8
    // to 273.
    QLabel *label = NewLabel(parent, name, QString(), 104, top);
    label->setFixedSize(153, 13);
    return label;
}

} // namespace

TVxInfoFrame *TVxInfoFrame::ShowOver(QWidget *parent, const TValueStrings &info)
{
    // The parent owns the panel, so it is freed with the parent if Close is never pressed; the
    // constructor places it at 0,0.
    auto *frame = new TVxInfoFrame(info, parent, false);
    frame->raise();
    frame->show();
    return frame;
}

QDialog *TVxInfoFrame::CreateModalWindow(const TValueStrings &info, QWidget *mainWindow)
{
    // A dialog with a parent opens centred on it.
    auto *window = new QDialog(mainWindow);
    window->setObjectName(QStringLiteral("VxInfoWindow"));
    window->setWindowTitle(QString());
    SetControlColor(window, clWhite);
    window->setAutoFillBackground(true);
    window->setFixedSize(FrameWidth, FrameHeight);
    // The panel has the same fixed size as the dialog and sits at 0,0, so it fills the dialog;
    // modal true leaves out the border shape.
    new TVxInfoFrame(info, window, true);
    return window;
}

void TVxInfoFrame::ShowModal(const TValueStrings &info, QWidget *mainWindow)
{
    // If the dialog is deleted while exec runs, the QPointer becomes null and the delete below
    // does nothing.
    QPointer<QDialog> window = CreateModalWindow(info, mainWindow);
    window->exec();
    delete window;
}

TVxInfoFrame::TVxInfoFrame(const TValueStrings &info, QWidget *parent, bool modal)
    : QWidget(parent), m_settings(QString::fromLatin1(StoreKey)), m_isModal(modal)
{
    setObjectName(QStringLiteral("VxInfoFrame"));
    setGeometry(0, 0, FrameWidth, FrameHeight);
    QFont frameFont(QStringLiteral("MS Sans Serif"));
    frameFont.setPixelSize(11);
    setFont(frameFont);
    SetControlColor(this, clWhite);
    SetFontColor(this, clBlack);
    setAutoFillBackground(true);

    // Over a form the panel needs an edge of its own to stand apart from the
    // elements below it.
    if (!modal) {
        // The border is created before every other child, so all later controls stack above it.
        auto *border = new TShapeBox(this);
        border->setObjectName(QStringLiteral("BorderShape"));
        border->setGeometry(rect());
    }
    // Fill writes into the controls, so CreateControls must run first.
    CreateControls();
    Fill(info);
}

void TVxInfoFrame::CreateControls()
{
    ShapeBox1 = new TShapeBox(this);
    ShapeBox1->setObjectName(QStringLiteral("ShapeBox1"));
    // The box spans y 8 to 89 and encloses the four label rows at 16, 32, 48 and 64.
    ShapeBox1->setGeometry(8, 8, 265, 81);
    ShapeBox1->SetShape(sbtRoundRect);
    ShapeBox1->SetShapeColor(clWhite);
    ShapeBox1->SetPenColor(GrayPen);
    ShapeBox1->SetPenWidth(1);

    TitleLabel = NewLabel(this, "TitleLabel", QStringLiteral("Title"), 24, 16);
    NameLabel = NewLabel(this, "NameLabel", QStringLiteral("Name"), 24, 32);
    FileLabel = NewLabel(this, "FileLabel", QStringLiteral("File name"), 24, 48);
    IDLabel = NewLabel(this, "IDLabel", QStringLiteral("Form ID"), 24, 64);
    TitleDisplay = NewDisplay(this, "TitleDisplay", 16);
    NameDisplay = NewDisplay(this, "NameDisplay", 32);
    FileDisplay = NewDisplay(this, "FileDisplay", 48);
    IDDisplay = NewDisplay(this, "IDDisplay", 64);

    AllowNameCheck = new QCheckBox(QStringLiteral("Save my name when i make changes"), this);
    AllowNameCheck->setObjectName(QStringLiteral("AllowNameCheck"));
    AllowNameCheck->setGeometry(16, 96, 217, 17);
    // clicked, unlike toggled, comes only from the user: filling the box stores nothing.
    connect(AllowNameCheck, &QCheckBox::clicked, this, [this] { StoreUserName(); });

    ButtEdit1 = new TButtEdit(this);
    ButtEdit1->setObjectName(QStringLiteral("ButtEdit1"));
    ButtEdit1->setGeometry(16, 120, 201, 21);
    ButtEdit1->setToolTip(QStringLiteral("Click the button to get my login name"));
    ButtEdit1->OnClick = [this](QObject *) { ButtEdit1Click(); };

    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setGeometry(8, 148, IconSize, IconSize);
    Logo->setToolTip(QStringLiteral("Vx Homepage"));

    MsgLabel = new QLabel(QString::fromLatin1(ProgramLine), this);
    MsgLabel->setObjectName(QStringLiteral("MsgLabel"));
    MsgLabel->setGeometry(48, 148, 137, 29);
    MsgLabel->setWordWrap(true);
    MsgLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    VxUrl = new TJURL(this);
    VxUrl->setObjectName(QStringLiteral("VxUrl"));
    VxUrl->setGeometry(8, 180, 129, 16);
    VxUrl->SetCaption(QStringLiteral("www.halvern.com"));
    VxUrl->SetURL(QStringLiteral("http://www.halvern.com/"));
    VxUrl->setToolTip(QStringLiteral("Vx Homepage"));

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(192, 168, 75, 25);
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
}

void TVxInfoFrame::Fill(const TValueStrings &info)
{
    const struct
    {
        QLabel *display;
        const char *name;
    } fields[] = {
        { TitleDisplay, "Title" }, { NameDisplay, "Name" }, { FileDisplay, "FileName" }, { IDDisplay, "ID" }
    };
    // The keys Title, Name, FileName and ID fill the four displays in row order.
    for (const auto &field : fields) {
        const QString value = info.ValueOf(QString::fromLatin1(field.name));
        field.display->setText(value);
        field.display->setToolTip(value);
    }

    // On a first run the store has no entries, so the defaults give an unticked box and an empty
    // name.
    AllowNameCheck->setChecked(m_settings.ReadBool(QString(), QStringLiteral("AllowUserName"), false));
    ButtEdit1->SetText(m_settings.ReadString(QString(), QStringLiteral("UserName"), QString()));
    // Loading the saved name clears the modified flag, so pressing Close without typing writes
    // nothing.
    ButtEdit1->Edit()->setModified(false);

    // The expiry check runs first and returns, so an expiry that has passed hides any Message the
    // form sets.
    const QString expiresAt = info.ValueOf(QStringLiteral("ExpiresAt")).trimmed();
    if (!expiresAt.isEmpty()) {
        const TDateTime expiry = TextToDateTime(expiresAt, 0);
        // Only an expiry above zero that Now has passed counts; an ExpiresAt in the future falls
        // through to the Message check.
        if (expiry > 0 && Now() > expiry) {
            QString text = info.ValueOf(QStringLiteral("ExpireMessage"));
            // Without an ExpireMessage, the text is the fixed expiry line, a CR LF, and the expiry
            // shown as display text.
            if (text.isEmpty())
                text = QString::fromLatin1(ExpiredAtLine) + QStringLiteral("\r\n")
                    + DateTimeToDisplayText(QDateTimeFromDateTime(expiry));
            ShowMessageLine(mkError, text);
            return;
        }
    }
    const QString message = info.ValueOf(QStringLiteral("Message"));
    if (!message.isEmpty()) {
        // For example, a MessageType of "stop" or "STOP" gives mkError, "Important" gives
        // mkWarning, and anything else, including an empty value, gives mkInformation.
        const QString type = info.ValueOf(QStringLiteral("MessageType"));
        TMessageKind kind = mkInformation;
        if (type.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0)
            kind = mkError;
        else if (type.compare(QLatin1String("Important"), Qt::CaseInsensitive) == 0)
            kind = mkWarning;
        ShowMessageLine(kind, message);
        return;
    }
    // With no expiry notice and no message, the line shows the program line with the program's
    // icon.
    ShowMessageLine(mkProgram, QString::fromLatin1(ProgramLine));
}

void TVxInfoFrame::ShowMessageLine(TMessageKind kind, const QString &text)
{
    // Kind and text are kept exactly as given, with CR LF, for MessageKind and MessageText; only
    // the label gets plain line feeds.
    m_messageKind = kind;
    m_messageText = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    MsgLabel->setText(shown);
    Logo->setPixmap(MessageIcon(style(), kind));
}

void TVxInfoFrame::ButtEdit1Click()
{
    // Linux has no "Username" variable; USER names the login in its place.
    QString name = qEnvironmentVariable("NWUsername");
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    // The fetched name is marked modified and stored at once, so the check box then decides
    // whether it is kept.
    ButtEdit1->SetText(name);
    ButtEdit1->Edit()->setModified(true);
    StoreUserName();
}

void TVxInfoFrame::StoreUserName()
{
    const bool allowed = AllowNameCheck->isChecked();
    m_settings.WriteBool(QString(), QStringLiteral("AllowUserName"), allowed);
    // With the box unticked an empty name is written, so unticking erases a name saved earlier.
    m_settings.WriteString(QString(), QStringLiteral("UserName"), allowed ? ButtEdit1->Text() : QString());
    // Clearing the flag stops CloseButtonClick from storing the same name a second time.
    ButtEdit1->Edit()->setModified(false);
}

void TVxInfoFrame::CloseButtonClick()
{
    // The name is stored only if it was typed since Fill or since the last store.
    if (ButtEdit1->Edit()->isModified())
        StoreUserName();
    if (m_isModal) {
        // In modal mode the parent is the dialog, and reject ends the exec that ShowModal is
        // waiting in.
        if (auto *window = qobject_cast<QDialog *>(parentWidget()))
            window->reject();
        return;
    }
    // Not inside the Close button's own click handler.
    hide();
    // Deleting at once would destroy the button while its clicked signal is still being delivered;
    // hide takes the panel off the form now, and the zero delay frees it afterwards.
    TDelayObject::Create(
        0, [this] { delete this; }, this);
}
