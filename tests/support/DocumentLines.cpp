#include "tests/support/DocumentLines.h"

#include "common/Cp1252.h"

#include <gtest/gtest.h>

namespace {

std::string quoted(const QString &s) { return '"' + s.toStdString() + '"'; }

// Whether the lines of `a` from `from` are those of `b` from `from` + `skip`.
bool restAgrees(const QStringList &a, const QStringList &b, qsizetype from, qsizetype skip)
{
    return a.size() - from == b.size() - from - skip && a.mid(from) == b.mid(from + skip);
}

} // namespace

void ExpectSameLines(const QStringList &written, const QStringList &expected, const QString &what)
{
    qsizetype i = 0;
    while (i < written.size() && i < expected.size() && written[i] == expected[i])
        ++i;
    if (i == written.size() && i == expected.size())
        return;
    const std::string where = what.toStdString() + ", line " + std::to_string(i + 1);
    if (restAgrees(expected, written, i, 1))
        ADD_FAILURE() << where << " is not expected: " << quoted(written[i]);
    else if (restAgrees(written, expected, i, 1))
        ADD_FAILURE() << where << " is missing: " << quoted(expected[i]);
    else if (i == expected.size())
        ADD_FAILURE() << where << " and the " << written.size() - i - 1
                      << " after it are not expected: " << quoted(written[i]);
    else if (i == written.size())
        ADD_FAILURE() << where << " and the " << expected.size() - i - 1
                      << " after it are missing: " << quoted(expected[i]);
    else
        ADD_FAILURE() << where << " differs (" << written.size() << " lines written, " << expected.size()
                      << " expected)\n  written:  " << quoted(written[i]) << "\n  expected: " << quoted(expected[i]);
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
