/*
 * Gives the designer its help pages and F1 handling. THelpExt filters the events of the whole
 * application, so an unmodified F1 at the focus widget (or the active window) opens the topic that
 * HelpKeywordOf finds there. Start reads the help file from the store and loads its index. Each
 * show method goes through OpenWindow, which makes the help window once and reparents it under any
 * modal window. Keywords are a dynamic widget property: SetHelpKeyword writes it and HelpKeywordOf
 * reads it up the parent chain.
 */
#include "designer/app/helpext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>

#include "base/dialogs.h"
#include "base/koconfig.h"
#include "designer/app/helpwindow.h"
#include "designer/editors/vxpropedit.h"
#include "designer/surface/designhook.h"
#include "designer/surface/hooklist.h"
#include "designer/surface/topformhook.h"

namespace {

const char *const KeywordProperty = "HelpKeyword";

} // namespace

void SetHelpKeyword(QWidget *widget, const QString &keyword)
{
    widget->setProperty(KeywordProperty, keyword);
}

QString HelpKeywordOf(const QWidget *widget)
{
    // Walks from the widget up through its parents, and the first source that gives a keyword
    // wins, so a keyword on a control beats one on its window.
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        // While an element is selected the strip that takes the design keys
        // speaks for it.
        if (const auto *sink = qobject_cast<const TTopFormHook *>(at)) {
            if (sink->HookList && sink->HookList->Current)
                return QString::fromLatin1(sink->HookList->Current->Control()->metaObject()->className());
        }
        if (const auto *editor = qobject_cast<const TVxPropEdit *>(at)) {
            if (!editor->HelpKeyword.isEmpty())
                return editor->HelpKeyword;
        }
        const QString keyword = at->property(KeywordProperty).toString();
        if (!keyword.isEmpty())
            return keyword;
        // The walk stops at the first window, whose class name is the fallback; parents beyond a
        // window are never searched, so the empty result comes only when no window lies on the
        // chain.
        if (at->isWindow())
            return QString::fromLatin1(at->metaObject()->className());
    }
    return QString();
}

THelpExt::THelpExt(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

THelpExt::~THelpExt()
{
    qApp->removeEventFilter(this);
    delete m_window; // unless a modal window that held it took it along
}

QString THelpExt::DefaultHelpFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vx/help/vxdesign.html"));
}

THelpWindow *THelpExt::Window() const
{
    return m_window;
}

void THelpExt::Start()
{
    TKoRegistry store;
    m_wanted = store.ReadString(QString(), QStringLiteral("Helpfile"), DefaultHelpFile());
    // An existing help window is given the reloaded index so that it does not keep using the old
    // one.
    m_index.Load(m_wanted);
    if (m_window)
        m_window->SetIndex(m_index);
}

void THelpExt::ShowContents()
{
    if (THelpWindow *window = OpenWindow())
        window->ShowContents();
}

void THelpExt::ShowKeywords()
{
    if (THelpWindow *window = OpenWindow())
        window->ShowIndex();
}

void THelpExt::ShowKeyword(const QString &keyword)
{
    THelpWindow *window = OpenWindow();
    if (!window)
        return;
    // An empty URL means the index has no entry for the keyword.
    const QUrl page = m_index.Find(keyword);
    if (page.isEmpty()) {
        window->ShowIndex(keyword);
        return;
    }
    window->ShowPage(page);
}

void THelpExt::ShowContextHelp()
{
    ShowKeyword(
        HelpKeywordOf(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow()));
}

bool THelpExt::eventFilter(QObject *watched, QEvent *event)
{
    // F1 is taken where it first arrives, at the widget with the focus (or
    // the active window), before any widget can use it otherwise.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    const QObject *firstStop = QApplication::focusWidget() ? static_cast<QObject *>(QApplication::focusWidget())
                                                           : static_cast<QObject *>(QApplication::activeWindow());
    // The filter sees the key at every object it is delivered to, its parents included. Acting
    // only at the first stop keeps one press from opening help twice. Keys typed inside the help
    // window itself go on to it.
    if (watched != firstStop || (m_window && m_window->isAncestorOf(QApplication::focusWidget())))
        return false;
    ShowContextHelp();
    return true;
}

THelpWindow *THelpExt::OpenWindow()
{
    if (m_index.HelpFile().isEmpty()) {
        Dialogs().MessageDlg(QStringLiteral("The help pages were not found: ") + QDir::toNativeSeparators(m_wanted)
                                 + QStringLiteral("\nInstall the designer again, or set \"Helpfile\" in its "
                                                  "settings to the contents page of the help."),
                             TMsgDlgType::Warning, mbOK);
        return nullptr;
    }
    if (!m_window) {
        m_window = new THelpWindow;
        // Closing only hides the window, so the next request reuses it along with its place and
        // history.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->SetIndex(m_index);
    }
    // A modal window blocks every other window but its own children: help
    // asked for from an editor opens as the editor's child so that it can be
    // read and scrolled.
    QWidget *modal = QApplication::activeModalWidget();
    // With no modal window, modal is null and the help window becomes top-level again. setParent
    // hides a widget, which is why show follows. For example, after a modal editor closes, the
    // next request moves the window back out from under it.
    if (modal != m_window->parentWidget()) {
        m_window->setParent(modal, Qt::Window);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}
