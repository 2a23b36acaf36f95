/*
 * Describes the price-list export as one ExcelExportDefinition and passes it to the shared
 * ExcelExportWindow, which builds the grid and writes the spreadsheet. Here only the choices are
 * made: archive, record layout, file and sheet names, columns and help. OpenPriceListExport opens
 * the window modally under its caller.
 */
#include "pricelist/ExpServizi.h"

#include "common/ui/Widgets.h"
#include "dialogs/Guida.h"
#include "pricelist/PriceListRecord.h"

WindowHandle<TfrmExpServizi> frmExpServizi;

namespace {

ExcelExportDefinition PriceListExport()
{
    ExcelExportDefinition d;
    d.objectName = QStringLiteral("frmExpServizi");
    d.caption = QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    d.fileName = QStringLiteral("Magazzino.xls");
    d.sheetName = QStringLiteral("Tariffario Prodotti e Servizi");
    d.archiveName = PriceListArchiveName;
    // Every column names a field of this layout. It gives the grid name, the grid caption and
    // width, a flag that is false only for Prezzo and Note, the record field, and the spreadsheet
    // heading and width; the field Supplementi appears as "Codice articolo".
    d.layout = &PriceListItemRecordLayout();
    // The minimum stock and the attachments stay out; only the price and the note may be retouched.
    d.columns = {
        {"colDescrizione", "Descrizione prodotto o servizio", 300, true, "Descrizione",
         "Descrizione prodotto o servizio", 300},
        {"colPrezzo", "Prezzo", 120, false, "Prezzo", "Importo", 200},
        {"colTipologia", "Tipologia", 200, true, "Tipologia", "Tipologia", 250},
        {"colTempi", "Tempi e orari di erogazione", 300, true, "Tempi", "Tempi e orari di erogazione:", 300},
        {"colSupplementi", "Codice articolo", 200, true, "Supplementi", "Codice articolo", 200},
        {"colPersonale", "Personale addetto", 300, true, "Personale", "Personale addetto", 300},
        {"colNote", "Note", 300, false, "Note", "Note", 300},
        {"colMarca", "Marca e modello", 250, true, "Marca", "Marca e modello", 250},
        {"colCollocazione", "Collocazione in magazzino", 250, true, "Collocazione", "Collocazione in magazzino", 250},
        {"colGiacenza", "Giacenza", 180, true, "Giacenza", "Giacenza", 200},
        {"colCosto", "Costo", 120, true, "Costo", "Costo", 200},
        {"colValore", "Valore (costo x giacenza)", 180, true, "Valore", "Valore (costo x giacenza)", 220},
        {"colFornitore", "Fornitore", 250, true, "Fornitore", "Fornitore", 250},
        {"colOrdine", "Modalit\u00e0 ordine merce", 300, true, "Ordine", "Modalit\u00e0 ordine merce", 300},
    };
    d.helpTitle = QStringLiteral("Esportazione tariffario prodotti e servizi in Microsoft Excel.");
    // The shared export-button help, with this export's subject put into it.
    d.helpText = ExportButtonHelpText(QStringLiteral("il tariffario dei prodotti e servizi"));
    // The function is stored here, not called.
    d.showHelp = ShowHelp;
    return d;
}

} // namespace

// A fresh definition is built for each window.
TfrmExpServizi::TfrmExpServizi(QWidget *owner) : ExcelExportWindow(PriceListExport(), owner) {}

void OpenPriceListExport(QWidget *caller) { OpenModal<TfrmExpServizi>(caller); }
