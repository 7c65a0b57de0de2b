/*
 * Builds and runs the designer's palette window: element buttons, command buttons, actions, menus
 * and the property list. All of them act on the designed form that TMainForm shows through its
 * frame. Start must run once after construction; it routes the main window's keys, close question
 * and hook list here, then opens or starts a form through FileWork. FileWork's callbacks do the
 * loading, saving and resetting. Each editing command snapshots the elements or the whole form
 * before and after, pushes an undo step only when these differ, and then brings the designed form
 * window forward. RunDesigner creates both windows, places them side by side and runs the event
 * loop.
 */
#include "designer/app/designform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <exception>
#include <memory>

#include "base/dialogs.h"
#include "base/filedialogs.h"
#include "base/filemanager.h"
#include "base/vxapplication.h"
#include "base/vxerror.h"
#include "controls/simplecontrol.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/app/about.h"
#include "designer/app/checkformdialog.h"
#include "designer/app/helpext.h"
#include "designer/app/mainform.h"
#include "designer/app/settings.h"
#include "designer/app/paletteglyphs.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/vxpropedit.h"
#include "designer/surface/arrangegeometry.h"
#include "designer/surface/designcommands.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"
#include "elements/elementclasses.h"

namespace Designer {

namespace {

// Name and pattern pairs separated by pipes. Opening offers templates and made forms; saving
// offers templates only.
constexpr char OpenFilter[] = "Vx Template|*.vxt|Vx Form|*.vxf|";
constexpr char SaveFilter[] = "Vx Template|*.vxt|";
// Used both as the menu text and as the target opened by the HomePage action.
constexpr char HomePage[] = "https://vxforms.example.org/";

// The command buttons: object name, position, hint.
struct TButtonPlace
{
    const char *name;
    int left, top;
    const char *hint;
};

// These buttons get only an icon and hint here; CreateActions connects each one, by object name,
// to its action.
constexpr TButtonPlace CommandButtons[] = {
    { "NewProjButton", 0, 0, "New form" },
    { "OpenProjButton", 32, 0, "Open" },
    { "SaveProjButton", 64, 0, "Save" },
    { "SaveProjAsButton", 96, 0, "Save as" },
    { "MakeButton", 128, 0, "Make" },
    { "RunButton", 160, 0, "Run" },
    { "DeleteButton", 0, 40, "Delete control" },
    { "TabOrderButton", 32, 40, "Tab order" },
    { "BrFrontButton", 64, 40, "Bring to front" },
    { "BrBackButton", 96, 40, "Send to back" },
    { "BrToFloatButton", 128, 40, "All pages" },
    { "BrToPageButton", 160, 40, "One page" },
    { "TabAddButton", 0, 72, "Add a page" },
    { "TabDeleteButton", 32, 72, "Delete page" },
    { "PageSetupButton", 64, 72, "Page setup" },
    { "MovePagesButton", 96, 72, "Move pages" },
    { "InfoButton", 128, 72, "Information" },
    { "MessageButton", 160, 72, "Message" },
};

// Each hint is also the element type. PaletteGlyph picks the icon by it, and PlaceButtonClick
// prefixes it with "TVx" to name the class to place, so the hint text must match both.
constexpr TButtonPlace ElementButtons[] = {
    { "LabelButton", 0, 112, "Label" },
    { "CaptionButton", 32, 112, "Caption" },
    { "UmbrellaButton", 64, 112, "Umbrella" },
    { "BevelButton", 96, 112, "Bevel" },
    { "ShapeButton", 128, 112, "Shape" },
    { "ImageButtob", 160, 112, "Image" },
    { "EditButton", 0, 144, "Edit" },
    { "ComboButton", 32, 144, "Dropdown" },
    { "MemoButton", 64, 144, "Memo" },
    { "ChBoxButton", 96, 144, "CheckBox" },
    { "RadioButton", 128, 144, "RadioButton" },
    { "GridButton", 160, 144, "Grid" },
    { "SaveFileButton", 0, 176, "SaveFile" },
    { "SendMailButon", 32, 176, "SendMail" },
    { "SendFTPButton", 64, 176, "SendFtp" },
    { "AttachButton", 96, 176, "Attach" },
    { "WebLinkButton", 128, 176, "WebLink" },
    { "PhotoButton", 160, 176, "Photo" },
    { "TextValButton", 0, 208, "TextValidate" },
    { "NumValButton", 32, 208, "NumberValidate" },
    { "DateValButton", 64, 208, "DateValidate" },
    { "CheckValButton", 96, 208, "CheckValidate" },
    { "HelpBtnButton", 128, 208, "HelpButton" },
    { "PageListButton", 0, 240, "PageList" },
    { "TabRowButton", 32, 240, "TabRow" },
    { "NavButtonButton", 64, 240, "NavButton" },
};

// Runs a command; an error it raises ends at the application's error box
// here, not in Qt's signal machinery.
template<class F>
void Guarded(F &&command)
{
    // Only std::exception and its descendants are caught here; anything else still propagates.
    try {
        command();
    } catch (const std::exception &error) {
        TVxApplication::HandleException(error);
    }
}

TXMLLink *LinkOf(const QObject *object)
{
    // Reads the dynamic "Link" property as a QObject. A null object, a missing property or an
    // object that is no TXMLLink all give null.
    return object ? qobject_cast<TXMLLink *>(object->property("Link").value<QObject *>()) : nullptr;
}

} // namespace

// The file work, settings, about and help objects are children of the palette and die with it.
// PropertyList and the buttons must exist before CreateActions, which takes the undo stack and
// looks the buttons up by name.
TDesignForm::TDesignForm(TMainForm *mainForm, QWidget *parent)
    : QMainWindow(parent),
      MainForm(mainForm),
      FileWork(new TFileWorkDialog(this)),
      Settings(new TSettings(this)),
      About(new TAbout(this)),
      HelpExt(new THelpExt(this)),
      m_buttons(new QWidget(this))
{
    setObjectName(QStringLiteral("DesignForm"));
    setWindowTitle(tr("Palette"));
    // A tool window with minimise and maximise but no close box: Quit ends
    // the designer through the designed form window's save question.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setCentralWidget(m_buttons);

    FileWork->DefaultExt = QStringLiteral("vxt");
    FileWork->Filter = QString::fromLatin1(OpenFilter);
    FileWork->BackUp = fbmNone;
    FileWork->OnCommand = [this](TFileWorkDialog *, TFileDialogState command) { FileWorkCommand(command); };
    FileWork->OnCheckChange = [this](TFileWorkDialog *, bool &modified) { modified = FileWorkCheckChange(); };
    FileWork->BeforeDialog = [this](TFileWorkDialog *, TFileDialogState command) { FileWorkBeforeDialog(command); };

    PropertyList = new TPropertyEdit(m_buttons);
    CreateButtons();
    CreateActions();
    CreateMenus();
    m_buttons->setMinimumSize(202, 450);
    // The window adds the menu bar's height to the button area, because the menu bar sits above
    // the central widget.
    resize(202, 450 + menuBar()->sizeHint().height());
}

TDesignForm::~TDesignForm()
{
    // The surface's undo steps refer to the designed form: they go first.
    PropertyList->ClearUndo();
}

TVxFrame *TDesignForm::Frame() const
{
    // Relies on MainForm being set; the frame is the designed form held by the main window.
    return MainForm->Frame;
}

void TDesignForm::Start(const QString &fileName)
{
    // Shortcuts typed in the designed form window run the palette's commands. Closing that window
    // asks FileWork whether to save.
    MainForm->OnKeyDown = [this](QKeyEvent *event) { Guarded([&] { DesignKeyDown(event); }); };
    MainForm->OnCloseQuery = [this] { return FileWork->CloseQuery(); };
    MainForm->HookList = PropertyList;
    Settings->Start();
    // UseDesignerLook enables the splash, so it must come before About->Start, which shows it.
    About->UseDesignerLook();
    About->MainForm = MainForm;
    About->Start();
    HelpExt->Start();
    SetHelpKeyword(this, QStringLiteral("Palette"));
    SetHelpKeyword(MainForm, QStringLiteral("TMainForm"));
    move(0, 0);
    // The main window's starting size becomes the baseline, so a later resize counts as a change
    // in FileWorkCheckChange.
    SavedWidth = MainForm->width();
    SavedHeight = MainForm->height();
    // Design mode goes on before the property list attaches to the main window and top panel, and
    // before the first file command hooks the elements.
    Frame()->SetDesigning(true);
    PropertyList->AttachSink(MainForm);
    PropertyList->AddParent(Frame()->VxInternalTopPanel);
    PropertyList->OnChange = [this](THookList *, TControlHook *hook, THookList::THookAction action, int) {
        SelectionChanged(hook, action);
    };
    PropertyList->OnEdit = [this](THookList *, QWidget *control) { Guarded([&] { EditControl(control); }); };
    // An empty name starts a new form. A failure to open a file ends at the error box instead of
    // leaving Start.
    Guarded([&] {
        if (fileName.isEmpty())
            FileWork->New();
        else
            FileWork->Open(fileName);
    });
}

// ------------------------------------------------------------------ building

void TDesignForm::CreateButtons()
{
    // Buttons take no focus, so a click leaves keyboard focus in the property list or the designed
    // form.
    const auto add = [this](const TButtonPlace &place) {
        auto *button = new QToolButton(m_buttons);
        button->setObjectName(QString::fromLatin1(place.name));
        button->setToolTip(QString::fromLatin1(place.hint));
        button->setIcon(PaletteGlyph(QString::fromLatin1(place.hint)));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(place.left, place.top, 32, 32);
        return button;
    };
    for (const TButtonPlace &place : ElementButtons) {
        QToolButton *button = add(place);
        const QString hint = QString::fromLatin1(place.hint);
        // The hint is captured by value because the connection outlives the loop's reference to
        // the place.
        connect(button, &QToolButton::clicked, this, [this, hint] { Guarded([&] { PlaceButtonClick(hint); }); });
    }
    for (const TButtonPlace &place : CommandButtons)
        add(place);
    // The lines sit in the gaps at y 34 and 106. The first separates the file commands from the
    // control commands, the second separates the page commands from the element buttons.
    for (const int y : { 32, 104 }) {
        auto *bevel = new QFrame(m_buttons);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        bevel->setGeometry(0, y + 2, 201, 4);
    }
}

void TDesignForm::CreateActions()
{
    struct TCommand
    {
        const char *name;
        const char *text;
        QKeySequence shortcut;
        const char *button;
        std::function<void()> run;
    };
    // Each entry gives the action's object name (which CreateMenus looks up), its text and
    // shortcut, the command button that triggers it if there is one, and the member it runs.
    const TCommand commands[] = {
        { "New", "New", QKeySequence(Qt::CTRL | Qt::Key_N), "NewProjButton", [this] { NewForm(); } },
        { "Open", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), "OpenProjButton", [this] { OpenForm(); } },
        { "Save", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), "SaveProjButton", [this] { SaveForm(); } },
        { "SaveAs", "Save as", {}, "SaveProjAsButton", [this] { SaveFormAs(); } },
        { "Make", "Make Vx Form", QKeySequence(Qt::CTRL | Qt::Key_M), "MakeButton", [this] { MakeForm(); } },
        { "Test", "Test in Vx Form", QKeySequence(Qt::CTRL | Qt::Key_R), "RunButton", [this] { TestForm(); } },
        { "HtmlWizard", "HTML wizard", {}, nullptr, [this] { RunWizard(QStringLiteral("vxhtmwiz")); } },
        { "CodeWizard", "Code Wizard", {}, nullptr, [this] { RunWizard(QStringLiteral("vxcodewiz")); } },
        { "CheckForm", "Check form", {}, nullptr, [this] { CheckForm(); } },
        { "Quit", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr, [this] { Quit(); } },
        { "Cut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, [this] { Cut(); } },
        { "Copy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, [this] { Copy(); } },
        { "Paste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, [this] { Paste(); } },
        { "DeleteControl", "Delete control", {}, "DeleteButton", [this] { DeleteControl(); } },
        { "TabOrder", "Set taborder", {}, "TabOrderButton", [this] { TabOrder(); } },
        { "BringToFront", "Bring to front", {}, "BrFrontButton", [this] { BringToFront(); } },
        { "SendToBack", "Bring to back", {}, "BrBackButton", [this] { SendToBack(); } },
        { "AllPages", "Visible on all pages", {}, "BrToFloatButton", [this] { SetVisibleOnAllPages(true); } },
        { "OnePage", "Visible on one page", {}, "BrToPageButton", [this] { SetVisibleOnAllPages(false); } },
        { "Information", "Information", {}, "InfoButton", [this] { Information(); } },
        { "Message", "Message", {}, "MessageButton", [this] { Message(); } },
        { "AddPage", "Add", {}, "TabAddButton", [this] { AddPage(); } },
        { "DeletePage", "Remove", {}, "TabDeleteButton", [this] { DeletePage(); } },
        { "PageProperties", "Properties", {}, "PageSetupButton", [this] { PageProperties(); } },
        { "PageOrder", "Arrange", {}, "MovePagesButton", [this] { PageOrder(); } },
        { "HelpContents", "Content", {}, nullptr, [this] { HelpExt->ShowContents(); } },
        { "HelpKeywords", "Keywords", {}, nullptr, [this] { HelpExt->ShowKeywords(); } },
        { "About", "About", {}, nullptr, [this] { About->ShowAbout(); } },
        { "HomePage", HomePage, {}, nullptr, [] { TFileManager::ShellOpen(QString::fromLatin1(HomePage)); } },
    };
    for (const TCommand &command : commands) {
        auto *action = new QAction(tr(command.text), this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.shortcut);
        // The palette's own: in the designed form window the same keys go
        // through its key preview, so no key runs a command twice.
        action->setShortcutContext(Qt::WindowShortcut);
        // The function is copied into the connection because the commands array is local and ends
        // with this method.
        const std::function<void()> run = command.run;
        connect(action, &QAction::triggered, this, [run] { Guarded(run); });
        // Every button name listed in the table above has a matching button from CreateButtons.
        if (command.button)
            connect(Button(QString::fromLatin1(command.button)), &QToolButton::clicked, action, &QAction::trigger);
        // The actions are added to the palette so their shortcuts work while it is active, and so
        // Action can find them by name.
        addAction(action);
    }

    // Undo and redo come from the property list's undo stack, so their enabled state and text
    // follow the stack. They are not wrapped in Guarded.
    QAction *undo = PropertyList->UndoStack()->createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Z) });
    QAction *redo = PropertyList->UndoStack()->createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    // Both Ctrl+Shift+Z and Ctrl+Y redo, matching DesignKeyDown.
    redo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    addActions({ undo, redo });

    struct TArrangement
    {
        const char *text;
        TArrangeKind kind;
    };
    const TArrangement arrangements[] = {
        { "Align left edges", TArrangeKind::AlignLefts },
        { "Align right edges", TArrangeKind::AlignRights },
        { "Align top edges", TArrangeKind::AlignTops },
        { "Align bottom edges", TArrangeKind::AlignBottoms },
        { "Align centres across", TArrangeKind::AlignCentresAcross },
        { "Align centres down", TArrangeKind::AlignCentresDown },
        { "Same width", TArrangeKind::SameWidth },
        { "Same height", TArrangeKind::SameHeight },
        { "Space evenly across", TArrangeKind::SpaceAcross },
        { "Space evenly down", TArrangeKind::SpaceDown },
    };
    for (const TArrangement &arrangement : arrangements) {
        auto *action = new QAction(tr(arrangement.text), this);
        // CreateMenus filters on the "Arrange." prefix to fill the Arrange submenu. The object
        // name therefore keeps the untranslated text.
        action->setObjectName(QStringLiteral("Arrange.") + QString::fromLatin1(arrangement.text));
        const int kind = int(arrangement.kind);
        connect(action, &QAction::triggered, this, [this, kind] {
            // The designed form is brought forward only when the arrangement changed something.
            if (PropertyList->Arrange(kind))
                Show();
        });
        addAction(action);
    }
}

QAction *TDesignForm::Action(const QString &name) const
{
    // Only direct children are searched; every action from CreateActions lives there. An unknown
    // name gives null.
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

QToolButton *TDesignForm::Button(const QString &name) const
{
    // Matches by object name or by tooltip, so a hint such as "Save" also finds its button. The
    // first match in child order wins.
    for (QToolButton *button : m_buttons->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->objectName() == name || button->toolTip() == name)
            return button;
    return nullptr;
}

void TDesignForm::CreateMenus()
{
    // A "-" entry becomes a separator. Every other name must be an action already made by
    // CreateActions.
    const auto fill = [this](QMenu *menu, const QStringList &names) {
        for (const QString &name : names) {
            if (name == QLatin1String("-"))
                menu->addSeparator();
            else
                menu->addAction(Action(name));
        }
    };
    fill(menuBar()->addMenu(tr("File")),
         { "New", "Open", "Save", "SaveAs", "Make", "Test", "HtmlWizard", "CodeWizard", "CheckForm", "Quit" });
    QMenu *edit = menuBar()->addMenu(tr("Edit"));
    fill(edit,
         { "Undo", "Redo", "-", "Cut", "Copy", "Paste", "DeleteControl", "TabOrder", "BringToFront", "SendToBack",
           "AllPages", "OnePage", "Information", "Message" });
    QMenu *arrange = edit->addMenu(tr("Arrange"));
    // The arrangement actions go in creation order, which is the order of the arrangements table.
    for (QAction *action : actions())
        if (action->objectName().startsWith(QLatin1String("Arrange.")))
            arrange->addAction(action);
    fill(menuBar()->addMenu(tr("Pages")), { "AddPage", "DeletePage", "PageProperties", "PageOrder" });
    fill(menuBar()->addMenu(tr("Help")), { "HelpContents", "HelpKeywords", "-", "About", "HomePage" });

    // The context menu's entries are separate actions that trigger the named ones. They carry
    // their own texts but run the same guarded commands.
    PopupMenu1 = new QMenu(this);
    QMenu *controls = PopupMenu1->addMenu(tr("Controls"));
    const auto item = [](QMenu *menu, const QString &text, QAction *action) {
        QAction *entry = menu->addAction(text);
        QObject::connect(entry, &QAction::triggered, action, &QAction::trigger);
    };
    item(controls, tr("Delete"), Action("DeleteControl"));
    item(controls, tr("Set tab order"), Action("TabOrder"));
    item(controls, tr("Bring to front"), Action("BringToFront"));
    item(controls, tr("Send to back"), Action("SendToBack"));
    item(controls, tr("Visible on all pages"), Action("AllPages"));
    item(controls, tr("Visible on one page"), Action("OnePage"));
    QMenu *pages = PopupMenu1->addMenu(tr("Pages"));
    item(pages, tr("Add"), Action("AddPage"));
    item(pages, tr("Remove"), Action("DeletePage"));
    item(pages, tr("Properties"), Action("PageProperties"));
    item(pages, tr("Arrange"), Action("PageOrder"));
    item(pages, tr("Information"), Action("Information"));
    item(pages, tr("End user message"), Action("Message"));
}

void TDesignForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int height = 169;
    // The property list fills the bottom 169 pixels of the button area but never starts above y
    // 272, below the element buttons. Example: a 450-high area gives y 281 and height 169; a
    // 300-high area gives y 272 and height 28.
    PropertyList->setGeometry(0, std::max(272, m_buttons->height() - height), m_buttons->width(),
                              std::min(height, std::max(0, m_buttons->height() - 272)));
}

// ------------------------------------------------------------------ commands

void TDesignForm::Show()
{
    // Most commands end here, so focus returns to the designed form window.
    MainForm->show();
    MainForm->raise();
    MainForm->activateWindow();
}

void TDesignForm::Commit()
{
    // Finishes any edit still open in the property list, so saving, making and undoing see the
    // typed value.
    PropertyList->CommitEdit();
}

void TDesignForm::NewForm()
{
    FileWork->New();
    Show();
}

void TDesignForm::OpenForm()
{
    FileWork->Open();
    // A made form opened here is saved as a template under a new name, never
    // over the form itself.
    if (QFileInfo(FileWork->FileName).suffix().compare(QLatin1String("vxf"), Qt::CaseInsensitive) == 0)
        FileWork->FileName.clear();
    Show();
}

void TDesignForm::SaveForm()
{
    Commit();
    FileWork->Save();
    Show();
}

void TDesignForm::SaveFormAs()
{
    Commit();
    FileWork->SaveAs();
    Show();
}

QString TDesignForm::MakeTarget()
{
    // Making needs a saved template, because the made form goes beside it under the same complete
    // base name. Example: /a/b.c.vxt gives /a/b.c.vxf.
    if (FileWork->FileName.isEmpty()) {
        Dialogs().ShowMessage(tr("Please save template first"));
        return QString();
    }
    const QFileInfo info(FileWork->FileName);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".vxf");
}

void TDesignForm::MakeForm()
{
    const QString target = MakeTarget();
    if (target.isEmpty())
        return;
    Commit();
    // An existing file of that name is overwritten without asking.
    Frame()->SaveToFile(target, ffForm);
    Dialogs().ShowMessage(target + tr(" saved!"));
    Show();
}

void TDesignForm::TestForm()
{
    const QString target = MakeTarget();
    if (target.isEmpty())
        return;
    Commit();
    Frame()->SaveToFile(target, ffForm);
    TFileManager::ShellOpen(target);
}

void TDesignForm::RunWizard(const QString &program)
{
    const QString target = MakeTarget();
    if (target.isEmpty())
        return;
    Frame()->SaveToFile(target, ffForm);
    // The path goes to the program as its one argument, never through a
    // shell; a missing program is not reported.
    QProcess::startDetached(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, { target });
}

void TDesignForm::CheckForm()
{
    Commit();
    // The findings are computed once, before the dialog is shown.
    TCheckFormDialog dialog(::CheckForm(*Frame()), MainForm);
    dialog.OnElementChosen = [this](const QString &name) {
        for (TXMLLink *link : Frame()->Links()) {
            // Names are compared without regard to case, and the first matching link is used.
            if (link->Element()->objectName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            // The element's page becomes active first, so the selection lands on a visible page.
            if (auto *page = qobject_cast<TWinPage *>(link->Element()->parentWidget()))
                Frame()->SetActivePage(page);
            PropertyList->SelectOnly(nullptr);
            PropertyList->SelectOnly(TControlHook::Of(link->Element()));
            return;
        }
    };
    RunCheckForm(dialog);
}

void TDesignForm::Quit()
{
    // Closing goes through the designed form window, whose close question may refuse.
    MainForm->close();
}

void TDesignForm::Cut()
{
    PropertyList->CutToClipboard();
}

void TDesignForm::Copy()
{
    PropertyList->CopyToClipboard();
}

void TDesignForm::Paste()
{
    PropertyList->PasteFromClipboard(Frame(), Frame()->ActivePage());
}

void TDesignForm::DeleteControl()
{
    PropertyList->DeleteSelected();
    Show();
}

void TDesignForm::TabOrder()
{
    if (OpenEditor(QStringLiteral("TTabOrderDlg"), Frame(), QStringLiteral("Taborder")))
        PropertyList->Modified = true;
    Show();
}

void TDesignForm::BringToFront()
{
    if (TControlHook *hook = PropertyList->Current) {
        QWidget *control = hook->Control();
        // The stacking index is read before and after the move, so the undo step can put the
        // element back in place.
        const int before = Frame()->IndexOfLink(control);
        control->raise();
        Frame()->BringLinkToFront(control);
        hook->PlaceFrame();
        // The step is built from the before and after indexes and handed over once the change is
        // already made.
        PropertyList->PushDone(new TStackCommand(*PropertyList, *Frame(), tr("Bring to front"), control, before,
                                                 Frame()->IndexOfLink(control)));
    }
    Show();
}

void TDesignForm::SendToBack()
{
    if (TControlHook *hook = PropertyList->Current) {
        QWidget *control = hook->Control();
        const int before = Frame()->IndexOfLink(control);
        control->lower();
        Frame()->SendLinkToBack(control);
        PropertyList->PushDone(new TStackCommand(*PropertyList, *Frame(), tr("Send to back"), control, before,
                                                 Frame()->IndexOfLink(control)));
    }
    Show();
}

void TDesignForm::SetVisibleOnAllPages(bool value)
{
    // Each selected element is snapshotted before and after DoFloat is set. Elements without a
    // link are changed but not recorded.
    QList<TElementSnapshot> before;
    QList<TElementSnapshot> after;
    for (int i = 0; i < PropertyList->SelectedCount(); ++i) {
        TControlHook *hook = PropertyList->Selected(i);
        QWidget *control = hook->Control();
        TXMLLink *link = LinkOf(control);
        if (link)
            before.append(TakeSnapshot(*link));
        // Only elements that declare DoFloat change; the others are still refreshed.
        if (control->metaObject()->indexOfProperty("DoFloat") >= 0)
            control->setProperty("DoFloat", value);
        if (link)
            after.append(TakeSnapshot(*link));
        PropertyList->RefreshText(hook);
    }
    if (PropertyList->SelectedCount() > 0) {
        PropertyList->SyncList();
        PropertyList->Modified = true;
        // No undo step is pushed when nothing changed, for example when every selected element
        // already had the value.
        if (before != after)
            PropertyList->PushDone(new TElementStateCommand(
                *PropertyList, *Frame(), value ? tr("Visible on all pages") : tr("Visible on one page"), before,
                after));
    }
    Show();
}

void TDesignForm::Information()
{
    if (OpenEditor(QStringLiteral("TPropViewer"), Frame(), QStringLiteral("Information")))
        PropertyList->Modified = true;
    Show();
}

void TDesignForm::Message()
{
    if (OpenEditor(QStringLiteral("TMessagePropEdit"), Frame(), QStringLiteral("Message")))
        PropertyList->Modified = true;
    Show();
}

// Snapshots the whole form around the change. A change that returns false, or leaves the state
// equal, pushes nothing and gives false. The pushed step carries a callback that refits the window
// and updates the title.
bool TDesignForm::ChangeForm(const QString &text, const std::function<bool()> &change)
{
    TFormCommand::TState before = TFormCommand::Take(*Frame());
    if (!change())
        return false;
    TFormCommand::TState after = TFormCommand::Take(*Frame());
    if (after == before)
        return false;
    PropertyList->PushDone(new TFormCommand(*PropertyList, *Frame(), text, std::move(before), std::move(after), [this] {
        FitWindow();
        MainForm->UpdateTitle();
    }));
    return true;
}

void TDesignForm::AddPage()
{
    // The selection is cleared before ChangeForm takes its first snapshot.
    PropertyList->SelectOnly(nullptr);
    ChangeForm(tr("Add page"), [this] {
        // The new page is registered with the property list as a parent, the same way the top
        // panel is in Start.
        PropertyList->AddParent(Frame()->AddPage(true));
        return true;
    });
    PropertyList->Modified = true;
    Show();
}

void TDesignForm::DeletePage()
{
    // With no page left there is nothing to name or delete.
    TWinPage *page = Frame()->ActivePage();
    if (!page)
        return;
    // Only Yes deletes. The page is captured into the change so the before-snapshot is taken while
    // it still exists.
    if (Dialogs().MessageDlg(tr("Delete ") + page->objectName(), TMsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
        ChangeForm(tr("Delete page"), [this, page] {
            // The selection is cleared inside the change, so no hook still points at an element of
            // the deleted page.
            PropertyList->SelectOnly(nullptr);
            Frame()->DeletePage(page);
            return true;
        });
    PropertyList->Modified = true;
    MainForm->UpdateTitle();
    Show();
}

void TDesignForm::PageProperties()
{
    PropertyList->SelectOnly(nullptr);
    // Page properties belong to the main window itself, so the title is updated whether or not the
    // editor was accepted.
    if (OpenEditor(QStringLiteral("TMainFormPropEdit"), MainForm, QStringLiteral("Mainform")))
        PropertyList->Modified = true;
    MainForm->UpdateTitle();
    Show();
}

void TDesignForm::PageOrder()
{
    if (OpenEditor(QStringLiteral("TPageOrderPropEdit"), Frame(), QStringLiteral("Pageorder")))
        PropertyList->Modified = true;
    Show();
}

void TDesignForm::Undo()
{
    // The open edit is committed before undoing, so the undo acts on the committed state.
    Commit();
    PropertyList->UndoStack()->undo();
    MainForm->UpdateTitle();
}

void TDesignForm::Redo()
{
    Commit();
    PropertyList->UndoStack()->redo();
    MainForm->UpdateTitle();
}

void TDesignForm::PlaceButtonClick(const QString &hint)
{
    // Placing needs a page, so an empty form first gets one as its own undo step.
    if (Frame()->PageCount() == 0)
        ChangeForm(tr("Add page"), [this] {
            PropertyList->AddParent(Frame()->AddPage(true));
            return true;
        });
    // If no page is active even now, nothing is placed.
    if (Frame()->ActivePageIndex() < 0)
        return;
    Commit();
    // Example: the Label button places the class TVxLabel.
    PropertyList->PlaceNew(QStringLiteral("TVx") + hint, Frame(), Frame()->ActivePage());
    Show();
}

bool TDesignForm::OpenEditor(const QString &className, QObject *target, const QString &helpKeyword)
{
    // Returns true only when a registered editor was found and accepted. An empty class name or a
    // null target returns false without a message.
    if (className.isEmpty() || !target)
        return false;
    if (!TEditorRegistry::Instance().Contains(className)) {
        Dialogs().ShowMessage(className + tr(" dont have a property editor"));
        return false;
    }
    // Centred on the designed form window, as the form is what it edits.
    std::unique_ptr<TVxPropEdit> editor(TEditorRegistry::Instance().Create(className, MainForm));
    editor->HelpKeyword = helpKeyword;
    editor->setWindowTitle(tr("Properties: ") + target->objectName());

    // The editor knows nothing of undo: what it changed is read off the
    // elements of the element's page (an element's OK may change others
    // there: a radio button checked unchecks its group), or off the whole
    // form, before and after. An element's editor may write the form's
    // information too (the delivery buttons' shared fields): then the step is
    // the whole form's.
    TXMLLink *link = LinkOf(target);
    // The neighbours are every link whose element shares the target's parent, the target included.
    QList<TXMLLink *> neighbours;
    if (link)
        for (TXMLLink *other : Frame()->Links())
            if (other->Element()->parentWidget() == link->Element()->parentWidget())
                neighbours.append(other);
    QList<TElementSnapshot> elementsBefore;
    for (TXMLLink *neighbour : std::as_const(neighbours))
        elementsBefore.append(TakeSnapshot(*neighbour));
    // The whole-form state and the information lines are taken in advance, because which branch
    // applies is known only after the editor closes.
    TFormCommand::TState formBefore = TFormCommand::Take(*Frame());
    const QStringList infoBefore = Frame()->Info.Lines();

    editor->SetTarget(target);
    const bool accepted = RunEditor(*editor) == QDialog::Accepted;
    // The editor is destroyed before the after-snapshots are taken.
    editor.reset();
    if (!accepted)
        return false;
    const QString text = tr("Edit %1").arg(target->objectName());
    // The element branch runs only for an element target whose editor left the form information
    // alone. Any other case is recorded as a whole-form step.
    if (link && Frame()->Info.Lines() == infoBefore) {
        QList<TElementSnapshot> before;
        QList<TElementSnapshot> after;
        for (qsizetype i = 0; i < neighbours.size(); ++i) {
            TElementSnapshot now = TakeSnapshot(*neighbours[i]);
            // Only neighbours whose text or name changed enter the step, with before and after
            // kept at matching indexes.
            if (now.text != elementsBefore[i].text || now.name != elementsBefore[i].name) {
                before.append(elementsBefore[i]);
                after.append(std::move(now));
            }
        }
        if (!after.isEmpty())
            PropertyList->PushDone(new TElementStateCommand(*PropertyList, *Frame(), text, before, after));
        if (TControlHook *hook = TControlHook::Of(link->Element())) {
            PropertyList->RefreshText(hook);
            hook->PlaceFrame();
        }
    } else {
        TFormCommand::TState after = TFormCommand::Take(*Frame());
        if (!(after == formBefore))
            PropertyList->PushDone(
                new TFormCommand(*PropertyList, *Frame(), text, std::move(formBefore), std::move(after), [this] {
                    FitWindow();
                    MainForm->UpdateTitle();
                }));
    }
    // The target's hook text and frame are refreshed whichever branch ran.
    if (TControlHook *hook = link ? TControlHook::Of(link->Element()) : nullptr) {
        PropertyList->RefreshText(hook);
        hook->PlaceFrame();
    }
    return true;
}

void TDesignForm::EditControl(QWidget *control)
{
    // Null and the top panel are never edited.
    if (!control || control == Frame()->VxInternalTopPanel)
        return;
    bool accepted = false;
    // A page opens the main window's editor, because page settings belong to it.
    if (qobject_cast<TWinPage *>(control)) {
        accepted = OpenEditor(QStringLiteral("TMainFormPropEdit"), MainForm, QStringLiteral("MainForm"));
        MainForm->UpdateTitle();
    } else {
        const QString className = QString::fromLatin1(control->metaObject()->className());
        // The editor's class is the element's class name plus "PropEdit", and the help keyword is
        // the class name. Example: an element of class TVxLabel opens TVxLabelPropEdit.
        accepted = OpenEditor(className + QStringLiteral("PropEdit"), control, className);
    }
    if (accepted)
        PropertyList->Modified = true;
}

void TDesignForm::HookAll()
{
    PropertyList->HookAll(Frame());
}

void TDesignForm::FitWindow()
{
    // One pixel more than the form: the design surface's key strip runs
    // along the top of the window.
    MainForm->resize(Frame()->width(), Frame()->height() + 1);
    // Example: a 600 by 400 frame gives a 600 by 401 window, with the frame placed at y 1.
    Frame()->move(0, 1);
}

void TDesignForm::DesignKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Delete acts whatever modifiers are held.
    if (key == Qt::Key_Delete)
        DeleteControl();
    // Each Control key runs the same member as the matching palette shortcut, with both
    // Ctrl+Shift+Z and Ctrl+Y redoing.
    if (modifiers & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_C:
            Copy();
            break;
        case Qt::Key_M:
            MakeForm();
            break;
        case Qt::Key_N:
            NewForm();
            break;
        case Qt::Key_O:
            OpenForm();
            break;
        case Qt::Key_Q:
            Quit();
            break;
        case Qt::Key_R:
            TestForm();
            break;
        case Qt::Key_S:
            SaveForm();
            break;
        case Qt::Key_V:
            Paste();
            break;
        case Qt::Key_X:
            Cut();
            break;
        case Qt::Key_Z:
            if (modifiers & Qt::ShiftModifier)
                Redo();
            else
                Undo();
            break;
        case Qt::Key_Y:
            Redo();
            break;
        default:
            break;
        }
    }
    // Alt brings the palette forward, so that its menu is at hand.
    if (modifiers & Qt::AltModifier || key == Qt::Key_Alt) {
        show();
        raise();
        activateWindow();
    }
}

// ------------------------------------------------------------------ file work

void TDesignForm::FileWorkBeforeDialog(int command)
{
    // The filter is switched before each dialog to suit the command that opens it.
    if (command == flsOpen)
        FileWork->Filter = QString::fromLatin1(OpenFilter);
    else if (command == flsSave || command == flsSaveAs)
        FileWork->Filter = QString::fromLatin1(SaveFilter);
}

bool TDesignForm::FileWorkCheckChange()
{
    // A form counts as changed when the frame or the property list says so, or when the main
    // window has been resized since the last handled file command.
    return Frame()->IsModified() || PropertyList->Modified || MainForm->width() != SavedWidth
        || MainForm->height() != SavedHeight;
}

void TDesignForm::FileWorkCommand(int command)
{
    switch (command) {
    // For a new form: the selection is cleared, size and content reset, one page added, every
    // element hooked, the window fitted and the undo history emptied.
    case flsNew:
        PropertyList->SelectOnly(nullptr);
        Frame()->ResetSize();
        Frame()->Reset();
        Frame()->AddPage(true);
        HookAll();
        FitWindow();
        PropertyList->ClearUndo();
        break;
    case flsOpen:
        // The undo history is cleared before loading, because its steps refer to elements the load
        // replaces.
        PropertyList->SelectOnly(nullptr);
        PropertyList->ClearUndo();
        Frame()->LoadFromFile(FileWork->FileName);
        HookAll();
        FitWindow();
        break;
    case flsSave:
    case flsSaveAs:
        Frame()->SaveToFile(FileWork->FileName, ffTemplate);
        // The undo stack is marked clean at the saved state.
        PropertyList->UndoStack()->setClean();
        break;
    // Close changes nothing, but still resets the modified flags and saved size below.
    case flsClose:
        break;
    // Unknown commands return before the bookkeeping and leave the flags as they were.
    default:
        return;
    }
    MainForm->UpdateTitle();
    // After each handled command the form counts as unchanged, and the window's current size
    // becomes the new baseline.
    Frame()->SetModified(false);
    PropertyList->Modified = false;
    SavedWidth = MainForm->width();
    SavedHeight = MainForm->height();
}

void TDesignForm::SelectionChanged(TControlHook *hook, int action)
{
    // Only picks matter; other hook actions are ignored.
    if (action != THookList::haPick)
        return;
    // Page changes are detached around this switch so it does not run the main window's
    // page-change handling. They are attached again below in every case.
    MainForm->DetachPageChange();
    if (hook) {
        // A picked element on another page brings that page forward, so the selection can be seen.
        auto *page = qobject_cast<TWinPage *>(hook->Control()->parentWidget());
        if (page && page != Frame()->ActivePage()) {
            Frame()->SetActivePage(page);
            Show();
        }
    }
    MainForm->AttachPageChange();
    MainForm->UpdateTitle();
}

// ------------------------------------------------------------------ closing

void TDesignForm::closeEvent(QCloseEvent *event)
{
    // Only the end of the program closes the palette; any other close goes
    // to the designed form window and its save question.
    if (!m_terminating && MainForm->isVisible()) {
        // The palette stays open and the close is passed to the designed form window, whose close
        // question decides.
        event->ignore();
        MainForm->close();
        return;
    }
    // Accepted once the program is ending or the designed form window is hidden.
    event->accept();
}

void TDesignForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Leaving the palette commits any open property edit, so a value typed there is kept.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        PropertyList->CommitEdit();
}

} // namespace Designer

int RunDesigner(TVxApplication &app)
{
    // The name, not the display name: Qt would append a display name to the
    // title of every window.
    app.setApplicationName(QStringLiteral("Vx Designer"));
    // Element and editor classes are registered before any window exists, because loading and
    // OpenEditor look them up by name.
    RegisterElementClasses();
    RegisterEditorClasses();
    // The program path is dropped, leaving only the user's arguments.
    QStringList args = app.arguments().mid(1);
    // For a look without a screen: --screenshot PATH saves the screen once
    // the windows are up, and quits.
    QString screenshot;
    // The option needs a following path; a trailing --screenshot without one stays among the
    // arguments.
    if (const qsizetype at = args.indexOf(QStringLiteral("--screenshot")); at >= 0 && at + 1 < args.size()) {
        screenshot = args[at + 1];
        // Both the option and its path are removed, so neither is taken for a file name.
        args.remove(at, 2);
    }
    Designer::TMainForm mainForm;
    // The palette is a child of the main form, so it is destroyed when mainForm goes out of scope.
    auto *palette = new Designer::TDesignForm(&mainForm, &mainForm);
    mainForm.setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-clicking the designed form pops up the palette's context menu at the click's global
    // position.
    QObject::connect(&mainForm, &QWidget::customContextMenuRequested, palette,
                     [palette, &mainForm](const QPoint &at) { palette->PopupMenu1->popup(mainForm.mapToGlobal(at)); });
    // A file is opened only when exactly one argument remains; none, or several, start a new form.
    palette->Start(args.size() == 1 ? args.first() : QString());
    palette->show();
    // Beside the palette, which keeps the top-left corner.
    mainForm.move(palette->frameGeometry().right() + 8, 0);
    mainForm.show();
    if (!screenshot.isEmpty())
        QTimer::singleShot(2500, &app, [&app, screenshot] {
            // Window id 0 grabs the whole primary screen, and the image format follows the path's
            // suffix.
            QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot);
            app.quit();
        });
    return app.exec();
}
