/*
 * Builds random strings, each character drawn uniformly from a fixed alphabet by Qt's global
 * generator.
 */
#include "base/stringmanager.h"

#include <QRandomGenerator>

const QString &TStringManager::Alphabet()
{
    static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTVWXYZ");
    return alphabet;
}

QString TStringManager::RandomString(int length)
{
    const QString &alphabet = Alphabet();
    QString result;
    // A negative length reserves nothing and the loop never runs, giving an empty string.
    result.reserve(qMax(0, length));
    for (int i = 0; i < length; ++i)
        result.append(alphabet.at(QRandomGenerator::global()->bounded(int(alphabet.size()))));
    return result;
}
