#pragma once

#include <QComboBox>

// The file kinds in which an action element delivers the form: "vxf", "vxr",
// "xml" and "txt", in that order.
class TResultTypeCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TResultTypeCombo(QWidget *parent = nullptr);

    static const QStringList &ResultTypes();

    // Selects Type's entry, none when it is not one of them.
    void SetResultType(const QString &type);
    // The selected entry; without one, what SetResultType was given, so a
    // type this list does not know is written back as it was.
    QString ResultType() const;

private:
    QString m_loaded;
};
