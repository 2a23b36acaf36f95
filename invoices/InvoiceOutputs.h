#pragma once
#include <QHash>
#include <QString>

#include <functional>

class QWidget;
class Record;

// What the invoice card and menu open of the invoice outputs (documents, lists, summaries, export,
// chart), and what those outputs read of the card. The outputs register their windows here at
// start, so that the invoices never include them; opening an output that was never registered is a
// wiring fault, logged.
enum class InvoiceOutputKind {
    Search,  // the invoice search
    VatList, // the invoices subject to VAT
    Preview, // the document's print preview
    Print,   // the document on the printer
    Pdf,     // the document as "Fattura.pdf"
    Export,  // the year's export
    MonthlySummary,
    QuarterlySummary,
    AnnualSummary,
    Chart, // the takings chart, opened by the menu
    Count, // not an output: the number of kinds above, so that a check can go over them all
};

// Registers how `output` opens over the window that asks for it (the card, or the menu).
void RegisterInvoiceOutput(InvoiceOutputKind output, std::function<void(QWidget *opener)> open);
// Whether `output` has a way to open (start-up registers every kind).
bool InvoiceOutputRegistered(InvoiceOutputKind output);
// Opens `output` over `opener`; one never registered opens nothing and is reported as a wiring
// fault (`ReportWiringFault`).
void OpenInvoiceOutput(InvoiceOutputKind output, QWidget *opener);

// The texts of an invoice by the field names of the invoice record ("NumFatt", "Quant01" ...),
// each trimmed. The card gives them as shown, which may hold what a stored record cannot (a
// character outside Windows-1252, an amount not yet checked against its field): a document printed
// before Save shows what the card shows. A field not given reads as empty.
using InvoiceTexts = QHash<QString, QString>;

// The invoice on the card as it stands; asked while there is no card, a wiring fault
// (FailOnWiringFault).
InvoiceTexts InvoiceOnCard();
// The archive of the year open on the invoice card (its hidden `lblFile`, trimmed); empty while
// there is no card.
QString OpenInvoiceArchive();
// The year open on the invoice card (its hidden `lblAnno`, trimmed); empty while there is no card.
QString OpenInvoiceYear();
// The tag with which the invoice card opens the invoice search.
inline const QString InvoiceCardTag = QStringLiteral("fatture");
// `InvoiceHandBack`: shows an invoice picked in a list on the invoice card when the tag (trimmed,
// compared exactly) is "fatture", with the card's `LoadInvoiceIntoCard`, as its arrows would show it: every field
// into its control and the record number into lblPosizione; the page shown and the focus stay.
// Another tag shows nothing. The list of invoices subject to VAT, which has no tag, gives the
// card's.
void InvoiceHandBack(const QString &tag, const Record &invoice, int number);
