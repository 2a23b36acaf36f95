/*
 * Connects each invoice output kind to the function that opens its window. The invoices part then
 * opens these outputs by kind through `RegisterInvoiceOutput` and needs no knowledge of the
 * windows themselves.
 */
#include "invoice_reports/InvoiceReports.h"

#include "invoice_reports/AnteprimaFat.h"
#include "invoice_reports/Crea_PDF_Fat.h"
#include "invoice_reports/ExpFatture.h"
#include "invoice_reports/Riepiloghi.h"
#include "invoice_reports/Sospese.h"
#include "invoice_reports/StampaFat.h"
#include "invoice_reports/Statistiche.h"
#include "invoice_reports/TrovaFatture.h"
#include "invoices/InvoiceOutputs.h"

// Registers ten kinds, one opener each; all but the chart take the calling widget and open their
// own window.
void RegisterInvoiceOutputs()
{
    RegisterInvoiceOutput(InvoiceOutputKind::Search, OpenInvoiceSearch);
    RegisterInvoiceOutput(InvoiceOutputKind::VatList, OpenVatInvoiceList);
    RegisterInvoiceOutput(InvoiceOutputKind::Preview, OpenInvoicePreview);
    RegisterInvoiceOutput(InvoiceOutputKind::Print, OpenInvoicePrint);
    RegisterInvoiceOutput(InvoiceOutputKind::Pdf, OpenInvoicePdf);
    RegisterInvoiceOutput(InvoiceOutputKind::Export, OpenInvoiceExport);
    RegisterInvoiceOutput(InvoiceOutputKind::MonthlySummary, OpenMonthlySummary);
    RegisterInvoiceOutput(InvoiceOutputKind::QuarterlySummary, OpenQuarterlySummary);
    RegisterInvoiceOutput(InvoiceOutputKind::AnnualSummary, OpenAnnualSummary);
    // The chart ignores the widget passed and shows the single statistics window through its
    // handle, not modally.
    RegisterInvoiceOutput(InvoiceOutputKind::Chart, [](QWidget *) { frmStatistiche->show(); });
}
