#pragma once
#include "common/Decimal.h"

#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

// The number text of the amounts, prices, quantities, discounts and rates, typed or stored: blanks
// (code 32 or less) around it, an optional sign, digits with at most one decimal comma (either side
// of the comma may be empty: ",5", "5,") and an optional exponent, E or e with an optionally signed
// whole number ("1E3" is 1000, "2,5e-1" is 0,25). Anything else is not a number: a text of
// non-breaking spaces, a thousands separator, a second comma, an exponent without digits.
// An exponent beyond 10^15 either way counts as 10^15: no text of a realistic length tells them apart.

// What a comma without any digit ("," or "-,E2") is: no number, as in the archives and the price
// list, or 0, as the invoice card's number edits read it.
enum class LoneComma { NotANumber, Zero };

// A number text as a Decimal, rounded once, half away from zero, to `decimals` (0 to 4) straight
// from the digits as written: "0,00499" to two decimals is 0, "2,49995" to none is 2. std::nullopt
// when the text is not a number, and when the rounded value is one that toGeneralText could not
// write back as it is: more than 15 significant digits, or more than 30 integer digits.
std::optional<Decimal> ParseNumberText(QStringView text, int decimals = Decimal::Places,
                                       LoneComma loneComma = LoneComma::NotANumber);
// The same reading of a number text as stored (Windows-1252 bytes), straight from the bytes: no
// text is made and, for a field of up to 15 digits, nothing is allocated.
std::optional<Decimal> ParseNumberBytes(QByteArrayView text, int decimals = Decimal::Places,
                                        LoneComma loneComma = LoneComma::NotANumber);

// A whole number as written: blanks (code 32 or less) around it, an optional sign, then decimal
// digits, any number of them; leading zeros do not count ("0250", "+250" and " 250 " are 250, "-0"
// is 0). A comma, an exponent or any other character makes the text no whole number.
struct WholeNumberText {
    bool negative = false; // never for zero
    qsizetype start = 0;   // the first significant digit (the last zero, for zero) in the text read
    qsizetype length = 0;  // how many significant digits
    // The value, when it has at most 18 digits: it then fits 64 bits.
    std::optional<qint64> value;
};
std::optional<WholeNumberText> ReadWholeNumber(QStringView text);
// The same reading of a whole number as stored (Windows-1252 bytes).
std::optional<WholeNumberText> ReadWholeNumber(QByteArrayView text);
// A record number as a window shows it (lblPosizione, a cost line's number): a whole number read
// by ReadWholeNumber, neither negative nor past the largest int; std::nullopt for any other text.
std::optional<int> ReadRecordNumber(QStringView text);

// The amount form of a typed or stored amount: its value rounded once to `decimals` (ParseNumberText)
// and written with at least two decimals ("12,5" -> "12,50"; "3,14159" to four -> "3,1416", to two
// -> "3,14"). A blank text gives "0,00"; std::nullopt when the text is not a number.
std::optional<QString> AmountFormText(QStringView text, int decimals);

// The exact sum of number texts: no addend and no partial sum is rounded, so that the sum is
// rounded once (three times 0,00005 is 0,00015, which rounds to 0,0002). Cheap for the usual
// amounts; digits past the ninth decimal are kept apart, however small.
class ExactSum {
public:
    // The most integer digits of an addend, and of the sum of the addends of one sign.
    static constexpr int MaxIntegerDigits = 30;

    // Adds the value of a number text as stored (Windows-1252 bytes; a lone comma is no number).
    // Returns false when the text is not a number or its value has more than MaxIntegerDigits integer digits, adding
    // nothing; and false when the sum of the addends of its sign reaches 10^30, after which the sum is spoilt and not
    // to be used. tooLarge() tells the last two from a text that is no number.
    bool add(QByteArrayView text);
    // The same for a text.
    bool add(QStringView text);
    // Whether an addend was a number too large to sum (more than MaxIntegerDigits integer digits), or the sum of
    // the addends of one sign reached 10^30.
    bool tooLarge() const { return tooLarge_; }

    // The sum rounded once, half away from zero, to `decimals` (0 to 4).
    Decimal rounded(int decimals) const;

private:
    // The sum of the addends of one sign, in limbs of nine decimal digits: limb k holds the digits
    // of 10^(9k) to 10^(9k+8). Limbs -1 to 4 are kept in an array, the rest (the tenth decimal and
    // beyond) in a map, which stays empty for the usual amounts.
    struct Magnitude {
        std::array<uint64_t, 6> high{};    // limbs -1 .. 4
        std::map<int64_t, uint32_t> low{}; // limbs below -1
        void addLimb(int64_t index, uint64_t value);
        bool tooLarge() const;
    };
    template <typename Codes>
    bool addCodes(const Codes &codes);
    static int compare(const Magnitude &a, const Magnitude &b);
    static int compareLow(const Magnitude &a, const Magnitude &b);

    Magnitude positive_, negative_;
    bool tooLarge_ = false;
};
