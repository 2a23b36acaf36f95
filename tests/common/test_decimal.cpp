/*
 * Tests the fixed-point Decimal: how it prints, rounds and parses, and how its arithmetic stays
 * exact or throws ConversionError outside its range. Test values come either through
 * ParseNumberText, via num, or through exact, which builds the units straight from digits for
 * values the parser refuses. General shows a result as its general text. ProductQuotient is
 * checked against a 128-bit reference that rounds half away from zero. RunGuarded is checked to
 * stop a command whose arithmetic overflows.
 */
#include "common/Decimal.h"
#include "common/NumberText.h"
#include "common/Errors.h"
#include "common/Guard.h"

#include <gtest/gtest.h>

#include <vector>

// Makes gtest show a Decimal in failure messages as its four-decimal fixed text.
void PrintTo(const Decimal &d, std::ostream *os) { *os << d.toFixedText(4).toStdString(); }

namespace {

Decimal num(const std::string &text)
{
    // A text the parser refuses fails the current test, and num then goes on with a zero Decimal.
    const auto d = ParseNumberText(QString::fromStdString(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

std::string general(Decimal d) { return d.toGeneralText().toStdString(); }

// A value of any size from its digits and comma, for values that parse refuses as too long.
Decimal exact(const std::string &text)
{
    __int128 units = 0;
    // Minus one means no comma has been seen yet. After the comma it counts the digits that
    // follow.
    int decimals = -1;
    bool negative = false;
    for (char c : text) {
        if (c == '-')
            negative = true;
        else if (c == ',')
            decimals = 0;
        else {
            units = units * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        }
    }
    // Scales the digits up to Decimal::Places decimals. For example, "12,5" gives 125 with one
    // decimal, and three more multiplications make 125000 units at four places.
    for (int i = decimals < 0 ? 0 : decimals; i < Decimal::Places; ++i)
        units *= 10;
    return Decimal::fromUnits(negative ? -units : units);
}

} // namespace

TEST(DecimalText, GeneralTextDropsTrailingZerosAndNegativeZero)
{
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"12,50", "12,5"}, {"-3,0", "-3"}, {"0,0001", "0,0001"}, {"-0,0", "0"},
        {"100", "100"},    {"12,", "12"},  {"-0,125", "-0,125"}, {"12345678901,2345", "12345678901,2345"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(general(num(c.in)), c.out) << c.in;

    // A worked result may have more digits: the text keeps 15 significant digits, rounded half
    // away from zero.
    Case worked[] = {
        {"123456789012,3456", "123456789012,346"},
        {"-123456789012,3455", "-123456789012,346"},
        {"999999999999,9999", "1000000000000"},
        {"1234567890123456789", "1234567890123460000"},
    };
    // These inputs have more than fifteen significant digits, so they are built with exact.
    // "999999999999,9999" rounds at the fifteenth digit, and the carry runs up to 1000000000000.
    for (const Case &c : worked)
        EXPECT_EQ(general(exact(c.in)), c.out) << c.in;
}

TEST(DecimalText, FixedTextHasExactlyTheDecimalsAsked)
{
    struct Case {
        const char *in;
        int decimals;
        const char *out;
    } cases[] = {
        {"12,5", 2, "12,50"},  {"12", 2, "12,00"},      {"2,675", 2, "2,68"}, {"1,005", 2, "1,01"}, {"-2,5", 0, "-3"},
        {"-0,004", 2, "0,00"}, {"0,0001", 4, "0,0001"}, {"7,77", 1, "7,8"},   {"3", 9, "3,0000"},   {"3,6", -1, "4"},
    };
    // Decimals above four are capped at four ("3", 9 gives "3,0000"), and a negative count acts as
    // zero. A value that rounds to zero prints without a sign: "-0,004" gives "0,00".
    for (const Case &c : cases)
        EXPECT_EQ(num(c.in).toFixedText(c.decimals).toStdString(), c.out) << c.in << " " << c.decimals;
}

TEST(DecimalArithmetic, RoundDecimalsHalfAwayFromZero)
{
    struct Case {
        const char *in;
        int n;
        const char *out;
    } cases[] = {
        {"2,675", 2, "2,68"},   {"1,005", 2, "1,01"},    {"0,125", 2, "0,13"},    {"0,5", 0, "1"},  {"-2,4", 0, "-2"},
        {"-2,5", 0, "-3"},      {"-2,6", 0, "-3"},       {"2,4999", 0, "2"},      {"-0,4", 0, "0"}, {"9,995", 2, "10"},
        {"1,2345", 3, "1,235"}, {"1,2345", 4, "1,2345"}, {"1,2345", 9, "1,2345"}, {"1,5", -2, "2"},
    };
    // "9,995" to two decimals carries into the units digit and gives 10. Asking for more than four
    // decimals, or for a negative count, behaves like four or like zero.
    for (const Case &c : cases)
        EXPECT_EQ(general(RoundDecimals(num(c.in), c.n)), c.out) << c.in << " to " << c.n;
}

TEST(DecimalArithmetic, ProductsAndQuotientsRoundToFourDecimals)
{
    EXPECT_EQ(general(num("0,1") + num("0,2")), "0,3");
    EXPECT_EQ(general(num("1,1") * num("1,1")), "1,21");
    // The exact product 0,00005 sits halfway between two four-decimal values.
    EXPECT_EQ(general(num("0,0001") * num("0,5")), "0,0001");   // 0,00005 rounds up
    EXPECT_EQ(general(num("-0,0001") * num("0,5")), "-0,0001"); // and away from zero
    EXPECT_EQ(general(num("0,0001") * num("0,4999")), "0");
    EXPECT_EQ(general(num("10") / num("3")), "3,3333");
    EXPECT_EQ(general(num("20") / num("3")), "6,6667");
    EXPECT_EQ(general(num("-20") / num("3")), "-6,6667");
    EXPECT_EQ(general(num("1") / num("-8")), "-0,125");
    // 122 × 22 = 2684, and dividing by 100 gives 26,84 with no rounding.
    EXPECT_EQ(general(num("122") * num("22") / num("100")), "26,84");
}

TEST(DecimalArithmetic, LargeProductsStayExact)
{
    // Both operands near 10^15 with four decimals: the product of the counts needs more than 128 bits.
    const Decimal a = num("1000000000000000") - num("0,0001");
    const Decimal b = exact("999999999999999,9999");
    ASSERT_EQ(a, b);
    const Decimal p = a * b;
    // 999999999999999,9999^2 = 999999999999999999800000000000,00000001, which rounds to four zero decimals
    EXPECT_EQ(p.toFixedText(4), QStringLiteral("999999999999999999800000000000,0000"));
    // Dividing the product back by b returns a exactly, so no digit is lost in the wide
    // intermediate.
    EXPECT_EQ(p / b, a);
    EXPECT_EQ(exact("123456789012345,6789") * Decimal::fromInt(-1000), exact("-123456789012345678,9"));

    // Counts whose product, and a quotient whose scaled dividend, pass 2^128.
    const Decimal x = exact("12345678901234567,8901"), y = exact("-9876543210987654,3219");
    const Decimal xy = x * y;
    EXPECT_EQ(xy.toFixedText(4), QStringLiteral("-121932631137021795235845145443336,2292"));
    EXPECT_EQ(xy / y, x);
    EXPECT_EQ((xy / Decimal::fromInt(-7)).toFixedText(4), QStringLiteral("17418947305288827890835020777619,4613"));
}

TEST(DecimalArithmetic, ResultsOutsideTheRangeThrowInsteadOfWrapping)
{
    // max holds 2^127 − 1 units, as its text below shows (170141…105727 with four decimals), and
    // min is its negation.
    const Decimal max = Decimal::max(), min = Decimal::min(), tiny = num("0,0001");
    const Decimal big = num("100000000000000000000"); // 10^20: its square needs 10^40
    using Op = Decimal (*)(Decimal, Decimal);
    const Op plus = [](Decimal a, Decimal b) { return a + b; };
    const Op minus = [](Decimal a, Decimal b) { return a - b; };
    const Op times = [](Decimal a, Decimal b) { return a * b; };
    const Op over = [](Decimal a, Decimal b) { return a / b; };
    struct Case {
        const char *what;
        Op op;
        Decimal a, b;
    } failing[] = {
        {"max + max", plus, max, max},
        {"max + tiny", plus, max, tiny},
        {"min - max", minus, min, max},
        {"min - tiny", minus, min, tiny},
        {"max - min", minus, max, min},
        {"big * big", times, big, big},
        {"big * -big", times, big, -big},
        {"max * 1,0001", times, max, num("1,0001")},
        {"max / 0,5", over, max, num("0,5")},
        {"max / tiny", over, max, tiny},
        {"min / -tiny", over, min, -tiny},
        {"1 / 0", over, Decimal::fromInt(1), Decimal()},
        {"0 / 0", over, Decimal(), Decimal()},
        // The sum that used to wrap: two products that saturated, added.
        {"(big * big) + (big * big)", [](Decimal a, Decimal b) { return a * b + a * b; }, big, big},
    };
    // Each failing operation must throw ConversionError rather than give a wrapped or saturated
    // value. Division by zero, including 0 / 0, throws the same error.
    for (const Case &c : failing)
        EXPECT_THROW(c.op(c.a, c.b), ConversionError) << c.what;

    struct Fits {
        const char *what;
        Op op;
        Decimal a, b;
        Decimal result;
    } fitting[] = {
        {"max + min", plus, max, min, Decimal()},
        {"max - tiny", minus, max, tiny, max - tiny},
        {"max * 1", times, max, Decimal::fromInt(1), max},
        {"min * -1", times, min, Decimal::fromInt(-1), max},
        {"max / 1", over, max, Decimal::fromInt(1), max},
        {"max * tiny", times, max, tiny, exact("1701411834604692317316873037158,8411")},
        {"10^30 / tiny", over, exact("1" + std::string(30, '0')), tiny, exact("1" + std::string(34, '0'))},
    };
    // max * tiny is max shifted four places: ...10,5727 becomes
    // 1701411834604692317316873037158,84105727, and the fifth decimal 0 with the 5727 after it
    // rounds the result up to ,8411. The value 10^34 still fits below max, which is about 1,7 ×
    // 10^34.
    for (const Fits &c : fitting)
        EXPECT_EQ(c.op(c.a, c.b), c.result) << c.what;

    EXPECT_EQ(-min, max);
    // min.units() − 1 is −2^127, whose negation has no 128-bit counterpart.
    EXPECT_THROW(-Decimal::fromUnits(min.units() - 1), ConversionError);
    // Rounding max's ,5727 to zero decimals would carry one unit past the range.
    EXPECT_THROW(RoundDecimals(max, 0), ConversionError);
    EXPECT_EQ(max.toFixedText(4), QStringLiteral("17014118346046923173168730371588410,5727"));
    // The text itself can show the rounded-up value, even though the arithmetic rounding above
    // throws.
    EXPECT_EQ(max.toFixedText(0), QStringLiteral("17014118346046923173168730371588411"));
    EXPECT_EQ(min.toFixedText(2), QStringLiteral("-17014118346046923173168730371588410,57"));

    // A compound assignment that fails leaves its target as it was.
    Decimal total = max;
    EXPECT_THROW(total += tiny, ConversionError);
    EXPECT_EQ(total, max);
    total = min;
    EXPECT_THROW(total -= tiny, ConversionError);
    EXPECT_EQ(total, min);
}

TEST(DecimalArithmetic, AnOverflowEndsAGuardedCommand)
{
    bool reported = false;
    Decimal total;
    // The multiplication throws before the assignment, so total keeps its zero. RunGuarded returns
    // false and calls the report callback.
    const bool ok = RunGuarded([&] { total = Decimal::max() * Decimal::fromInt(2); }, [&] { reported = true; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(reported);
    EXPECT_EQ(total, Decimal());
}

TEST(DecimalArithmetic, ProductQuotientRoundsOnlyTheExactResult)
{
    struct Case {
        std::vector<const char *> factors;
        const char *divisor;
        int decimals;
        const char *result;
    } cases[] = {
        // Rounding the product or each step first gives 692,9386.
        {{"999,14", "0,713", "97,27"}, "100", 4, "692,9387"},
        // 0,00495: four decimals first would give 0,0050 and then 0,01.
        {{"0,45", "1,1"}, "100", 2, "0"},
        {{"0,5", "1"}, "100", 2, "0,01"},
        {{"-0,5", "1"}, "100", 2, "-0,01"},
        {{"0,5", "-1"}, "-100", 2, "0,01"},
        {{"2,675"}, "1", 2, "2,68"},
        {{"-7,3"}, "1", 0, "-7"},
        {{"1", "1"}, "3", 4, "0,3333"},
        {{"2", "1"}, "3", 4, "0,6667"},
        // Divisors past 64 bits take the long division.
        {{"100000000000000000000", "3"}, "300000000000000000000", 4, "1"},
        {{"100000000000000000000", "1"}, "300000000000000000000", 4, "0,3333"},
        {{"12345678901234", "98765", "4,5"}, "12345678901234", 4, "444442,5"},
    };
    for (const Case &c : cases) {
        std::vector<Decimal> f;
        for (const char *t : c.factors)
            f.push_back(exact(t));
        Decimal r;
        // The factors are handed over as a braced list, so each count of factors needs its own
        // call.
        if (f.size() == 1)
            r = ProductQuotient({f[0]}, exact(c.divisor), c.decimals);
        else if (f.size() == 2)
            r = ProductQuotient({f[0], f[1]}, exact(c.divisor), c.decimals);
        else
            r = ProductQuotient({f[0], f[1], f[2]}, exact(c.divisor), c.decimals);
        EXPECT_EQ(general(r), c.result) << c.factors[0] << " / " << c.divisor;
    }
}

TEST(DecimalArithmetic, ProductQuotientMatchesAnExactReference)
{
    // a x b / c in counts is A B / C rounded half away from zero; odd divisors reach the rounding
    // of a remainder split between the two divisions.
    auto reference = [](__int128 n, __int128 d) {
        // The sign is set apart so that the rounding below works on magnitudes, which makes halves
        // round away from zero.
        const bool negative = (n < 0) != (d < 0);
        const __int128 an = n < 0 ? -n : n, ad = d < 0 ? -d : d;
        __int128 q = an / ad;
        // A remainder of at least half the divisor rounds the magnitude up. With n = 7 and d = 2,
        // the remainder 1 doubled equals 2, so 3 becomes 4.
        if (2 * (an % ad) >= ad)
            ++q;
        return negative ? -q : q;
    };
    const __int128 values[] = {1, 3, 7, 49, 333, 5000, 9999, 10001, 123457, -2, -15001, -777777};
    for (__int128 a : values)
        for (__int128 b : values)
            for (__int128 c : values) {
                // With two factors, the four-decimal counts give a result count of A·B / C. This
                // is the same as the value a·b/c at four decimals.
                const Decimal r2 =
                    ProductQuotient({Decimal::fromUnits(a), Decimal::fromUnits(b)}, Decimal::fromUnits(c));
                EXPECT_EQ(r2.units(), reference(a * b, c))
                    << general(Decimal::fromUnits(a)) << " " << general(Decimal::fromUnits(b)) << " "
                    << general(Decimal::fromUnits(c));
                const Decimal r3 = ProductQuotient(
                    {Decimal::fromUnits(a), Decimal::fromUnits(b), Decimal::fromUnits(c)}, Decimal::fromUnits(7));
                // Decimal::fromUnits(7) is 0,0007. Three factors carry twelve decimals, so the
                // result count is A·B·C / (7 · 10^4).
                EXPECT_EQ(r3.units(), reference(a * b * c, 7 * __int128(10000)));
            }
}

TEST(DecimalArithmetic, ProductQuotientThrowsOnZeroDivisorAndOverflow)
{
    const Decimal two = Decimal::fromInt(2);
    EXPECT_THROW(ProductQuotient({two}, Decimal()), ConversionError);
    EXPECT_THROW(ProductQuotient({Decimal::max(), two}, Decimal::fromInt(1)), ConversionError);
    // Both a product with no divisor to bring it back and a product too large for any shown
    // divisor throw.
    EXPECT_THROW(ProductQuotient({Decimal::max(), Decimal::max(), Decimal::max()}, two), ConversionError);
    // Rounding to fewer decimals must not push past the range either.
    EXPECT_THROW(ProductQuotient({Decimal::max()}, Decimal::fromInt(1), 0), ConversionError);
    // A huge product brought back into range by its divisor is exact.
    EXPECT_EQ(ProductQuotient({Decimal::max(), Decimal::max()}, Decimal::max()), Decimal::max());
    // max · max is far past 128 bits, yet dividing by max returns the first factor exactly. This
    // holds for min as well.
    EXPECT_EQ(ProductQuotient({Decimal::min(), Decimal::max()}, Decimal::max()), Decimal::min());
}

// An amount's text keeps every decimal it has, and at least the fewest asked for.
TEST(StoredAmountText, WritesTheAmountExactlyWithAtLeastTheDecimalsAsked)
{
    struct Case {
        const char *amount;
        int fewest;
        const char *out;
    } cases[] = {
        {"12", 2, "12,00"},        {"12,5", 2, "12,50"},  {"0,5", 2, "0,50"},      {"0", 2, "0,00"},
        {"12,3456", 2, "12,3456"}, {"8,674", 2, "8,674"}, {"-3,1", 2, "-3,10"},    {"-0,0001", 2, "-0,0001"},
        {"1234", 0, "1234"},       {"-5", 0, "-5"},       {"1234,5", 0, "1234,5"}, {"1,5", 4, "1,5000"},
        {"12", 9, "12,0000"},      {"12", -1, "12"},
    };
    // As with toFixedText, a fewest count above four acts as four, and a negative count adds no
    // decimals. An amount never loses a decimal it has: "8,674" keeps three.
    for (const Case &c : cases)
        EXPECT_EQ(StoredAmountText(num(c.amount), c.fewest).toStdString(), c.out) << c.amount << " " << c.fewest;
    // Past the fifteen digits that a number text holds, still exact.
    EXPECT_EQ(StoredAmountText(exact("1234567890123456,78")).toStdString(), "1234567890123456,78");
    // With no fewest count given, min is written with all four of its decimals.
    EXPECT_EQ(StoredAmountText(Decimal::min()).toStdString(), "-17014118346046923173168730371588410,5727");
}
