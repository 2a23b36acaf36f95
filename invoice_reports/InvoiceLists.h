#pragma once
#include "common/ArchiveSearch.h"
#include "common/Decimal.h"
#include "common/Errors.h"
#include "common/Record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The one-line text of an invoice in the invoice lists: number and date in 25 characters, the
// customer in 35, the tax code in 16, the references in 35, then the total, trimmed.
QString InvoiceListLine(const Record &invoice);
// The same line as its Windows-1252 bytes, written over `line`.
void WriteInvoiceListLine(const Record &invoice, QByteArray &line);
// The columns of that line, for its printout's check: number and date as one column.
LineColumns InvoiceListColumns();

// The four summed totals of the period summaries, in the order they are shown.
inline constexpr std::array<const char *, 4> SummedInvoiceTotals{"TotImponibile", "TotImposta", "TotEsente",
                                                                 "TotFattura"};

// What a summary lists: the lines of the invoices in the period with their record numbers, and
// the sums of the four totals, each summed exactly and rounded once to four decimals.
struct InvoiceSummary {
    ListLines lines;
    std::array<Decimal, 4> sums{};
    bool anyDated = false; // whether the archive holds a dated invoice, in the period or not
};

// A stored total of a counted invoice that is not an amount: the invoice as the user knows it
// (its number and date, trimmed) and the caption of the field on the invoice card.
class InvoiceAmountError : public ConversionError {
public:
    InvoiceAmountError(const QString &number, const QString &date, const QString &field);
    QString number;
    QString date;
    QString field;
};
// The warning that names that invoice and field.
QString InvoiceAmountMessage(const InvoiceAmountError &e);

// Reads the whole archive and lists every dated invoice whose year part (characters 7-10 of the
// trimmed date, trimmed) is `year` and whose month `inPeriod` accepts (the month part, characters
// 4-5: 1 to 12 when it is exactly two ASCII digits "01" to "12", otherwise 0), summing its four
// totals exactly. Throws IoError when the archive cannot be read and InvoiceAmountError when a
// total of a listed invoice is not a number (or too large to sum): the caller shows no partial
// figures.
InvoiceSummary SummariseInvoices(const QString &file, const QString &year,
                                 const std::function<bool(int month)> &inPeriod);

// A summed amount as the summaries show it: "€ " and at least two decimals ("€ 1234,50").
QString SummaryAmountText(Decimal sum);

// The takings of each month of `year`, January first: the exact sum of `TotFattura` of the
// invoices dated in that month and year (read as the summaries read them), rounded once, half away from zero, to a
// whole euro. Throws IoError when the archive cannot be read and InvoiceAmountError when a counted
// total is not a number (or too large to sum).
std::array<long long, 12> MonthlyTakings(const QString &file, const QString &year);
