/*
 * Builds the invoice search window from a generic search setup. The setup names the archive
 * opener, record layout, list line and columns, print title and ten criteria, each tying an edit
 * and highlight name to a caption and a record field. The constructor hands the setup to the base
 * and then binds the ten edits and ten highlights. A chosen invoice goes back through
 * InvoiceHandBack with the window's context tag, which OpenInvoiceSearch sets from the card's tag.
 */
#include "invoice_reports/TrovaFatture.h"
#include "common/ui/WindowHandle.h"

#include "common/ui/Widgets.h"
#include "invoice_reports/InvoiceLists.h"
#include "invoices/InvoiceOutputs.h"
#include "invoices/InvoiceRecord.h"

#include <QLabel>

WindowHandle<TfrmTrovaFatture> frmTrovaFatture;

namespace {

SearchWindowSetup invoiceSearchSetup(TfrmTrovaFatture *window)
{
    SearchWindowSetup s;
    s.caption = QStringLiteral(" Trova fatture in archivio");
    s.archiveFile = OpenInvoiceArchive;
    s.layout = &InvoiceRecordLayout();
    s.line = InvoiceListLine;
    s.lineColumns = InvoiceListColumns();
    s.sorted = false;
    s.countOpening = ListCountOpening;
    s.printTitle = QStringLiteral("Riepilogo fatture emesse");
    // The window is captured by pointer, so the context tag is read when an invoice is handed
    // back, not when the setup is built before the constructor body runs.
    s.handBack = [window](const Record &invoice, int number) {
        InvoiceHandBack(window->contextTag(), invoice, number);
    };
    // Riferimenti and Note carry a fifth member, true; they are the only two that do.
    s.criteria = {{
        {"txtNumFatt", "Fattura n.", "NumFatt", "effNumFatt"},
        {"txtData", "Data emissione (gg/mm/aaaa):", "Data", "effData"},
        {"txtCliente", "Cognome e nome o ragione sociale cliente:", "Cliente", "effCliente"},
        {"txtViaCliente", "Via e numero civico:", "ViaCliente", "effViaCliente"},
        {"txtCittaCliente", "Città:", "CittaCliente", "effCittaCliente"},
        {"txtPagamento", "Pagamento:", "Pagamento", "effPagamento"},
        {"txtIvaCliente", "Partita IVA:", "IvaCliente", "effIvaCliente"},
        {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente", "effCodFiscCliente"},
        {"txtRiferimenti", "Riferimenti:", "Riferimenti", "effRiferimenti", true},
        {"txtNote", "Note:", "Note", "effNote", true},
    }};
    return s;
}

} // namespace

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *parent) : SearchWindow(invoiceSearchSetup(this), parent)
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
    // Both lists follow the order of the criteria in the setup; keep all three in step when a
    // criterion is added or moved.
    exposeCriteria({&txtNumFatt, &txtData, &txtCliente, &txtViaCliente, &txtCittaCliente, &txtPagamento, &txtIvaCliente,
                    &txtCodFiscCliente, &txtRiferimenti, &txtNote},
                   {&effNumFatt, &effData, &effCliente, &effViaCliente, &effCittaCliente, &effPagamento, &effIvaCliente,
                    &effCodFiscCliente, &effRiferimenti, &effNote});
}

void OpenInvoiceSearch(QWidget *card)
{
    OpenModal<TfrmTrovaFatture>(card, [](TfrmTrovaFatture &search) { search.lblMemory->setText(InvoiceCardTag); });
}
