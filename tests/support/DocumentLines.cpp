#include "tests/support/DocumentLines.h"

#include "common/Cp1252.h"

#include <gtest/gtest.h>

namespace {

std::string quoted(const QString &s) { return '"' + s.toStdString() + '"'; }

// Whether the lines of `a` from `from` are those of `b` from `from` + `skip`.
bool restAgrees(const QStringList &a, const QStringList &b, qsizetype from, qsizetype skip)
{
    return b.size() == a.size() + skip && a.mid(from) == b.mid(from + skip);
}

} // namespace

void ExpectSameLines(const QStringList &written, const QStringList &expected, const QString &what)
{
    qsizetype i = 0;
    while (i < written.size() && i < expected.size() && written[i] == expected[i])
        ++i;
    if (i == written.size() && i == expected.size())
        return;
    // A few lines added or left out, after which the rest agrees, are named as such.
    const auto block = [&](const QStringList &lines, qsizetype count) {
        std::string text = what.toStdString() + ", line " + std::to_string(i + 1);
        if (count > 1)
            text += " to " + std::to_string(i + count);
        for (qsizetype k = i; k < i + count; ++k)
            text += "\n  " + quoted(lines[k]);
        return text;
    };
    for (qsizetype count = 1; count <= 8; ++count) {
        if (restAgrees(expected, written, i, count)) {
            ADD_FAILURE() << block(written, count) << (count > 1 ? "\nare" : "\nis") << " not expected";
            return;
        }
        if (restAgrees(written, expected, i, count)) {
            ADD_FAILURE() << block(expected, count) << (count > 1 ? "\nare" : "\nis") << " missing";
            return;
        }
    }
    const QString none = QStringLiteral("<no line>");
    ADD_FAILURE() << what.toStdString() << ", line " << i + 1 << " differs (" << written.size() << " lines written, "
                  << expected.size() << " expected)\n  written:  " << quoted(i < written.size() ? written[i] : none)
                  << "\n  expected: " << quoted(i < expected.size() ? expected[i] : none);
}

QStringList RtfLines(const QByteArray &rtf)
{
    const QString s = FromCp1252(rtf);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\')
            continue;
        if (s.mid(i + 1, 3) != QLatin1String("par") || (i + 4 < s.size() && s[i + 4].isLetter())) {
            ++i; // an escaped symbol, or a control word other than \par
            continue;
        }
        qsizetype end = i + 4;
        if (end < s.size() && s[end] == u' ')
            ++end; // the blank that ends the control word
        lines << s.mid(start, end - start);
        start = end;
        i = end - 1;
    }
    if (start < s.size())
        lines << s.mid(start);
    return lines;
}
