/*
 * Trimming, blank tests, case changes and case-blind comparison touch only codes 32 or less and
 * the ASCII letters. The three trimming functions share one span finder that reads character codes
 * through a small accessor. Upper, lower and the folded comparison share two ASCII-only fold
 * functions. IsBlankByte builds its 256-entry table from IsBlank once, through the Windows-1252
 * decoder, on its first call.
 */
#include "common/Text.h"

#include "common/Cp1252.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Only a-z and A-Z change; every other character, an accented letter too, passes as it is, so a
// text keeps its length.
char16_t foldUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
char16_t foldLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

template <typename Fold>
QString mapLetters(const QString &s, Fold fold)
{
    QString out = s;
    for (QChar &c : out)
        c = QChar(fold(c.unicode()));
    return out;
}

// Where the characters past the trimmed ones begin and end: `code(i)` gives the code of character i.
template <typename Code>
std::pair<qsizetype, qsizetype> trimmedSpan(qsizetype size, Code code)
{
    qsizetype begin = 0, end = size;
    // Both loops stop at begin == end, so an all-blank text gives an empty span: for "  " begin
    // runs to 2 and the second loop does not move.
    while (begin < end && code(begin) <= 32)
        ++begin;
    while (end > begin && code(end - 1) <= 32)
        --end;
    return {begin, end};
}

} // namespace

QString TrimText(const QString &s)
{
    const auto [begin, end] = trimmedSpan(s.size(), [&s](qsizetype i) { return s.at(i).unicode(); });
    return s.mid(begin, end - begin);
}

QStringView TrimmedView(QStringView s)
{
    const auto [begin, end] = trimmedSpan(s.size(), [s](qsizetype i) { return s[i].unicode(); });
    return s.sliced(begin, end - begin);
}

QByteArrayView TrimmedView(QByteArrayView bytes)
{
    const auto [begin, end] =
        trimmedSpan(bytes.size(), [bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); });
    return bytes.sliced(begin, end - begin);
}

bool IsBlank(QChar c) { return c.unicode() <= 32 || c.isSpace(); }

bool IsBlankByte(char byte)
{
    // Each byte is the blank its character is, worked out once from the code page.
    static const std::array<bool, 256> blank = [] {
        std::array<bool, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            // The byte's character as the code page decodes it, judged by IsBlank; the static's
            // initialiser runs this loop once, on the first call.
            table[size_t(b)] = IsBlank(FromCp1252(&c, 1).at(0));
        }
        return table;
    }();
    return blank[uchar(byte)];
}

bool IsBlankText(QStringView s) { return std::all_of(s.begin(), s.end(), IsBlank); }

QString UpperText(const QString &s) { return mapLetters(s, foldUpper); }
QString LowerText(const QString &s) { return mapLetters(s, foldLower); }

// Unequal lengths settle it before any character is folded; equal lengths leave it to the folded
// comparison, so "abc" and "ABC" are the same text.
bool SameText(const QString &a, const QString &b) { return a.size() == b.size() && CompareTextFolded(a, b) == 0; }

int CompareTextFolded(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldUpper(a.at(i).unicode()), y = foldUpper(b.at(i).unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Where one text is a prefix of the other, the shorter sorts first: "ab" before "AbC".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool IsDigitsOnly(const QString &s)
{
    // An empty text holds no character that fails, so it counts as digits only.
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString LeftChars(const QString &s, int n) { return n <= 0 ? QString() : s.left(n); }

QString MidChars(const QString &s, int from, int count)
{
    // `from` counts from 1: MidChars("abcd", 2, 2) starts at index 1 and gives "bc"; a `from` of 0
    // or less starts at the first character.
    const qsizetype start = qMax(from, 1) - 1;
    if (count <= 0 || start >= s.size())
        return QString();
    return s.mid(start, count);
}

QString PadCut(const QString &s, int n)
{
    if (n <= 0)
        return QString();
    // Trimmed first, then cut, then padded: PadCut(" ab ", 4) gives "ab  ", and PadCut("abcdef",
    // 3) gives "abc".
    return LeftChars(TrimText(s), n).leftJustified(n, u' ');
}
