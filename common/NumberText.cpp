#include "common/NumberText.h"

#include "common/CharacterCodes.h"
#include "common/Text.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace {

using U128 = unsigned __int128;

constexpr int64_t ExponentCap = 1'000'000'000'000'000; // 10^15
constexpr uint64_t Base = 1'000'000'000;               // one limb: nine decimal digits

U128 pow10(int k)
{
    U128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

int64_t floorDiv9(int64_t a) { return a >= 0 ? a / 9 : -((-a + 8) / 9); }

// A number text taken apart: the value is digits x 10^exponent.
struct NumberDigits {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int64_t exponent = 0;
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The usual number text, read without the general reader: an optional sign and digits with at
// most one comma, at least one digit and at most 18 either side of the comma, nothing else.
struct PlainNumber {
    bool negative;
    uint64_t whole, decimals; // the digits before and after the comma, as numbers
    int wholeDigits, decimalDigits;
};

// Reads a trimmed text of that form; std::nullopt for any other text, which is the general
// reader's to read.
template <typename Codes>
std::optional<PlainNumber> readPlain(const Codes &s)
{
    const qsizetype end = s.size();
    qsizetype i = 0;
    PlainNumber n{i < end && s[i] == u'-', 0, 0, 0, 0};
    if (i < end && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    // A part too long for its number wraps round harmlessly, as it is then refused.
    const qsizetype wholeStart = i;
    for (; i < end && isDigit(s[i]); ++i)
        n.whole = n.whole * 10 + uint64_t(s[i] - u'0');
    n.wholeDigits = int(qMin<qsizetype>(i - wholeStart, 19));
    if (i < end && s[i] == u',') {
        const qsizetype decimalStart = ++i;
        for (; i < end && isDigit(s[i]); ++i)
            n.decimals = n.decimals * 10 + uint64_t(s[i] - u'0');
        n.decimalDigits = int(qMin<qsizetype>(i - decimalStart, 19));
    }
    if (i < end || n.wholeDigits > 18 || n.decimalDigits > 18 || n.wholeDigits + n.decimalDigits == 0)
        return std::nullopt;
    return n;
}

// Reads a trimmed number text; std::nullopt when it is not one.
template <typename Codes>
std::optional<NumberDigits> readNumber(const Codes &s, LoneComma loneComma = LoneComma::NotANumber)
{
    const qsizetype end = s.size();
    qsizetype i = 0;
    NumberDigits n;
    if (i < end && (s[i] == u'+' || s[i] == u'-'))
        n.negative = s[i++] == u'-';

    bool comma = false, anyDigit = false;
    int64_t decimals = 0;
    for (; i < end; ++i) {
        const char16_t c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!n.digits.empty() || c != u'0')
                n.digits += char(c);
            if (comma)
                ++decimals;
        } else if (c == u',') {
            if (comma)
                return std::nullopt;
            comma = true;
        } else {
            break;
        }
    }
    if (!anyDigit && (!comma || loneComma == LoneComma::NotANumber))
        return std::nullopt;

    int64_t exponent = 0;
    if (i < end) {
        if (s[i] != u'E' && s[i] != u'e')
            return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == u'+' || s[i] == u'-'))
            negativeExponent = s[i++] == u'-';
        if (i == end)
            return std::nullopt;
        for (; i < end; ++i) {
            if (!isDigit(s[i]))
                return std::nullopt;
            exponent = std::min(exponent * 10 + (s[i] - u'0'), ExponentCap);
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    // Trailing zeros move into the exponent; the decimals move the comma.
    size_t kept = n.digits.size();
    while (kept > 0 && n.digits[kept - 1] == '0')
        --kept;
    exponent += int64_t(n.digits.size() - kept);
    n.digits.resize(kept);
    n.exponent = exponent - decimals;
    return n;
}

// Significant digits left of the leading digits `kept` once rounded: a round-up carries through
// the trailing nines ("199" up is 2), otherwise trailing zeros do not count.
int significantDigits(std::string_view kept, bool roundUp)
{
    const char carried = roundUp ? '9' : '0';
    size_t n = kept.size();
    while (n > 0 && kept[n - 1] == carried)
        --n;
    return n == 0 && roundUp ? 1 : int(n);
}

// The number rounded once, half away from zero, to `decimals`: the digits past the last decimal
// kept are dropped and the first of them decides. None when Decimal could not write the result
// back as it is.
std::optional<Decimal> roundedValue(const NumberDigits &n, int decimals)
{
    const std::string &digits = n.digits;
    if (digits.empty())
        return Decimal();
    // The first significant digit stands `point` places before the comma (a negative `point` puts
    // zeros between the comma and it).
    const int64_t point = int64_t(digits.size()) + n.exponent;
    if (point > ExactSum::MaxIntegerDigits)
        return std::nullopt;
    // The digits down to the last decimal kept; none when the first digit lies past the one after it.
    const int64_t kept = point + decimals;
    if (kept < 0)
        return Decimal();
    const size_t taken = size_t(std::min<int64_t>(kept, int64_t(digits.size())));
    U128 value = 0;
    for (size_t i = 0; i < taken; ++i)
        value = value * 10 + U128(digits[i] - '0');
    value *= pow10(int(kept - int64_t(taken)));
    const bool roundUp = taken < digits.size() && digits[taken] >= '5';
    if (roundUp)
        ++value;
    if (significantDigits(std::string_view(digits).substr(0, taken), roundUp) > Decimal::MaxSignificantDigits)
        return std::nullopt;
    // Rounding up may carry into a 31st integer digit ("...9,99995").
    const U128 units = value * pow10(Decimal::Places - decimals);
    if (units >= pow10(Decimal::Places + ExactSum::MaxIntegerDigits))
        return std::nullopt;
    return Decimal::fromUnits(n.negative ? -__int128(units) : __int128(units));
}

// A trimmed number text as a Decimal, rounded once to `decimals` (0 to 4). A text of at most
// fifteen digits written plainly, with no more decimals than asked, is the value as it stands,
// which Decimal holds and writes back; any other text takes the general way.
template <typename Codes>
std::optional<Decimal> readDecimal(const Codes &codes, int decimals, LoneComma loneComma)
{
    decimals = std::clamp(decimals, 0, int(Decimal::Places));
    const std::optional<PlainNumber> plain = readPlain(codes);
    if (plain && plain->decimalDigits <= decimals &&
        plain->wholeDigits + plain->decimalDigits <= Decimal::MaxSignificantDigits) {
        static constexpr int64_t unitsOfDecimals[Decimal::Places + 1] = {0, 1000, 100, 10, 1};
        const __int128 units = __int128(plain->whole) * 10000 + plain->decimals * unitsOfDecimals[plain->decimalDigits];
        return Decimal::fromUnits(plain->negative ? -units : units);
    }
    const std::optional<NumberDigits> n = readNumber(codes, loneComma);
    if (!n)
        return std::nullopt;
    return roundedValue(*n, decimals);
}

template <typename Codes>
std::optional<WholeNumberText> readWhole(const Codes &s, qsizetype offset)
{
    const qsizetype end = s.size();
    qsizetype i = 0;
    WholeNumberText n;
    if (i < end && (s[i] == u'+' || s[i] == u'-'))
        n.negative = s[i++] == u'-';
    if (i == end)
        return std::nullopt;
    for (qsizetype k = i; k < end; ++k)
        if (!isDigit(s[k]))
            return std::nullopt;
    while (i + 1 < end && s[i] == u'0')
        ++i;
    n.negative = n.negative && s[i] != u'0';
    n.start = offset + i;
    n.length = end - i;
    if (n.length <= 18) {
        qint64 magnitude = 0;
        for (; i < end; ++i)
            magnitude = magnitude * 10 + (s[i] - u'0');
        n.value = n.negative ? -magnitude : magnitude;
    }
    return n;
}

} // namespace

std::optional<WholeNumberText> ReadWholeNumber(QStringView text)
{
    const QStringView trimmed = TrimmedView(text);
    return readWhole(UnitCodes{trimmed}, trimmed.data() - text.data());
}

std::optional<WholeNumberText> ReadWholeNumber(QByteArrayView text)
{
    const QByteArrayView trimmed = TrimmedView(text);
    return readWhole(ByteCodes{trimmed}, trimmed.data() - text.data());
}

std::optional<int> ReadRecordNumber(QStringView text)
{
    const std::optional<WholeNumberText> whole = ReadWholeNumber(text);
    if (!whole || whole->negative || !whole->value || *whole->value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole->value);
}

std::optional<Decimal> ParseNumberText(QStringView text, int decimals, LoneComma loneComma)
{
    return readDecimal(UnitCodes{TrimmedView(text)}, decimals, loneComma);
}

std::optional<Decimal> ParseNumberBytes(QByteArrayView text, int decimals, LoneComma loneComma)
{
    return readDecimal(ByteCodes{TrimmedView(text)}, decimals, loneComma);
}

std::optional<QString> AmountFormText(QStringView text, int decimals)
{
    if (TrimmedView(text).isEmpty())
        return QStringLiteral("0,00");
    const std::optional<Decimal> value = ParseNumberText(text, decimals);
    if (!value)
        return std::nullopt;
    return StoredAmountText(*value);
}

void ExactSum::Magnitude::addLimb(int64_t index, uint64_t value)
{
    // Below limb -1: one limb of the map at a time, carrying upwards.
    while (value != 0 && index < -1) {
        uint32_t &limb = low[index];
        const uint64_t sum = limb + value;
        limb = uint32_t(sum % Base);
        value = sum / Base;
        ++index;
    }
    if (value == 0)
        return;
    // The top limb takes whatever carries into it: tooLarge() tells.
    size_t i = size_t(index + 1);
    high[i] += value;
    for (; i + 1 < high.size() && high[i] >= Base; ++i) {
        high[i + 1] += high[i] / Base;
        high[i] %= Base;
    }
}

bool ExactSum::Magnitude::tooLarge() const
{
    // 10^30 is 1000 in limb 3 (10^27).
    return high[5] != 0 || high[4] >= 1000;
}

template <typename Codes>
bool ExactSum::addCodes(const Codes &codes)
{
    // The usual amount: its decimals go into limb -1 and its integer part into limbs 0 and 1, then
    // one pass carries upwards, the top limb taking whatever reaches it.
    if (const std::optional<PlainNumber> plain = readPlain(codes); plain && plain->decimalDigits <= 9) {
        static constexpr uint64_t scaleOfDecimals[10] = {1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000,
                                                         10'000,        1'000,       100,        10,        1};
        Magnitude &sum = plain->negative ? negative_ : positive_;
        std::array<uint64_t, 6> &limbs = sum.high;
        limbs[0] += plain->decimals * scaleOfDecimals[plain->decimalDigits];
        limbs[1] += plain->whole % Base;
        limbs[2] += plain->whole / Base;
        for (size_t k = 0; k + 1 < limbs.size(); ++k) {
            if (limbs[k] >= Base) {
                limbs[k + 1] += limbs[k] / Base;
                limbs[k] %= Base;
            }
        }
        tooLarge_ = tooLarge_ || sum.tooLarge();
        return !sum.tooLarge();
    }
    const std::optional<NumberDigits> n = readNumber(codes);
    if (!n)
        return false;
    if (n->digits.empty())
        return true;
    if (int64_t(n->digits.size()) + n->exponent > MaxIntegerDigits) {
        tooLarge_ = true;
        return false;
    }
    Magnitude &sum = n->negative ? negative_ : positive_;
    // The digits from the least significant, gathered limb by limb.
    int64_t position = n->exponent;
    int64_t limb = floorDiv9(position);
    uint64_t value = 0;
    uint64_t scale = uint64_t(pow10(int(position - 9 * limb)));
    for (auto digit = n->digits.rbegin(); digit != n->digits.rend(); ++digit, ++position) {
        if (floorDiv9(position) != limb) {
            sum.addLimb(limb, value);
            limb = floorDiv9(position);
            value = 0;
            scale = 1;
        }
        value += uint64_t(*digit - '0') * scale;
        scale *= 10;
    }
    sum.addLimb(limb, value);
    tooLarge_ = tooLarge_ || sum.tooLarge();
    return !sum.tooLarge();
}

bool ExactSum::add(QByteArrayView text) { return addCodes(ByteCodes{TrimmedView(text)}); }

bool ExactSum::add(QStringView text) { return addCodes(UnitCodes{TrimmedView(text)}); }

int ExactSum::compareLow(const Magnitude &a, const Magnitude &b)
{
    // From the highest limb down; a limb that is not there, or holds 0, is 0.
    auto ia = a.low.rbegin(), ib = b.low.rbegin();
    for (;;) {
        while (ia != a.low.rend() && ia->second == 0)
            ++ia;
        while (ib != b.low.rend() && ib->second == 0)
            ++ib;
        const bool aDone = ia == a.low.rend(), bDone = ib == b.low.rend();
        if (aDone || bDone)
            return aDone == bDone ? 0 : aDone ? -1 : 1;
        if (ia->first != ib->first)
            return ia->first > ib->first ? 1 : -1;
        if (ia->second != ib->second)
            return ia->second > ib->second ? 1 : -1;
        ++ia;
        ++ib;
    }
}

int ExactSum::compare(const Magnitude &a, const Magnitude &b)
{
    for (size_t i = a.high.size(); i-- > 0;)
        if (a.high[i] != b.high[i])
            return a.high[i] > b.high[i] ? 1 : -1;
    return compareLow(a, b);
}

Decimal ExactSum::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, int(Decimal::Places));
    const int sign = compare(positive_, negative_);
    if (sign == 0)
        return Decimal();
    const Magnitude &larger = sign > 0 ? positive_ : negative_;
    const Magnitude &smaller = sign > 0 ? negative_ : positive_;
    // The difference cut at the ninth decimal: limb by limb, less one unit of the ninth decimal
    // when what lies below it is larger in the smaller sum.
    std::array<uint64_t, 6> d{};
    int64_t borrow = compareLow(larger, smaller) < 0 ? 1 : 0;
    for (size_t i = 0; i < d.size(); ++i) {
        int64_t v = int64_t(larger.high[i]) - int64_t(smaller.high[i]) - borrow;
        borrow = v < 0 ? 1 : 0;
        d[i] = uint64_t(v + borrow * int64_t(Base));
    }
    U128 integer = 0;
    for (size_t i = d.size(); i-- > 1;)
        integer = integer * Base + d[i];
    const uint64_t nine = d[0]; // the first nine decimals
    // Half away from zero: the first decimal dropped decides.
    U128 kept = integer * pow10(decimals) + nine / uint64_t(pow10(9 - decimals));
    if (nine / uint64_t(pow10(8 - decimals)) % 10 >= 5)
        ++kept;
    const U128 units = kept * pow10(Decimal::Places - decimals);
    return Decimal::fromUnits(sign > 0 ? __int128(units) : -__int128(units));
}
