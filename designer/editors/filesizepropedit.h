#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QLineEdit;
class TVxAttach;
class TVxPhoto;

// The largest file the user may put in, in bytes: digits only, and an empty
// field stores DefaultSize.
class TFileSizeField
{
public:
    static constexpr int DefaultSize = 100000;

    explicit TFileSizeField(QLineEdit *edit);
    void SetSize(int size);
    int Size() const;

private:
    QLineEdit *m_edit;
};

// The attachment: the one file extension offered (lower-case letters only,
// empty for any file) and the largest file size.
class TVxAttachPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxAttachPropEdit(QWidget *parent = nullptr);

    QLineEdit *ExtEdit;
    QLineEdit *SizeEdit;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    TFileSizeField m_size;
    QPointer<TVxAttach> m_target;
};

// The photo: the largest picture file size.
class TVxPhotoPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxPhotoPropEdit(QWidget *parent = nullptr);

    QLineEdit *SizeEdit;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    TFileSizeField m_size;
    QPointer<TVxPhoto> m_target;
};
