/*
 * Turns the texts of the invoice card's edits into exact decimals and back, and works out the line
 * amounts and totals from them. ParseInvoiceNumber is the one reader that the exit rules and
 * CalculateInvoice share, so an edit's exit text and the calculation accept the same numbers.
 * CalculateInvoice walks the lines in order and fills an InvoiceTotals as it goes. It stops at the
 * first text that does not convert, or the first sum too large to hold, and returns an
 * InvoiceFailure whose message() is the warning.
 */
#include "invoices/InvoiceMoney.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Text.h"

std::optional<Decimal> ParseInvoiceNumber(const QString &text)
{
    // Every rule below reads through this call, so Decimal::Places and LoneComma::Zero fix the
    // rounding and the reading of a lone comma for all of them.
    return ParseNumberText(text, Decimal::Places, LoneComma::Zero);
}

QString NormalizeNumberText(const QString &text)
{
    // Blank text is tested before parsing because the parser rejects it, and that would turn "  "
    // into the empty text instead of keeping it as typed.
    if (TrimText(text).isEmpty())
        return text;
    const std::optional<Decimal> value = ParseInvoiceNumber(text);
    // A text that fails to parse ends here as the empty QString.
    return value ? value->toGeneralText() : QString();
}

QString UnitPriceExitText(const QString &text)
{
    // The blank test comes first so that a blank price becomes empty and not "0,00".
    if (TrimText(text).isEmpty())
        return QString();
    const std::optional<Decimal> value = ParseInvoiceNumber(text);
    return value ? StoredAmountText(*value) : QStringLiteral("0,00");
}

QString InvoiceFailure::message() const
{
    const QString head = QStringLiteral("Impossibile calcolare i totali: ");
    // The three number fields differ only by their caption, so they share this one sentence.
    auto notNumber = [&](const QString &caption) {
        return head +
               QStringLiteral("alla riga %1 il campo \"%2\" non contiene un numero valido.").arg(line).arg(caption);
    };
    switch (field) {
    case InvoiceField::Quantity:
        return notNumber(QStringLiteral("Quant."));
    case InvoiceField::Price:
        return notNumber(QStringLiteral("Prezzo"));
    case InvoiceField::Discount:
        return notNumber(QStringLiteral("% Sc."));
    case InvoiceField::Amount:
        return head + QStringLiteral("alla riga %1 l'importo è troppo grande.").arg(line);
    case InvoiceField::Rate:
        return head + QStringLiteral("il campo \"IVA\" non contiene un numero valido.");
    case InvoiceField::Totals:
        return head + QStringLiteral("i totali della fattura sono troppo grandi.");
    }
    // Reached only for a field value that no case names; the warning then has only its head.
    return head;
}

InvoiceCalculation CalculateInvoice(const InvoiceLines &lines, const QString &rateText)
{
    InvoiceCalculation result;
    // Records the failure and returns result with its totals never set, so ok() is false.
    auto fail = [&result](int line, InvoiceField field) {
        result.failure = InvoiceFailure{line, field};
        return result;
    };
    InvoiceTotals t;
    const Decimal hundred = Decimal::fromInt(100);
    Decimal taxableSum, exemptSum;
    for (int i = 0; i < InvoiceLineCount; ++i) {
        const InvoiceLineInput &line = lines[size_t(i)];
        const int number = i + 1;
        // The texts are copied before the skip test, so a skipped line writes back its own texts
        // while its amount stays empty.
        t.quantities[size_t(i)] = line.quantity;
        t.prices[size_t(i)] = line.price;
        const bool noQuantity = TrimText(line.quantity).isEmpty();
        const bool noPrice = TrimText(line.price).isEmpty();
        if (noQuantity && noPrice)
            continue;
        if (noQuantity)
            t.quantities[size_t(i)] = QStringLiteral("1");
        if (noPrice)
            t.prices[size_t(i)] = QStringLiteral("0,00");

        // A default Decimal is the zero discount of a blank field.
        Decimal discount;
        if (!TrimText(line.discount).isEmpty()) {
            const std::optional<Decimal> d = ParseInvoiceNumber(line.discount);
            if (!d)
                return fail(number, InvoiceField::Discount);
            discount = *d;
        }
        // Discount, then price, then quantity are parsed in that order, and the first that fails
        // names the field.
        const std::optional<Decimal> price = ParseInvoiceNumber(t.prices[size_t(i)]);
        if (!price)
            return fail(number, InvoiceField::Price);
        const std::optional<Decimal> quantity = ParseInvoiceNumber(t.quantities[size_t(i)]);
        if (!quantity)
            return fail(number, InvoiceField::Quantity);

        // Worked example: price 12,50, quantity 3 and discount 10 give 12,5 × 3 × 90 / 100 =
        // 33,75. The value is rounded only once, at the end.
        Decimal amount;
        try {
            // price x quantity x (100 - discount) / 100, rounded once.
            amount = ProductQuotient({*price, *quantity, hundred - discount}, hundred);
        } catch (const ConversionError &) {
            return fail(number, InvoiceField::Amount);
        }
        t.amounts[size_t(i)] = StoredAmountText(amount);
        try {
            (line.exempt ? exemptSum : taxableSum) += amount;
        } catch (const ConversionError &) {
            return fail(0, InvoiceField::Totals);
        }
    }

    // A blank rate is written back as "0" and gives a tax of 0.
    t.rate = TrimText(rateText).isEmpty() ? QStringLiteral("0") : rateText;
    const std::optional<Decimal> rate = ParseInvoiceNumber(t.rate);
    if (!rate)
        return fail(0, InvoiceField::Rate);

    try {
        // Each total from the rounded figures shown, so that they add up on the card.
        const Decimal taxable = RoundDecimals(taxableSum, 2);
        // Worked example: taxable 100,00 at rate 22 gives tax 22,00 and with tax 122,00. Adding an
        // exempt 15,50 gives a total of 137,50.
        const Decimal tax = ProductQuotient({taxable, *rate}, hundred, 2);
        const Decimal withTax = taxable + tax;
        const Decimal exempt = RoundDecimals(exemptSum, 2);
        const Decimal total = withTax + exempt;
        t.taxable = StoredAmountText(taxable);
        t.tax = StoredAmountText(tax);
        t.withTax = StoredAmountText(withTax);
        t.exempt = StoredAmountText(exempt);
        t.total = StoredAmountText(total);
    } catch (const ConversionError &) {
        return fail(0, InvoiceField::Totals);
    }
    // totals is set only here, after every step has succeeded.
    result.totals = std::move(t);
    return result;
}
