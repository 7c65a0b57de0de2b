#pragma once

#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

// Text as the document stores it: UTF-8 and NUL-terminated. Building a form's
// document converts tens of thousands of short names and values; they are
// nearly all ASCII and fit here without a heap allocation.
class TUtf8Buffer
{
public:
    explicit TUtf8Buffer(const QString &text)
    {
        const qsizetype size = text.size();
        m_bytes.resize(size + 1);
        const QChar *chars = text.constData();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = chars[i].unicode();
            if (c >= 0x80) {
                const QByteArray utf8 = text.toUtf8();
                m_bytes.resize(utf8.size() + 1);
                std::copy(utf8.cbegin(), utf8.cend(), m_bytes.begin());
                m_bytes[utf8.size()] = '\0';
                return;
            }
            m_bytes[i] = char(c);
        }
        m_bytes[size] = '\0';
    }

    explicit TUtf8Buffer(std::string_view text)
    {
        m_bytes.resize(qsizetype(text.size()) + 1);
        std::copy(text.begin(), text.end(), m_bytes.begin());
        m_bytes[qsizetype(text.size())] = '\0';
    }

    const char *CString() const { return m_bytes.constData(); }
    std::size_t Size() const { return std::size_t(m_bytes.size() - 1); }
    std::string_view View() const { return { m_bytes.constData(), Size() }; }

private:
    QVarLengthArray<char, 128> m_bytes;
};
