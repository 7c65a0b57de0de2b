#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TActionGroup;
class TVxDeliveryButton;
class TVxFrame;
class TVxSaveFile;
class TVxSendFtp;
class TVxSendMail;

// Registers the editors of the delivery buttons and of the validation
// elements under their class names.
void RegisterActionElementEditors();

// The editor of a delivery button: its caption, the fields of its kind and its
// result message, then the fields every delivery button of the form shares
// through the form's information (the action group). There is no sample: the
// fields themselves are written to the element on OK, after the action
// group's close query has let the window close.
class TVxActionPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    // "Caption text".
    QLineEdit *TextEdit;
    // "Message after post".
    QLineEdit *MessageEdit;
    TActionGroup *ActionGroup;

    void SetTarget(QObject *target) override;

protected:
    // DefaultPostMethod stands in for a form without "PostToMethod".
    TVxActionPropEdit(const QString &defaultPostMethod, QWidget *parent);

    // The rows of the element's fields, between the caption and the result
    // message.
    QFormLayout *FieldRows() const { return m_fields; }
    // The fields of the element's kind from Button, and back on OK.
    virtual void LoadFields(TVxDeliveryButton &button) = 0;
    virtual void StoreFields(TVxDeliveryButton &button) = 0;

    bool CanClose(int result) override;
    int Commit(int result) override;

private:
    QString m_defaultPostMethod;
    QFormLayout *m_fields;
    QPointer<TVxDeliveryButton> m_button;
    QPointer<TVxFrame> m_frame;
};

// Saves the form into a folder, or where the user chooses.
class TVxSaveFilePropEdit : public TVxActionPropEdit
{
    Q_OBJECT
public:
    explicit TVxSaveFilePropEdit(QWidget *parent = nullptr);

    // "Use dialog".
    QCheckBox *UseDialogCheck;
    // "Result directory", with the folder browser behind PathButton.
    QLineEdit *PathEdit;
    QToolButton *PathButton;

    // Asks for a folder, starting at the one in the field; a chosen folder
    // replaces the field.
    void BrowseFolder();

protected:
    void LoadFields(TVxDeliveryButton &button) override;
    void StoreFields(TVxDeliveryButton &button) override;
};

class TVxSendMailPropEdit : public TVxActionPropEdit
{
    Q_OBJECT
public:
    explicit TVxSendMailPropEdit(QWidget *parent = nullptr);

    QLineEdit *NameEdit;
    QLineEdit *MailEdit;
    QLineEdit *SubjectEdit;
    // "Message": the mail's text, one line a line.
    QPlainTextEdit *BodyMemo;

protected:
    void LoadFields(TVxDeliveryButton &button) override;
    void StoreFields(TVxDeliveryButton &button) override;

private:
    // The body as the element held it, and as the memo showed it: an
    // untouched body is written back as it was, line ends included.
    QString m_loadedBody;
    QString m_shownBody;
};

class TVxSendFtpPropEdit : public TVxActionPropEdit
{
    Q_OBJECT
public:
    static constexpr int DefaultPort = 21;

    explicit TVxSendFtpPropEdit(QWidget *parent = nullptr);

    QLineEdit *HostEdit;
    // Digits only, at most the highest port number; empty means 21.
    QLineEdit *PortEdit;
    QLineEdit *PathEdit;
    QLineEdit *UserEdit;
    // Shown masked.
    QLineEdit *PasswordEdit;

protected:
    void LoadFields(TVxDeliveryButton &button) override;
    void StoreFields(TVxDeliveryButton &button) override;
};
