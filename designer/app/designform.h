#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;
class TAbout;
class THelpExt;
class TSettings;
class TControlHook;
class TFileWorkDialog;
class THookList;
class TPropertyEdit;
class TVxApplication;
class TVxFrame;
class TWinPage;

namespace Designer {

class TMainForm;

// The designer's palette: the menus, the command and element buttons, and
// at its bottom the property list, the design surface's selection manager.
// Every command acts on the frame of the designed form window and on the
// selection; the palette owns the file work of the template being edited.
class TDesignForm : public QMainWindow
{
    Q_OBJECT
public:
    TDesignForm(TMainForm *mainForm, QWidget *parent = nullptr);
    ~TDesignForm() override;

    TMainForm *MainForm;
    TFileWorkDialog *FileWork;
    TPropertyEdit *PropertyList;
    TSettings *Settings;
    TAbout *About;
    THelpExt *HelpExt;
    QMenu *PopupMenu1;
    // The size of the designed form window when the form was last made,
    // opened or saved.
    int SavedWidth = 0;
    int SavedHeight = 0;

    // Starts with FileName opened, or a new form when it is empty.
    void Start(const QString &fileName);

    // The commands, as the menus and buttons run them.
    void NewForm();
    void OpenForm();
    void SaveForm();
    void SaveFormAs();
    void MakeForm();
    void TestForm();
    void RunWizard(const QString &program);
    // Lists the form checker's findings; choosing one selects its element.
    void CheckForm();
    // How the findings window is shown: modally, or by a test that works it.
    std::function<void(QDialog &dialog)> RunCheckForm = [](QDialog &dialog) { dialog.exec(); };
    void Quit();
    void Cut();
    void Copy();
    void Paste();
    void DeleteControl();
    void TabOrder();
    void BringToFront();
    void SendToBack();
    void SetVisibleOnAllPages(bool value);
    void Information();
    void Message();
    void AddPage();
    void DeletePage();
    void PageProperties();
    void PageOrder();
    void Undo();
    void Redo();
    // Places an element of class "TVx" + Hint on the active page.
    void PlaceButtonClick(const QString &hint);

    // Opens the property editor of class ClassName on Target: true when the
    // user accepted it, which is then one step of the undo stack.
    bool OpenEditor(const QString &className, QObject *target, const QString &helpKeyword);
    void EditControl(QWidget *control);
    void HookAll();
    void FitWindow();
    // Every key of the designed form window, before the key goes on to the
    // design surface.
    void DesignKeyDown(QKeyEvent *event);

    // The element buttons by hint and the command buttons by name.
    QToolButton *Button(const QString &name) const;
    QAction *Action(const QString &name) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateButtons();
    void Show();
    void Commit();
    TVxFrame *Frame() const;
    // The made form beside the template; empty (after the message) when the
    // template has no file name yet.
    QString MakeTarget();
    // Runs Change on the whole form as one step of the undo stack.
    bool ChangeForm(const QString &text, const std::function<bool()> &change);
    void FileWorkCommand(int command);
    bool FileWorkCheckChange();
    void FileWorkBeforeDialog(int command);
    void SelectionChanged(TControlHook *hook, int action);

    QWidget *m_buttons;
    bool m_terminating = false;
};

} // namespace Designer

// The designer program: the designed form window and the palette, the file
// of the command line opened. Returns the application's exit code.
int RunDesigner(TVxApplication &app);
