#pragma once

#include <QString>

class TStringManager
{
public:
    // The digits 0-9 followed by A-Z without U: 35 characters.
    static const QString &Alphabet();
    static QString RandomString(int length);
};
