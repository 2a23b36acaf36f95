#include "invoice_reports/InvoiceLists.h"

#include "common/ArchiveSearch.h"
#include "common/Cp1252.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Text.h"
#include "invoices/InvoiceRecord.h"

#include <QLabel>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

struct ListFields {
    int number, date;
};

const ListFields &listFields()
{
    static const ListFields f = [] {
        const RecordLayout &l = InvoiceRecordLayout();
        return ListFields{l.indexOf(QStringLiteral("NumFatt")), l.indexOf(QStringLiteral("Data"))};
    }();
    return f;
}

// The list line after the number and date: fixed columns, then the total.
const ColumnLine &lineColumns()
{
    static const ColumnLine columns(InvoiceRecordLayout(), {{"  ", "Cliente", 35},
                                                            {"  C.F. ", "CodFiscCliente", 16},
                                                            {"  Rif. ", "Riferimenti", 35},
                                                            {"  Tot. € ", "TotFattura", 0}});
    return columns;
}

// The bytes of the date from `from` on, at most `count`, without the blanks around them.
QByteArrayView datePart(QByteArrayView date, qsizetype from, qsizetype count)
{
    if (from >= date.size())
        return {};
    return TrimmedView(date.sliced(from, qMin(count, date.size() - from)));
}

QString textOf(QByteArrayView bytes) { return FromCp1252(bytes.data(), int(bytes.size())); }

// The month part and year part of a date written "dd/mm/yyyy", read by position as the stored text
// stands.
QByteArrayView monthPart(QByteArrayView trimmedDate) { return datePart(trimmedDate, 3, 2); }
QByteArrayView yearPart(QByteArrayView trimmedDate) { return datePart(trimmedDate, 6, 4); }

// The month of a month part: 1 to 12 when it is exactly two ASCII digits "01" to "12", otherwise 0
// ("3", "+3", "13" and "" are no month).
int monthOf(QByteArrayView part)
{
    if (part.size() != 2)
        return 0;
    const char tens = part[0], units = part[1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return 0;
    const int month = (tens - '0') * 10 + (units - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

// The Windows-1252 bytes of `text`; none when a character has no byte, as then no stored text
// equals it.
std::optional<QByteArray> storedBytesOf(const QString &text)
{
    if (!std::all_of(text.begin(), text.end(), IsCp1252Char))
        return std::nullopt;
    return ToCp1252(text);
}

// The month of a trimmed stored date whose year part is `year` (as stored): 1 to 12, or 0 when its
// month part is no month; -1 for a date of another year, or of none.
int monthInYear(QByteArrayView date, const std::optional<QByteArray> &year)
{
    if (!year || yearPart(date) != *year)
        return -1;
    return monthOf(monthPart(date));
}

// Number and date are joined first and padded as one column, after its heading: an empty number
// leaves the column starting with the blank of " del ".
constexpr QByteArrayView NumberLead("Fatt. n. ");
constexpr int NumberAndDate = 25;

} // namespace

void WriteInvoiceListLine(const Record &invoice, QByteArray &line)
{
    const ListFields &f = listFields();
    line.resize(NumberLead.size() + NumberAndDate + lineColumns().maxLength());
    char *o = line.data();
    std::memcpy(o, NumberLead.data(), size_t(NumberLead.size()));
    o += NumberLead.size();
    qsizetype room = NumberAndDate;
    for (const QByteArrayView part :
         {invoice.trimmedBytes(f.number), QByteArrayView(" del "), invoice.trimmedBytes(f.date)}) {
        const qsizetype taken = qMin(part.size(), room);
        if (taken > 0)
            std::memcpy(o, part.data(), size_t(taken));
        o += taken;
        room -= taken;
    }
    std::memset(o, ' ', size_t(room));
    o = lineColumns().write(o + room, invoice);
    line.resize(o - line.data());
}

LineColumns InvoiceListColumns()
{
    LineColumns columns{{QString::fromLatin1(NumberLead), QStringLiteral("NumFatt"), NumberAndDate, NumberAndDate}};
    for (const LineColumn &column : lineColumns().columns())
        columns.push_back(column);
    return columns;
}

QString InvoiceListLine(const Record &invoice)
{
    QByteArray line;
    WriteInvoiceListLine(invoice, line);
    return textOf(line);
}

InvoiceAmountError::InvoiceAmountError(const QString &number, const QString &date, const QString &field)
    : ConversionError("invoice " + number.toStdString() + " of " + date.toStdString() + ": " + field.toStdString() +
                      " is not an amount"),
      number(number), date(date), field(field)
{
}

QString InvoiceAmountMessage(const InvoiceAmountError &e)
{
    const QString invoice = e.number.isEmpty()
                                ? QStringLiteral("la fattura proforma senza numero del %1").arg(e.date)
                                : QStringLiteral("la fattura proforma n. %1 del %2").arg(e.number, e.date);
    return QStringLiteral("Attenzione: %1 non contiene un importo valido nel campo \"%2\".\n\r\n\r"
                          "Per correggere l'importo è sufficiente richiamare la fattura nella scheda delle fatture "
                          "proforma e salvarla di nuovo: i totali vengono ricalcolati.")
        .arg(invoice, e.field);
}

namespace {

// The caption on the invoice card of a summed total, as the warnings name it.
QString totalCaption(const char *field)
{
    static const std::pair<const char *, const char *> captions[] = {{"TotImponibile", "Tot. imponibile"},
                                                                     {"TotImposta", "Tot. imposta"},
                                                                     {"TotEsente", "Tot. esente"},
                                                                     {"TotFattura", "TOTALE"}};
    for (const auto &[name, caption] : captions)
        if (qstrcmp(name, field) == 0)
            return QString::fromLatin1(caption);
    return QString::fromLatin1(field);
}

// Adds a stored total of `invoice` to `sum`, or throws the warning that names the invoice.
void addTotal(ExactSum &sum, const Record &invoice, int field, const char *name)
{
    if (!sum.add(invoice.trimmedBytes(field)))
        throw InvoiceAmountError(TrimText(invoice.text(listFields().number)), TrimText(invoice.text(listFields().date)),
                                 totalCaption(name));
}

} // namespace

InvoiceSummary SummariseInvoices(const QString &file, const QString &year,
                                 const std::function<bool(int month)> &inPeriod)
{
    const RecordLayout &layout = InvoiceRecordLayout();
    std::array<int, 4> totals{};
    for (size_t i = 0; i < totals.size(); ++i)
        totals[i] = layout.indexOf(QString::fromLatin1(SummedInvoiceTotals[i]));
    InvoiceSummary summary;
    std::array<ExactSum, 4> sums;
    const std::optional<QByteArray> yearBytes = storedBytesOf(year);
    // Every listed line is written over the same bytes, then keyed from them.
    QByteArray line;
    ScanArchive(file, layout, [&](const Record &invoice, int number) {
        const QByteArrayView date = invoice.trimmedBytes(listFields().date);
        if (date.isEmpty())
            return;
        summary.anyDated = true;
        if (const int month = monthInYear(date, yearBytes); month < 0 || !inPeriod(month))
            return;
        for (size_t i = 0; i < totals.size(); ++i)
            addTotal(sums[i], invoice, totals[i], SummedInvoiceTotals[i]);
        WriteInvoiceListLine(invoice, line);
        summary.lines.appendCp1252(line, number);
    });
    for (size_t i = 0; i < sums.size(); ++i)
        summary.sums[i] = sums[i].rounded(Decimal::Places);
    return summary;
}

QString SummaryAmountText(Decimal sum) { return QString::fromUtf8("€ ") + ShownAmountText(sum); }

std::array<long long, 12> MonthlyTakings(const QString &file, const QString &year)
{
    static const int total = InvoiceRecordLayout().indexOf(QStringLiteral("TotFattura"));
    std::array<ExactSum, 12> months;
    const std::optional<QByteArray> yearBytes = storedBytesOf(year);
    ScanArchive(file, InvoiceRecordLayout(), [&](const Record &invoice, int) {
        const int month = monthInYear(invoice.trimmedBytes(listFields().date), yearBytes);
        if (month <= 0)
            return;
        addTotal(months[size_t(month - 1)], invoice, total, "TotFattura");
    });
    std::array<long long, 12> euros{};
    for (size_t i = 0; i < months.size(); ++i) {
        // Whole euros of a sum below 10^30; a sum past the range of the chart's values stops at its edge.
        const __int128 whole = months[i].rounded(0).units() / 10000;
        euros[i] = static_cast<long long>(
            std::clamp<__int128>(whole, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()));
    }
    return euros;
}
