#include "tests/support/DocumentLines.h"

#include "common/Cp1252.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string quoted(const QString &s) { return '"' + s.toStdString() + '"'; }

// Whether the parts of `a` from `from` are those of `b` from `from` + `skip`.
bool restAgrees(const QStringList &a, const QStringList &b, qsizetype from, qsizetype skip)
{
    return b.size() == a.size() + skip && a.mid(from) == b.mid(from + skip);
}

// How a comparison names what it compares: "line" and "written", or "paragraph" and "shown".
struct PartWords {
    const char *part;
    const char *actual;
};

// The parts that differ named one by one; past this many, the rest are counted.
constexpr int PartsNamed = 10;

// Where two texts part: the character, from 1, and a few characters of each from there.
std::string whereTheyPart(const QString &actual, const QString &expected, const char *actualWord)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const auto from = [&](const QString &s) {
        return s.size() - at > 40 ? quoted(s.mid(at, 40)) + "..." : quoted(s.mid(at));
    };
    return "\n  from character " + std::to_string(at + 1) + ", " + actualWord + " " + from(actual) + " where " +
           from(expected) + " is expected";
}

void expectSameParts(const QStringList &actual, const QStringList &expected, const QString &what, PartWords words)
{
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    if (i == actual.size() && i == expected.size())
        return;
    const std::string part = what.toStdString() + ", " + words.part + " ";
    // A few parts added or left out, after which the rest agrees, are named as such.
    const auto block = [&](const QStringList &parts, qsizetype count) {
        std::string text = part + std::to_string(i + 1);
        if (count > 1)
            text += " to " + std::to_string(i + count);
        for (qsizetype k = i; k < i + count; ++k)
            text += "\n  " + quoted(parts[k]);
        return text;
    };
    for (qsizetype count = 1; count <= 8; ++count) {
        if (restAgrees(expected, actual, i, count)) {
            ADD_FAILURE() << block(actual, count) << (count > 1 ? "\nare" : "\nis") << " not expected";
            return;
        }
        if (restAgrees(actual, expected, i, count)) {
            ADD_FAILURE() << block(expected, count) << (count > 1 ? "\nare" : "\nis") << " missing";
            return;
        }
    }
    const QString none = QStringLiteral("<none>");
    const std::string counts = " (" + std::to_string(actual.size()) + " " + words.part + "s " + words.actual + ", " +
                               std::to_string(expected.size()) + " expected)";
    const auto differs = [&](qsizetype k) {
        const bool both = k < actual.size() && k < expected.size();
        ADD_FAILURE() << part << k + 1 << " differs" << counts << "\n  " << words.actual << ":"
                      << std::string(9 - std::strlen(words.actual), ' ') << quoted(k < actual.size() ? actual[k] : none)
                      << "\n  expected: " << quoted(k < expected.size() ? expected[k] : none)
                      << (both ? whereTheyPart(actual[k], expected[k], words.actual) : std::string());
    };
    if (actual.size() != expected.size()) {
        differs(i);
        return;
    }
    // As many parts on both sides: each that differs is named.
    int named = 0;
    for (qsizetype k = i; k < actual.size(); ++k) {
        if (actual[k] == expected[k])
            continue;
        if (named++ < PartsNamed)
            differs(k);
    }
    if (named > PartsNamed)
        ADD_FAILURE() << what.toStdString() << ": " << named - PartsNamed << " " << words.part
                      << "s more differ after those named";
}

} // namespace

void ExpectSameLines(const QStringList &written, const QStringList &expected, const QString &what)
{
    expectSameParts(written, expected, what, {"line", "written"});
}

void ExpectSameParagraphs(const QStringList &shown, const QStringList &expected, const QString &what)
{
    expectSameParts(shown, expected, what, {"paragraph", "shown"});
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
