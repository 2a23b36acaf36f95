#include "common/NumberText.h"
#include "common/Cp1252.h"

#include "common/Cp1252.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

std::string fixed(const std::optional<Decimal> &d) { return d ? d->toFixedText(4).toStdString() : "not a number"; }

} // namespace

TEST(NumberText, ReadsTheGrammarWithExponentAndRoundsToFourDecimalsOnce)
{
    const struct {
        const char *text;
        const char *value; // toFixedText(4), or "not a number"
    } cases[] = {
        {"12", "12,0000"},
        {" 12,5 ", "12,5000"},
        {"\t-3\r\n", "-3,0000"},
        {",", "not a number"}, // a comma without digits
        {"-,5", "-0,5000"},    // either side of the comma may be empty
        {"5,", "5,0000"},
        {"1E3", "1000,0000"},
        {"1e+3", "1000,0000"},
        {"2,5e-1", "0,2500"},
        {"0,0001E4", "1,0000"},
        {"1,23456", "1,2346"},
        {"5E-5", "0,0001"}, // half away from zero
        {"-5E-5", "-0,0001"},
        {"4,9999E-5", "0,0000"},
        {"1E-999999999999999999999", "0,0000"}, // a huge exponent counts as 10^15
        {"1E29", "100000000000000000000000000000,0000"},
        {"1E30", "not a number"}, // 31 integer digits
        {"999999999999999999999999999999,99995", "not a number"},
        {"1234567890123456", "not a number"}, // cannot be written back in 15 digits
        {"123456789012345", "123456789012345,0000"},
        {"-12345678901,2345", "-12345678901,2345"},
        {"12345678901,23456", "12345678901,2346"}, // rounded to 15 digits, which it can be written in
        {"-0", "0,0000"},
        {"+000000000000000000012,50", "12,5000"},
        {"", "not a number"},
        {"   ", "not a number"},
        {"\u00a0", "not a number"}, // a non-breaking space is no blank
        {"\u00a012", "not a number"},
        {"1.000", "not a number"},
        {"1,2,3", "not a number"},
        {"E3", "not a number"},
        {"1E", "not a number"},
        {"1E+", "not a number"},
        {"1E3,5", "not a number"},
        {"--1", "not a number"},
        {"1 2", "not a number"},
        {"12\u20ac", "not a number"},
        {"+3,25", "3,2500"},
        {"0007,1000", "7,1000"},
        {"-0", "0,0000"},
        {"0,0001", "0,0001"},
        {"1,00005", "1,0001"},
        {"1,00004999", "1,0000"},
        {"-1,00005", "-1,0001"},
        {"0,99995", "1,0000"},
        {"9,99999", "10,0000"},
        {"+,", "not a number"},
        {"-", "not a number"},
        {"1.5", "not a number"},
        {"- 1", "not a number"},
        {"1-", "not a number"},
        {"abc", "not a number"},
        {"12a", "not a number"},
        {"0x10", "not a number"},
        {"\u0661\u0662", "not a number"}, // digits of another script
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fixed(ParseNumberText(QString::fromUtf8(c.text))), c.value) << c.text;
        // The same text as stored, read from its bytes.
        EXPECT_EQ(fixed(ParseNumberBytes(ToCp1252(QString::fromUtf8(c.text)))), c.value) << c.text;
    }
    // The invoice card's edits read a lone comma as 0.
    EXPECT_EQ(fixed(ParseNumberText(u",", Decimal::Places, LoneComma::Zero)), "0,0000");
    EXPECT_EQ(fixed(ParseNumberText(u"-,E3", Decimal::Places, LoneComma::Zero)), "0,0000");
    EXPECT_EQ(fixed(ParseNumberText(u"-", Decimal::Places, LoneComma::Zero)), "not a number");
    EXPECT_EQ(fixed(ParseNumberBytes(QByteArrayView("-,E3"), Decimal::Places, LoneComma::Zero)), "0,0000");
}

// Rounded once, straight from the digits to the places asked: never to four decimals first.
TEST(NumberText, RoundsOnceToThePlacesAsked)
{
    const struct {
        const char *text;
        int decimals;
        const char *value; // toFixedText(4), or "not a number"
    } cases[] = {
        {"0,00499", 2, "0,0000"},
        {"0,005", 2, "0,0100"},
        {"2,674995", 2, "2,6700"}, // four decimals first would give 2,6750 and then 2,68
        {"-2,674995", 2, "-2,6700"},
        {"2,675", 2, "2,6800"},
        {"1E3", 2, "1000,0000"},
        {"2,49995", 0, "2,0000"},
        {"2,5", 0, "3,0000"},
        {"-2,5", 0, "-3,0000"},
        {"0,4999999999", 0, "0,0000"},
        {"5E-1", 0, "1,0000"},
        {"4,9E-1", 0, "0,0000"},
        {"9,995", 2, "10,0000"}, // the carry runs through every nine
        {"99,5", 0, "100,0000"},
        {"-0,004", 2, "0,0000"},  // no negative zero
        {"1,23456", 7, "1,2346"}, // past four decimals counts as four
        {"1,5", -1, "2,0000"},    // below none counts as none
        // What can be written back is judged on the rounded value.
        {"1234567890123,456", 2, "1234567890123,4600"},
        {"1234567890123,456", 4, "not a number"},
        {"999999999999999,4", 0, "999999999999999,0000"},
        {"999999999999999,4", 4, "not a number"},
        {"999999999999999,5", 0, "1000000000000000,0000"}, // the carry leaves one significant digit
        {"99999999999999,95", 1, "100000000000000,0000"},
        {"999999999999999999999999999999,5", 0, "not a number"}, // a 31st integer digit
        {"abc", 2, "not a number"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fixed(ParseNumberText(QString::fromUtf8(c.text), c.decimals)), c.value)
            << c.text << " to " << c.decimals;
        EXPECT_EQ(fixed(ParseNumberBytes(QByteArrayView(c.text), c.decimals)), c.value)
            << c.text << " to " << c.decimals << " from its bytes";
    }
}

// A plain text (a sign, digits and one comma, at most fifteen digits, no more decimals than asked)
// is read by a fast reading of its own, every other text by the general reader. Each text here is
// read both ways, the general one forced by "E0" after it, from its characters and from its bytes:
// all four readings must give the value written here, so neither reading can change alone.
TEST(NumberText, TheFastAndTheGeneralReadingsAgreeOnTheEdgesOfThePlainForm)
{
    const struct {
        const char *text;
        int decimals;
        const char *value; // toFixedText(4), or "not a number"
        LoneComma loneComma = LoneComma::NotANumber;
    } cases[] = {
        {"0", 4, "0,0000"},
        {"-0", 0, "0,0000"},
        {"-0,0", 4, "0,0000"},
        {"+7", 0, "7,0000"},
        {"-7", 0, "-7,0000"},
        {",5", 1, "0,5000"},
        {"-,5", 4, "-0,5000"},
        {"+,5", 4, "0,5000"},
        {"5,", 0, "5,0000"},
        {"-5,", 0, "-5,0000"},
        {"\t 12,5 \r\n", 1, "12,5000"},
        {"007", 0, "7,0000"},
        {"1,2345", 4, "1,2345"}, // as many decimals as asked
        {"1,25", 1, "1,3000"},   // one more: rounded
        {"-1,25", 1, "-1,3000"},
        {"0,5", 0, "1,0000"},
        {"-0,5", 0, "-1,0000"},
        {"1,23456", 4, "1,2346"},
        {"0,000000000000000001", 4, "0,0000"},          // eighteen decimals
        {"123456789012345", 0, "123456789012345,0000"}, // fifteen digits
        {"-99999999999,9999", 4, "-99999999999,9999"},
        {"99999999999999,9", 1, "99999999999999,9000"},
        {"000000000000001", 0, "1,0000"},  // fifteen digits, leading zeros among them
        {"0000000000000001", 0, "1,0000"}, // sixteen
        {"1234567890123456", 0, "not a number"},
        {"999999999999999999", 0, "not a number"},                  // eighteen significant digits
        {"1000000000000000000", 0, "1000000000000000000,0000"},     // nineteen digits, one significant
        {"100000000000000000000", 4, "100000000000000000000,0000"}, // past 64 bits
        {"18446744073709551617", 0, "not a number"},
        {"", 4, "not a number"},
        {"-", 4, "not a number"},
        {"+", 4, "not a number"},
        {",", 4, "not a number"},
        {",", 4, "0,0000", LoneComma::Zero},
        {"-,", 2, "0,0000", LoneComma::Zero},
        {"5", 4, "5,0000", LoneComma::Zero},
        {"1,2,3", 4, "not a number"},
        {"1.5", 4, "not a number"},
        {"1 2", 4, "not a number"},
        {"12a", 4, "not a number"},
        {"--1", 4, "not a number"},
    };
    for (const auto &c : cases) {
        const QByteArray plain(c.text);
        const QByteArray general = plain.trimmed() + "E0";
        SCOPED_TRACE(std::string("\"") + c.text + "\" to " + std::to_string(c.decimals));
        for (const QByteArray &text : {plain, general}) {
            EXPECT_EQ(fixed(ParseNumberText(QString::fromLatin1(text), c.decimals, c.loneComma)), c.value)
                << text.data();
            EXPECT_EQ(fixed(ParseNumberBytes(text, c.decimals, c.loneComma)), c.value) << text.data() << " as bytes";
        }
    }
}

TEST(NumberText, AmountFormHasAtLeastTwoDecimals)
{
    const struct {
        const char *text;
        int decimals;
        std::optional<QString> form;
    } cases[] = {
        {"12", 4, "12,00"},
        {"12,5", 2, "12,50"},
        {"3,14159", 4, "3,1416"},
        {"3,14159", 2, "3,14"},
        {",5", 2, "0,50"},
        {"1E3", 2, "1000,00"},
        {"0,00499", 2, "0,00"},
        {"-0,5", 4, "-0,50"},
        {"", 2, "0,00"},
        {" \t ", 4, "0,00"},
        {",", 2, std::nullopt},
        {"1,2,3", 4, std::nullopt},
        {"dieci", 2, std::nullopt},
        {"1234567890123456", 4, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AmountFormText(QString::fromUtf8(c.text), c.decimals), c.form) << c.text << " to " << c.decimals;
}

TEST(ExactSum, SumsExactlyAndRoundsOnce)
{
    const struct {
        std::vector<const char *> texts;
        const char *four; // rounded to four decimals
        long long whole;  // rounded to a whole number, in units of one
    } cases[] = {
        // Rounding each addend first would give 0,0003.
        {{"0,00005", "0,00005", "0,00005"}, "0,0002", 0},
        {{"0,10", "0,10", "0,10"}, "0,3000", 0},
        {{"0,00004", "0,00001"}, "0,0001", 0},
        // Digits far below the fourth decimal still decide the rounding, either way.
        {{"0,00005", "-1E-12"}, "0,0000", 0},
        {{"-0,00005", "1E-40"}, "0,0000", 0},
        {{"-0,00005"}, "-0,0001", 0},
        {{"0,000049999999999", "0,000000000000001"}, "0,0001", 0}, // a carry up from the far digits
        {{"5E-10", "5E-10", "0,0000499"}, "0,0000", 0},
        {{"1E-30", "-1E-30"}, "0,0000", 0},
        {{"0,000000001", "0,999999999"}, "1,0000", 1},
        {{"1000000", "-999999,99995"}, "0,0001", 0},
        {{"1E3", "2,5e-1"}, "1000,2500", 1000},
        {{"2,49995"}, "2,5000", 2}, // once: 2, not 2,5000 then 3
        {{"2,5"}, "2,5000", 3},
        {{"-2,5"}, "-2,5000", -3},
        {{"-1,5", "0,25"}, "-1,2500", -1},
        {{"999999999999999999999999999999", "-1"}, "999999999999999999999999999998,0000", 0},
        {{}, "0,0000", 0},
    };
    for (const auto &c : cases) {
        ExactSum sum;
        std::string trace;
        for (const char *t : c.texts) {
            trace += std::string(t) + " ";
            EXPECT_TRUE(sum.add(QByteArrayView(t))) << t;
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(sum.rounded(4).toFixedText(4).toStdString(), c.four);
        if (std::string(c.four).size() < 20) {
            EXPECT_EQ(static_cast<long long>(sum.rounded(0).units() / 10000), c.whole);
        }
    }
}

TEST(ExactSum, RefusesWhatIsNoAmountAndSumsOfThirtyOneDigits)
{
    // Not a number: nothing is added.
    for (const char *text : {"abc", "1,2,3", "\xa0", "1.000", "", ",", "1E30", "-1E30"}) {
        ExactSum sum;
        ASSERT_TRUE(sum.add(QByteArrayView("7,25")));
        EXPECT_FALSE(sum.add(QByteArrayView(text))) << text;
        EXPECT_EQ(sum.rounded(4).toFixedText(2), "7,25") << text;
        // A number of 31 integer digits is too large to sum; the rest is no number.
        EXPECT_EQ(sum.tooLarge(), QByteArrayView(text).endsWith("1E30")) << text;
    }
    // A text reads as its bytes do (Windows-1252).
    ExactSum text;
    EXPECT_TRUE(text.add(QStringView(u" 1E2 ")));
    EXPECT_FALSE(text.add(QStringView(u"\u00a0")));
    EXPECT_EQ(text.rounded(0).toFixedText(0), "100");

    // The addends of one sign reaching 10^30 cannot be summed.
    ExactSum large;
    EXPECT_TRUE(large.add(QByteArrayView("999999999999999999999999999999")));
    EXPECT_FALSE(large.tooLarge());
    EXPECT_FALSE(large.add(QByteArrayView("1")));
    EXPECT_TRUE(large.tooLarge());
    ExactSum balanced;
    EXPECT_TRUE(balanced.add(QByteArrayView("999999999999999999999999999999")));
    EXPECT_TRUE(balanced.add(QByteArrayView("-999999999999999999999999999999")));
    EXPECT_TRUE(balanced.rounded(4).isZero());
}

TEST(NumberText, TooManyDigitsIsNotANumberRatherThanOverflow)
{
    // Fifteen significant digits are what the general text writes back unchanged.
    const QString fifteen(15, u'9');
    ASSERT_TRUE(ParseNumberText(fifteen).has_value());
    EXPECT_EQ(ParseNumberText(fifteen)->toFixedText(0), fifteen);
    EXPECT_EQ(ParseNumberText(fifteen)->toGeneralText(), fifteen);
    EXPECT_FALSE(ParseNumberText(fifteen + u'9').has_value());
    EXPECT_FALSE(ParseNumberText(QString(30, u'9')).has_value());
    EXPECT_FALSE(ParseNumberText(QString(60, u'9')).has_value());
    // Trailing zeros are written back as they are, up to thirty integer digits.
    EXPECT_EQ(ParseNumberText(u'1' + QString(29, u'0'))->toGeneralText(), u'1' + QString(29, u'0'));
    EXPECT_FALSE(ParseNumberText(u'1' + QString(30, u'0')).has_value());
    // Leading zeros do not count against the limit.
    EXPECT_TRUE(ParseNumberText(QString(40, u'0') + u'1').has_value());
}

TEST(NumberText, WhatIsReadIsWrittenBackUnchanged)
{
    struct Case {
        const char *text;
        bool number;
    } cases[] = {
        {"123456789012345", true},
        {"1234567890123456", false},
        {"-1234567890123456", false},
        {"12345678901,2345", true},
        {"123456789012,3456", false},
        {"1,23456789012345", true},
        {"0,00012345678901234", true}, // rounds to 0,0001
        {"99999999999,99995", true},   // rounds to 100000000000
        {"123456789012,34567", false}, // rounds to 123456789012,3457: sixteen digits
        {"999999999999999,4", false},
        {"-0", true},
        {"-0,00004", true},
        {"0,00005", true},
        // Rounding up that would bring a 31st integer digit: the text of 10^30 could not be read back.
        {"999999999999999999999999999999,99995", false},
        {"99999999999999999999999999999,99995", true}, // 10^29
    };
    for (const Case &c : cases) {
        const auto d = ParseNumberText(QString::fromUtf8(c.text));
        ASSERT_EQ(d.has_value(), c.number) << c.text;
        if (!d)
            continue;
        EXPECT_EQ(ParseNumberText(d->toGeneralText()), d) << c.text;
        EXPECT_EQ(ParseNumberText(d->toFixedText(4)), d) << c.text;
    }
}

TEST(ExactSum, StoredBytesAreReadAsTheirText)
{
    // The archives' amounts are summed from their Windows-1252 bytes: every text, taken or refused,
    // gives the same answer both ways.
    const QString texts[] = {QStringLiteral("12"),
                             QStringLiteral(",5"),
                             QStringLiteral("-3"),
                             QStringLiteral("+3,25"),
                             QStringLiteral(" \t7 \r\n"),
                             QStringLiteral("0007,1000"),
                             QStringLiteral("1,00005"),
                             QStringLiteral("-1,00005"),
                             QStringLiteral("2,5e-1"),
                             QStringLiteral("99999999999,99995"),
                             QString(16, u'9'),
                             u'1' + QString(29, u'0'),
                             u'1' + QString(30, u'0'),
                             QString(40, u'0') + u'1',
                             QString(),
                             QStringLiteral(" "),
                             QStringLiteral(","),
                             QStringLiteral("1.5"),
                             QStringLiteral("1,2,3"),
                             QStringLiteral("- 1"),
                             QString::fromUtf8("12€"),
                             QString::fromUtf8("€"),
                             QString::fromUtf8("1\u00a0"),
                             QString::fromUtf8("\u00a01"),
                             QString::fromUtf8("½")};
    for (const QString &text : texts) {
        ExactSum fromText, fromBytes;
        const bool textTaken = fromText.add(QStringView(text));
        ASSERT_EQ(textTaken, fromBytes.add(QByteArrayView(ToCp1252(text)))) << text.toStdString();
        EXPECT_EQ(fromText.rounded(4), fromBytes.rounded(4)) << text.toStdString();
    }
}

TEST(ExactSum, UsualAmountsSumAsTheSameValuesWrittenWithAnExponent)
{
    // Each list summed as written and with "E0" after every text, which gives the same values
    // through the general reading; sums, refusals and the sum past 10^30 must agree.
    const std::vector<std::vector<const char *>> lists = {
        {"12,50", "-3,25", "+7", "0", "-0", ",5", "5,"},
        {"999999999,999999999", "0,000000001"},                   // carries through every limb
        {"999999999999999999,999999999", "0,000000001", "-1"},    // 18 integer digits, 9 decimals
        {"9999999999999999999", "0,1234567891", "-0,0000000001"}, // 19 digits, 10 decimals
        {"999999999999999999999999999998", "1"},                  // up to 10^30 less one
        {"999999999999999999999999999999", "1", "5"},             // reaching 10^30
        {"1,2,3", "12", " 4 ", "-", "+", "1.5", "-,"},            // texts that are no number
        {"000000000000000000001,5", "0,50000000000"},             // leading and trailing zeros
    };
    for (const auto &texts : lists) {
        ExactSum plain, written;
        std::string trace;
        for (const char *t : texts) {
            trace += std::string(t) + " ";
            const bool added = plain.add(QByteArrayView(t));
            EXPECT_EQ(written.add(QByteArrayView(QByteArray(t).trimmed() + "E0")), added) << t;
        }
        SCOPED_TRACE(trace);
        for (int decimals : {0, 2, 4})
            EXPECT_EQ(plain.rounded(decimals).toFixedText(4).toStdString(),
                      written.rounded(decimals).toFixedText(4).toStdString());
    }
    // A thousand of the largest usual amounts: 999999999999999999999,999999, which rounds up.
    ExactSum carried;
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(carried.add(QByteArrayView("999999999999999999,999999999")));
    EXPECT_EQ(carried.rounded(4).toFixedText(4).toStdString(), "1000000000000000000000,0000");
    ASSERT_TRUE(carried.add(QByteArrayView("-0,00005")));
    EXPECT_EQ(carried.rounded(4).toFixedText(4).toStdString(), "999999999999999999999,9999");
}
