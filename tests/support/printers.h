#pragma once

#include <QByteArray>
#include <QChar>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdio>
#include <ostream>

// Readable failure output for every test program: the whole value, never the
// first 32 elements gtest shows of a container. Texts print as UTF-8, bytes
// with control and non-ASCII bytes escaped so a wrong line break or encoding
// shows. Every test file sees these through testsupport.h, so all agree on how
// a Qt value prints.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint &point, std::ostream *os)
{
    *os << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

inline void PrintTo(QChar c, std::ostream *os)
{
    *os << '\'' << QString(c).toStdString() << "' (U+" << std::hex << unsigned(c.unicode()) << std::dec << ')';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            *os << "\\r";
        else if (b == '\n')
            *os << "\\n";
        else if (b < 0x20 || b >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            *os << hex;
        } else
            *os << c;
    }
    *os << '"';
}
