#pragma once

#include "controls/verifybutton.h"
#include "core/element.h"
#include "core/propertybinding.h"
#include "core/xmllink.h"

// The validation elements: buttons beside input elements that check their
// entries when the frame validates the form, and record in the reply the
// value they checked. Each binds to its input element by name once the
// whole form has been read.

// The link of the four validation elements: besides the button's own nodes
// ("Required", "MyControl", then those of its kind, then the "Value" reply) it
// binds the button after a load and answers for it when the form is validated.
class TVxValidateLink : public TXMLWLink
{
    Q_OBJECT
public:
    TVxValidateLink(TVerifyButton *button, const char *linkClassName, const TPropertyTable *properties);
    // Refreshes the button's mark in every case; only a required element
    // can refuse the form.
    bool Validate() override;
    void Loaded() override;

    // The table of a validation element with Own as the nodes of its kind.
    static std::vector<TPropertyBinding> Nodes(std::initializer_list<TPropertyBinding> own);

private:
    TVerifyButton *m_button;
};

// In the designer a click neither checks nor opens the calendar.

class TVxTextValidate : public TStringValidate, public TElement<TVxValidateLink>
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

class TVxNumberValidate : public TNumberValidate, public TElement<TVxValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxNumberValidate(QObject *owner);

    void Click() override;
};

class TVxDateValidate : public TDateValidate, public TElement<TVxValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxDateValidate(QObject *owner);

    void Click() override;
};

class TVxCheckValidate : public TCheckValidate, public TElement<TVxValidateLink>
{
    Q_OBJECT
    Q_PROPERTY(bool DoFloat READ DoFloat WRITE SetDoFloat)
    Q_PROPERTY(QObject *Link READ Link)
public:
    explicit TVxCheckValidate(QObject *owner);

    void Click() override;
};
