/*
 * Prints QString and QByteArray values in GoogleTest failure messages, with the bytes escaped so
 * that every byte stays visible.
 */
#include "tests/support/QStringPrinter.h"

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    static const char hex[] = "0123456789abcdef";
    std::string text = "\"";
    for (const char c : bytes) {
        // The cast makes bytes from 0x80 upward index the hex table as 8 to 15 rather than as
        // negative numbers, so 0xe0 prints as "\xe0".
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            text += {'\\', c};
        else if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\t')
            text += "\\t";
        else if (b >= 0x20 && b < 0x7f)
            text += c;
        else
            text += {'\\', 'x', hex[b >> 4], hex[b & 15]};
    }
    *os << text << "\" (" << bytes.size() << " bytes)";
}
