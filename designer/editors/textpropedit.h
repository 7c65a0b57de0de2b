#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QLineEdit;
class QVBoxLayout;
class TFontGroup;
class TJText;
class TJURL;
class TUmbrella;
class TVxLabel;
class TVxUmbrella;
class TVxWebLink;

// The editors of the elements that show one line of text in a font: a
// sample, the text edit box TextEdit and the font group. A typed text goes
// to the sample at once (not while Loading); OK copies the sample to the
// element.
class TTextPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    QLineEdit *TextEdit;
    TFontGroup *FontGroup;

protected:
    // Sample: the control that previews the element; the editor owns it.
    TTextPropEdit(QWidget *parent, QWidget *sample);

    QWidget *Sample() const { return m_sample; }
    // Shows a typed text on the sample.
    virtual void ShowText(const QString &text) = 0;

    // Fills TextEdit with Text, and the sample's and the font group's font
    // from Element.
    void LoadText(const QString &text, const QWidget *element);
    // Adds a labelled row under the text, for the editors that edit more.
    void AddRow(const QString &label, QWidget *field);

private:
    QWidget *m_sample;
    QVBoxLayout *m_rows;
};

class TVxLabelPropEdit : public TTextPropEdit
{
    Q_OBJECT
public:
    explicit TVxLabelPropEdit(QWidget *parent = nullptr);

    TJText *SampleLabel;

    void SetTarget(QObject *target) override;

protected:
    void ShowText(const QString &text) override;
    int Commit(int result) override;

private:
    QPointer<TVxLabel> m_label;
};

// The heading's colour is shown on the sample and left as it is.
class TVxUmbrellaPropEdit : public TTextPropEdit
{
    Q_OBJECT
public:
    explicit TVxUmbrellaPropEdit(QWidget *parent = nullptr);

    TUmbrella *SampleUmbrella;

    void SetTarget(QObject *target) override;

protected:
    void ShowText(const QString &text) override;
    int Commit(int result) override;

private:
    QPointer<TVxUmbrella> m_umbrella;
};

class TVxWebLinkPropEdit : public TTextPropEdit
{
    Q_OBJECT
public:
    explicit TVxWebLinkPropEdit(QWidget *parent = nullptr);

    TJURL *SampleWebLink;
    QLineEdit *UrlEdit;

    void SetTarget(QObject *target) override;

protected:
    void ShowText(const QString &text) override;
    int Commit(int result) override;

private:
    QPointer<TVxWebLink> m_link;
};
