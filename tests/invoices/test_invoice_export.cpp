/*
 * Checks the yearly invoice export from start to finish. Two invoice records are written to the
 * archive; the card's export command opens the export window modally; the hook checks its table,
 * scripts two yes/no answers and presses the window's export button. The worksheet written to
 * Fatture.xls is then rebuilt column by column from the expected titles, widths, alignments and
 * cells, and compared whole.
 */
#include "invoice_reports/ExpFatture.h"
#include "tests/invoices/InvoiceArchives.h"
#include "tests/invoices/InvoiceFixture.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/Worksheets.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Needs nothing beyond the shared invoice fixture.
class InvoiceExport : public InvoiceWindows {};

TEST_F(InvoiceExport, WritesTheYearsInvoicesWithTheAmountsRightAligned)
{
    showCard();
    // The first invoice fills every field, including ViaDitta, which must not reach the worksheet.
    const Record first = MakeInvoice({{"NumFatt", "1"},
                                      {"Data", "02/03/2026"},
                                      {"Ditta", "Studio"},
                                      {"ViaDitta", "non esportata"},
                                      {"CittaDitta", "Roma"},
                                      {"IvaDitta", "123"},
                                      {"CodFiscDitta", "CF"},
                                      {"Cliente", "Rossi & figli"},
                                      {"ViaCliente", "Via Po 1"},
                                      {"CapCliente", "00100"},
                                      {"CittaCliente", QString::fromUtf8("Città")},
                                      {"ProvCliente", "RM"},
                                      {"IvaCliente", "456"},
                                      {"CodFiscCliente", "RSS"},
                                      {"Riferimenti", "Rif"},
                                      {"Pagamento", "Contanti"},
                                      {"Banca", "Banca"},
                                      {"Iban", "IT00"},
                                      {"TotImponibile", "1000,00"},
                                      {"PercIva", "22"},
                                      {"TotImposta", "220,00"},
                                      {"TotIva", "1220,00"},
                                      {"TotEsente", "0,00"},
                                      {"TotFattura", "1220,00"},
                                      {"Note", "peso < 5"},
                                      {"Saldata", "No"}});
    // The second sets only its number, total and paid flag, so its other cells come out empty.
    const Record second =
        MakeInvoice({{"NumFatt", "2"}, {"TotFattura", "46,87"}, {"Saldata", QString::fromUtf8("Sì")}});
    writeBytes(archive(), ArchiveBytes({first, second}));

    // QPointer turns null once the window is deleted, so the check after the click shows the
    // window was destroyed after it closed.
    QPointer<QWidget> shown;
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *exp = qobject_cast<TfrmExpFatture *>(w);
        ASSERT_NE(exp, nullptr);
        EXPECT_EQ(exp->windowTitle(), " Esporta archivio fatture proforma in Microsoft Excel");
        ASSERT_EQ(exp->rowCount(), 2);
        // Rows follow the archive's order, so row 1 is the second invoice.
        EXPECT_EQ(exp->cell(1, 0), "2");
        EXPECT_EQ(exp->cell(0, exp->columnIndex("colCliente")), "Rossi & figli");
        // Consumed in order by the two yes/no questions asked during the export.
        sp.yesNoAnswers = {true, false};
        QTest::mouseClick(exp->cmdEsporta, Qt::LeftButton);
    };
    QTest::mouseClick(card->cmdEsporta, Qt::LeftButton);
    EXPECT_TRUE(shown.isNull());
    const QByteArray file = readBytes(sp.file("Fatture.xls"));

    // Each column's title and width, then its cells for the two invoices; the amounts are
    // right-aligned, and every body cell is text, so a spreadsheet keeps it as typed.
    const struct {
        const char *title;
        int width;
        const char *first;
        const char *second;
        // Defaults to left alignment; only the amount columns set it.
        bool right = false;
    } columns[] = {
        {"Fattura n.", 160, "1", "2"},
        {"Data emissione", 120, "02/03/2026", ""},
        {"Ditta emittente", 250, "Studio", ""},
        {"Citt\u00e0", 250, "Roma", ""},
        {"Partita IVA", 150, "123", ""},
        {"Codice fiscale", 150, "CF", ""},
        {"Cognome e nome Cliente", 250, "Rossi &amp; figli", ""},
        {"Via e numero civico", 250, "Via Po 1", ""},
        {"CAP", 70, "00100", ""},
        {"Citt\u00e0", 250, "Citt\xe0", ""},
        {"Prov.", 50, "RM", ""},
        {"Partita IVA Cliente", 150, "456", ""},
        {"Codice fiscale Cliente", 150, "RSS", ""},
        {"Riferimenti", 250, "Rif", ""},
        {"Pagamento", 250, "Contanti", ""},
        {"Banca d'appoggio", 250, "Banca", ""},
        {"IBAN", 250, "IT00", ""},
        {"Totale imponibile", 150, "1000,00", "", true},
        {"% IVA", 100, "22", "", true},
        {"Totale imposta", 150, "220,00", "", true},
        {"Totale IVA inclusa", 150, "1220,00", "", true},
        {"Totale esente", 150, "0,00", "", true},
        {"TOTALE FATTURA", 150, "1220,00", "46,87", true},
        {"Note", 350, "peso &lt; 5", ""},
        {"IVA esente", 100, "No", "S\xec"},
    };
    // Each row opens with <tr>, and the loop adds one cell per column to all three rows together.
    QByteArray header = "<tr>", firstRow = "<tr>", secondRow = "<tr>";
    for (const auto &c : columns) {
        // The cell markup is followed by the raw expected text, so the values above are already
        // escaped ("&amp;", "&lt;"), and the city and "Sì" cells are single bytes while the titles
        // use UTF-8 escapes.
        const QByteArray cell = c.right ? ExcelRightCell : ExcelLeftCell;
        header += ExcelHeaderCell(c.title, c.width);
        firstRow += cell + c.first + "</td>";
        secondRow += cell + c.second + "</td>";
    }
    // The whole file must match: the prologue with the sheet title, the header row, both invoice
    // rows, then the epilogue.
    ExpectSameWorksheet(file, ExcelPrologue("Riepilogo annuale fatture") + header + "</tr>" + firstRow + "</tr>" +
                                  secondRow + "</tr>" + ExcelEpilogue);
    EXPECT_FALSE(file.contains("non esportata")) << "the issuer's street is not exported";
}

} // namespace
