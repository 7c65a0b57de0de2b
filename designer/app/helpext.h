#pragma once

#include <QObject>
#include <QPointer>

#include "designer/app/helpindex.h"

class QWidget;
class THelpWindow;

// The designer's help: finds its pages, opens the contents and the keyword
// index, and answers F1 with the topic of the window or element at hand.
class THelpExt : public QObject
{
    Q_OBJECT
public:
    explicit THelpExt(QObject *parent = nullptr);
    ~THelpExt() override;

    // "vxdesign.html" in share/vx/help beside the program's bin folder: the
    // installed layout, which the build tree copies.
    static QString DefaultHelpFile();

    // Once: the store value "Helpfile", or the default, becomes the help
    // file when it exists.
    void Start();
    // The help file in use, empty when none was found.
    QString HelpFile() const { return m_index.HelpFile(); }
    const THelpIndex &Index() const { return m_index; }

    void ShowContents();
    void ShowKeywords();
    // The topic of Keyword; the index with the keyword typed in when the
    // index does not have it.
    void ShowKeyword(const QString &keyword);
    // F1: the topic of the widget with the focus.
    void ShowContextHelp();

    // The help window while it exists.
    THelpWindow *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The help window, made on first use, shown and in front; none without a help file.
    THelpWindow *OpenWindow();

    THelpIndex m_index;
    QString m_wanted; // the help file asked for, to name it when it is missing
    QPointer<THelpWindow> m_window;
};

// Gives a window or control its help topic for F1.
void SetHelpKeyword(QWidget *widget, const QString &keyword);
// The help topic at Widget: the class of the selected element on the design
// surface's key strip, an editor's keyword, or the nearest keyword set on
// the widget or its parents; the window's class name when none is set.
QString HelpKeywordOf(const QWidget *widget);
