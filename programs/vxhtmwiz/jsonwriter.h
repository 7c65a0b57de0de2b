#pragma once

#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

// Compact JSON written straight into UTF-8 text, for the page's model of
// thousands of elements: building it as a QJsonObject tree first cost several
// times the form's whole save. Strings are escaped as QJsonDocument escapes
// them, and "</" is written "<\/" so the text can sit inside a script element.
class TJsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next value of the object being written: ASCII with
    // nothing to escape.
    void Key(std::string_view name);
    void String(std::string_view utf8);
    void String(QStringView text);
    void Int(long long value);
    void Bool(bool value);
    // A value already written as JSON.
    void Raw(std::string_view json);

    const std::string &Text() const { return m_out; }

private:
    void Separate();
    void Escaped(std::string_view utf8);

    std::string m_out;
    // Per open object or array: whether the next value needs a comma first.
    std::vector<bool> m_needsComma;
    bool m_afterKey = false;
};
