#pragma once

#include "controls/verifybutton.h"
#include "core/element.h"
#include "core/propertybinding.h"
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
    const TPropertyTable *Properties() const override;
    // Refreshes the button's mark in every case; only a required element
    // can refuse the form.
    bool Validate() override;
    void Loaded() override;

protected:
    TVxValidateLink(TVerifyButton *button, const char *linkClassName);
    // "Required" and "MyControl", then Own, then the "Value" reply.
    static std::vector<TPropertyBinding> Nodes(std::initializer_list<TPropertyBinding> own);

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
    const TPropertyTable *Properties() const override;
};

class TVxNumberValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxNumberValidateLink(TVxNumberValidate *validate);
    const TPropertyTable *Properties() const override;
};

class TVxDateValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxDateValidateLink(TVxDateValidate *validate);
    const TPropertyTable *Properties() const override;
};

class TVxCheckValidateLink : public TVxValidateLink
{
    Q_OBJECT
public:
    explicit TVxCheckValidateLink(TVxCheckValidate *validate);
};

// In the designer a click neither checks nor opens the calendar.

class TVxTextValidate : public TStringValidate, public TElement<TVxTextValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxTextValidate(QObject *owner);

    void Click() override;

protected:
    // A memo's text is its lines joined by CR LF, as the form file keeps it.
    int TextLength() const override;
};

class TVxNumberValidate : public TNumberValidate, public TElement<TVxNumberValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxNumberValidate(QObject *owner);

    void Click() override;
};

class TVxDateValidate : public TDateValidate, public TElement<TVxDateValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxDateValidate(QObject *owner);

    void Click() override;
};

class TVxCheckValidate : public TCheckValidate, public TElement<TVxCheckValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxCheckValidate(QObject *owner);

    void Click() override;
};
