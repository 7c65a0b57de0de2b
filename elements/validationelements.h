#pragma once

#include "controls/verifybutton.h"
#include "core/xmllink.h"

// The validation elements: buttons beside input elements that check their
// entries when the frame validates the form, and record in the reply the
// value they checked. Each binds to its input element by name once the
// whole form has been read.

// What the four validation links share: "Required" and "MyControl", the
// binding after a load and the "Value" reply.
class TVxValidateLink : public TXMLWLink
{
    Q_OBJECT
public:
    void ReadXml() override;
    void WriteXml() override;
    // Refreshes the button's mark in every case; only a required element
    // can refuse the form.
    bool Validate() override;
    void PageChanged(TWinPage *page) override;
    void Loaded() override;

protected:
    TVxValidateLink(TVerifyButton *button, const char *linkClassName);

private:
    TVerifyButton *m_button;
};

class TVxTextValidate;
class TVxNumberValidate;
class TVxDateValidate;
class TVxCheckValidate;

class TVxTextValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxTextValidateLink(TVxTextValidate *validate);

    void ReadXml() override;
    void WriteXml() override;

private:
    TVxTextValidate *m_validate;
};

class TVxNumberValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxNumberValidateLink(TVxNumberValidate *validate);

    void ReadXml() override;
    void WriteXml() override;

private:
    TVxNumberValidate *m_validate;
};

class TVxDateValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxDateValidateLink(TVxDateValidate *validate);

    void ReadXml() override;
    void WriteXml() override;

private:
    TVxDateValidate *m_validate;
};

class TVxCheckValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxCheckValidateLink(TVxCheckValidate *validate);
};

// In the designer a click neither checks nor opens the calendar.

class TVxTextValidate : public TStringValidate
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxTextValidate(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxTextValidateLink *Link() const { return m_link; }

    void Click() override;

protected:
    // A memo's text is its lines joined by CR LF, as the form file keeps it.
    int TextLength() const override;

private:
    TVxTextValidateLink *m_link;
};

class TVxNumberValidate : public TNumberValidate
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxNumberValidate(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxNumberValidateLink *Link() const { return m_link; }

    void Click() override;

private:
    TVxNumberValidateLink *m_link;
};

class TVxDateValidate : public TDateValidate
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxDateValidate(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxDateValidateLink *Link() const { return m_link; }

    void Click() override;

private:
    TVxDateValidateLink *m_link;
};

class TVxCheckValidate : public TCheckValidate
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxCheckValidate(QObject *owner);

    bool DoFloat() const { return m_link->DoFloat; }
    void SetDoFloat(bool value) { m_link->DoFloat = value; }
    TVxCheckValidateLink *Link() const { return m_link; }

    void Click() override;

private:
    TVxCheckValidateLink *m_link;
};
