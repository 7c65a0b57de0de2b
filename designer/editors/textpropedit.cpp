/*
 * Provides a shared editor base and three editors, for a label, a heading and a web link, each
 * previewing its element on a sample control. TTextPropEdit lays out, from top to bottom: the
 * sample box, TextEdit, any extra rows, the font group and the dialog buttons. Text typed in
 * TextEdit reaches the sample through the subclass's ShowText. Each subclass makes its own sample
 * and recovers it from Sample() by static_cast. Its SetTarget loads the caption and font with
 * LoadText, and its Commit copies the caption, the font and any URL from the sample back to the
 * element.
 */
#include "designer/editors/textpropedit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/widgetcolors.h"
#include "controls/jtext.h"
#include "controls/umbrella.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/samplecontrols.h"
#include "elements/displayelements.h"
#include "elements/vxweblink.h"

// The sample is made by the subclass and handed in here; NewSampleBox places it in this editor.
TTextPropEdit::TTextPropEdit(QWidget *parent, QWidget *sample)
    : TVxPropEdit(parent),
      TextEdit(new QLineEdit(this)),
      FontGroup(new TFontGroup(this, this)),
      m_sample(sample),
      m_rows(new QVBoxLayout)
{
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    FontGroup->setObjectName(QStringLiteral("FontGroup"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewSampleBox(sample, this));
    layout->addWidget(new QLabel(tr("Text"), this));
    layout->addWidget(TextEdit);
    // Zero margins keep the extra rows aligned with the other rows in the column.
    m_rows->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_rows);
    layout->addWidget(new QLabel(tr("Font"), this));
    layout->addWidget(FontGroup);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    connect(TextEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!Loading)
            ShowText(text);
    });
}

// The order matters: the element's font is copied to the sample first, so that the font group then
// loads the element's font from the sample.
void TTextPropEdit::LoadText(const QString &text, const QWidget *element)
{
    TextEdit->setText(text);
    CopyFont(element, m_sample);
    FontGroup->Load(m_sample);
}

void TTextPropEdit::AddRow(const QString &label, QWidget *field)
{
    // Each row is a label above its field, placed between the text box and the font group.
    m_rows->addWidget(new QLabel(label, this));
    m_rows->addWidget(field);
}

// ---------------------------------------------------------------- label

TVxLabelPropEdit::TVxLabelPropEdit(QWidget *parent)
    : TTextPropEdit(parent, new TJText), SampleLabel(static_cast<TJText *>(Sample()))
{
    // Sample() returns the TJText given to the base constructor, which is why the static_cast in
    // the initializer recovers that type.
    setObjectName(QStringLiteral("VxLabelPropEdit"));
    SampleLabel->setObjectName(QStringLiteral("SampleLabel"));
    SampleLabel->setFixedSize(241, 41);
    resize(276, 248);
}

void TVxLabelPropEdit::SetTarget(QObject *target)
{
    m_label = qobject_cast<TVxLabel *>(target);
    if (!m_label)
        return;
    // The caption is put on the sample directly, as well as into TextEdit through LoadText.
    SampleLabel->SetCaption(m_label->Caption());
    LoadText(m_label->Caption(), m_label);
}

void TVxLabelPropEdit::ShowText(const QString &text)
{
    SampleLabel->SetCaption(text);
}

int TVxLabelPropEdit::Commit(int result)
{
    if (result != Accepted || !m_label)
        return result;
    // The caption comes from the sample, which follows TextEdit, and the font comes from the
    // sample as well.
    m_label->SetCaption(SampleLabel->Caption());
    CopyFont(SampleLabel, m_label);
    return result;
}

// ---------------------------------------------------------------- heading

TVxUmbrellaPropEdit::TVxUmbrellaPropEdit(QWidget *parent)
    : TTextPropEdit(parent, new TUmbrella), SampleUmbrella(static_cast<TUmbrella *>(Sample()))
{
    setObjectName(QStringLiteral("VxUmbrellaPropEdit"));
    SampleUmbrella->setObjectName(QStringLiteral("SampleUmbrella"));
    SampleUmbrella->setFixedSize(233, 16);
    resize(276, 248);
}

void TVxUmbrellaPropEdit::SetTarget(QObject *target)
{
    m_umbrella = qobject_cast<TVxUmbrella *>(target);
    if (!m_umbrella)
        return;
    SampleUmbrella->SetCaption(m_umbrella->Caption());
    // Only a heading with its own colour passes that colour to the sample; one that uses its
    // parent's colour leaves the sample's colour unchanged.
    if (!m_umbrella->ParentColor())
        SampleUmbrella->SetColor(m_umbrella->Color());
    LoadText(m_umbrella->Caption(), m_umbrella);
}

void TVxUmbrellaPropEdit::ShowText(const QString &text)
{
    SampleUmbrella->SetCaption(text);
}

int TVxUmbrellaPropEdit::Commit(int result)
{
    if (result != Accepted || !m_umbrella)
        return result;
    m_umbrella->SetCaption(SampleUmbrella->Caption());
    CopyFont(SampleUmbrella, m_umbrella);
    return result;
}

// ---------------------------------------------------------------- web link

TVxWebLinkPropEdit::TVxWebLinkPropEdit(QWidget *parent)
    : TTextPropEdit(parent, new TJURL), SampleWebLink(static_cast<TJURL *>(Sample())), UrlEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("VxWebLinkPropEdit"));
    SampleWebLink->setObjectName(QStringLiteral("SampleWebLink"));
    SampleWebLink->setFixedSize(241, 41);
    // The sample is styled as a link: the font is underlined and the font colour is blue.
    QFont font = SampleWebLink->font();
    font.setUnderline(true);
    SampleWebLink->setFont(font);
    SetFontColor(SampleWebLink, clBlue);
    UrlEdit->setObjectName(QStringLiteral("UrlEdit"));
    // The URL row sits below the text box, through AddRow.
    AddRow(tr("URL"), UrlEdit);
    // A typed URL reaches the sample at once, except while Loading, just as typed text does.
    connect(UrlEdit, &QLineEdit::textChanged, this, [this](const QString &url) {
        if (!Loading)
            SampleWebLink->SetURL(url);
    });
    resize(276, 291);
}

void TVxWebLinkPropEdit::SetTarget(QObject *target)
{
    m_link = qobject_cast<TVxWebLink *>(target);
    if (!m_link)
        return;
    SampleWebLink->SetCaption(m_link->Caption());
    // The URL goes to the sample directly and into UrlEdit, so both show the element's URL.
    SampleWebLink->SetURL(m_link->URL());
    UrlEdit->setText(m_link->URL());
    LoadText(m_link->Caption(), m_link);
}

void TVxWebLinkPropEdit::ShowText(const QString &text)
{
    SampleWebLink->SetCaption(text);
}

int TVxWebLinkPropEdit::Commit(int result)
{
    if (result != Accepted || !m_link)
        return result;
    m_link->SetCaption(SampleWebLink->Caption());
    // The URL is read from the sample, which follows UrlEdit.
    m_link->SetURL(SampleWebLink->URL());
    CopyFont(SampleWebLink, m_link);
    return result;
}
