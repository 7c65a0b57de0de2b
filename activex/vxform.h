#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "base/color.h"

#include "activex/download.h"
class TVxFrame;

// The visible surface of the embeddable viewer: one form frame, filled from a
// URL, with the frame's Information, Save and posted events answered the way
// a control inside another program answers them. The COM object in front of
// it decides whether its events reach a host.
class TVxForm : public QWidget
{
    Q_OBJECT
public:
    using TEvent = std::function<void()>;
    using TErrorEvent = std::function<void(const QString &message)>;

    static constexpr int DesignWidth = 412;
    static constexpr int DesignHeight = 301;

    explicit TVxForm(QWidget *parent = nullptr);

    // "$" and six upper-case hexadecimal digits in web order: red, green, blue.
    static QString ColorToText(TColor color);
    // "#RRGGBB", "RRGGBB" or "$RRGGBB" (and any integer text); Current when unreadable.
    static TColor TextToColor(const QString &text, TColor current);

    const QString &URL() const { return m_url; }
    // Keeps the text and fetches it after the current event, so a host that
    // sets properties while creating the control is not blocked.
    void SetURL(const QString &url);
    QString ColorText() const { return ColorToText(m_color); }
    void SetColorText(const QString &text);
    TColor Color() const { return m_color; }
    QString Information(const QString &name) const;
    QString ControlValue(const QString &name) const;

    // Fetches URL and loads it; raises AfterGet once the load has returned.
    // A fetch that fails, or data that is not a readable form, raises OnError
    // with the reason first.
    void LoadFromURL();
    // The host has let go of the control: a fetch under way ends and loads nothing.
    void Abandon() { m_abandoned = true; }
    // The frame's Save button: always asks for a name, raises OnSave when written.
    void SaveFormAs();
    // The frame's Information button: one more panel over the form.
    void ShowInformation();

    TVxFrame *Frame() const { return m_frame; }
    // The download of the last completed fetch; it stays until the control goes.
    TDownload *LastDownload() const { return m_download; }

    TEvent AfterGet;
    TEvent OnSave;
    TEvent OnPost;
    TErrorEvent OnError;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Errors of the form core stop at the control's edge as an error box;
    // they must never unwind into the host's event loop.
    void Guarded(const std::function<void()> &work);
    static void Raise(const TEvent &event);
    void RaiseError(const QString &message);

    TVxFrame *m_frame;
    QPointer<TDownload> m_download;
    QString m_url;
    QString m_lastSaveName;
    TColor m_color = clWhite;
    bool m_abandoned = false;
};
