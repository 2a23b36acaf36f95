// The price-list export: its grid and the bytes of "Magazzino.xls".
#include "pricelist/ExpServizi.h"
#include "tests/support/CalcSheet.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/ExportCase.h"
#include "tests/support/ExportGrid.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PriceListFixture.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/Worksheets.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

// The grid's columns after "N." with the header cells they become in the file.
const ExportedColumn Columns[] = {
    {"colDescrizione", "Descrizione", "Descrizione prodotto o servizio", 300, true, "Descrizione prodotto o servizio",
     300},
    {"colPrezzo", "Prezzo", "Prezzo", 120, false, "Importo", 200},
    {"colTipologia", "Tipologia", "Tipologia", 200, true, "Tipologia", 250},
    {"colTempi", "Tempi", "Tempi e orari di erogazione", 300, true, "Tempi e orari di erogazione:", 300},
    {"colSupplementi", "Supplementi", "Codice articolo", 200, true, "Codice articolo", 200},
    {"colPersonale", "Personale", "Personale addetto", 300, true, "Personale addetto", 300},
    {"colNote", "Note", "Note", 300, false, "Note", 300},
    {"colMarca", "Marca", "Marca e modello", 250, true, "Marca e modello", 250},
    {"colCollocazione", "Collocazione", "Collocazione in magazzino", 250, true, "Collocazione in magazzino", 250},
    {"colGiacenza", "Giacenza", "Giacenza", 180, true, "Giacenza", 200},
    {"colCosto", "Costo", "Costo", 120, true, "Costo", 200},
    {"colValore", "Valore", "Valore (costo x giacenza)", 180, true, "Valore (costo x giacenza)", 220},
    {"colFornitore", "Fornitore", "Fornitore", 250, true, "Fornitore", 250},
    {"colOrdine", "Ordine", "Modalit\u00e0 ordine merce", 300, true, "Modalit\u00e0 ordine merce", 300},
};

// The header cells come from every entry of Columns, so adding or moving a column changes the
// expected file too.
QByteArray headerRow() { return ExcelHeaderRow(Columns); }
QByteArray bodyRow(const QByteArrayList &cells) { return ExcelBodyRow(cells); }

// The worksheet name written in the file's prologue.
const QByteArray SheetName = "Tariffario Prodotti e Servizi";

// The test base supplies open(), window and sp. exportNow names the file the export must write.
class PriceListExport : public ExportCaseTest<TfrmExpServizi> {
protected:
    QByteArray exportNow() { return ExportCaseTest::exportNow("Magazzino.xls"); }
};

} // namespace

TEST_F(PriceListExport, GridColumnsInTheirOrder)
{
    // The grid's columns are checked against Columns in order, after the "N." column.
    open();
    EXPECT_EQ(window->windowTitle(), " Esporta tariffario prodotti e servizi in Microsoft Excel");
    ExpectGridColumns(*window, Columns, int(std::size(Columns)));
}

TEST_F(PriceListExport, FileOfTwoArticlesWithThePriceAndNoteAsRetouched)
{
    // The first article has every field filled with its own name, so that a column reading the
    // wrong field, or the minimum stock or an attachment reaching the file, shows.
    Record first(PriceListItemRecordLayout());
    // Every field holds its own name, so a column reading the wrong field shows its name in the
    // wrong place. The minimum stock or an attachment reaching the file would add cells that do
    // not match.
    for (const QString &name : PriceListItemRecordLayout().names())
        first.setText(name, name);
    first.setText("Descrizione", "  Crocchette <gatto> & cane  ");
    first.setText("Prezzo", "12,50");
    const Record second = PriceItem({{"Descrizione", "Antiparassitario"},
                                     {"Prezzo", "18,00"},
                                     {"Giacenza", "3"},
                                     {"Valore", "24,00"},
                                     {"Note", QString::fromUtf8("prezzo in \u20ac, \"scontato\"")}});
    writeBytes(sp.file(PriceListArchiveName), ArchiveBytes({first, second}));
    const QByteArray archive = readBytes(sp.file(PriceListArchiveName));
    open();
    // The first grid column numbers the rows from 1.
    ASSERT_EQ(window->rowCount(), 2);
    EXPECT_EQ(window->cell(0, 0), "1");
    EXPECT_EQ(window->cell(1, 0), "2");
    // Cells retouched in the grid reach the file; the archive itself stays as it was.
    TypeIntoCell(*window, 1, window->columnIndex("colPrezzo"), "19,50");
    TypeIntoCell(*window, 0, window->columnIndex("colNote"), "rivista");

    // The first article's cells hold their fields' names but where the fixture or the grid set
    // another text.
    const QByteArrayList firstCells = RowCells(
        Columns,
        {{"colDescrizione", "Crocchette &lt;gatto&gt; &amp; cane"}, {"colPrezzo", "12,50"}, {"colNote", "rivista"}},
        [](const ExportedColumn &c) { return c.field; });
    const QByteArrayList secondCells = RowCells(Columns, {{"colDescrizione", "Antiparassitario"},
                                                          {"colPrezzo", "19,50"},
                                                          {"colNote", "prezzo in \x80, &quot;scontato&quot;"},
                                                          {"colGiacenza", "3"},
                                                          {"colValore", "24,00"}});
    ExpectSameWorksheet(exportNow(), ExcelPrologue(SheetName) + headerRow() + bodyRow(firstCells) +
                                         bodyRow(secondCells) + ExcelEpilogue);
    EXPECT_EQ(readBytes(sp.file(PriceListArchiveName)), archive) << "the archive does not change";
    // The export asks two questions.
    ASSERT_EQ(sp.callsOf("question").size(), 2u);
    EXPECT_TRUE(sp.callsOf("document").empty()) << "No to the second question leaves the file unopened";
}

TEST_F(PriceListExport, EmptyArchiveGivesTenEmptyRowsAndNoKeepsAnEarlierFile)
{
    open();
    // With no article the grid offers 10 empty rows, and the file holds one empty row per grid
    // row.
    ASSERT_EQ(window->rowCount(), 10);
    ExpectSameWorksheet(exportNow(), ExcelPrologue(SheetName) + headerRow() + EmptyExportRows(int(std::size(Columns))) +
                                         ExcelEpilogue);

    // An existing file answered with No to the overwrite question must keep its bytes, and only
    // that one question is asked.
    writeBytes(sp.file("Magazzino.xls"), "earlier");
    sp.clear();
    sp.yesNoAnswers = {false};
    QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
    EXPECT_EQ(readBytes(sp.file("Magazzino.xls")), "earlier");
    EXPECT_EQ(sp.callsOf("question").size(), 1u);
}

TEST_F(PriceListExport, CalcShowsEveryCellAsTyped)
{
    // The check needs LibreOffice Calc to read the file, so without it the test is skipped rather
    // than failed.
    if (!CalcInstalled())
        GTEST_SKIP() << "LibreOffice Calc is not installed";
    // Texts that a spreadsheet would otherwise read as a formula, a number, a date or a percentage.
    const Record tricky = PriceItem({{"Descrizione", "Crocchette <gatto> & cane"},
                                     {"Prezzo", "12,50"},
                                     {"Tipologia", "1/2"},
                                     {"Tempi", "=1+1"},
                                     {"Supplementi", "007"},
                                     {"Personale", "3E5"},
                                     {"Note", QString::fromUtf8("prezzo in \u20ac \"scontato\"")},
                                     {"Marca", QString::fromUtf8("Modalit\u00e0")},
                                     {"Collocazione", "  scaffale 3  "},
                                     {"Giacenza", "-3"},
                                     {"Costo", "0,335"},
                                     {"Valore", "1.234,5"},
                                     {"Fornitore", "12.50"},
                                     {"Ordine", "10%"}});
    writeBytes(sp.file(PriceListArchiveName), ArchiveBytes({tricky}));
    open();
    exportNow();

    // Calc must read two rows: the export titles, then the article's fields exactly as typed, only
    // trimmed.
    const QList<QStringList> cells = CalcCells(sp.file("Magazzino.xls"));
    ASSERT_EQ(cells.size(), 2);
    QStringList titles;
    QStringList typed;
    for (const auto &c : Columns) {
        titles << QString::fromUtf8(c.exportTitle);
        typed << tricky.text(c.field).trimmed();
    }
    EXPECT_EQ(cells[0], titles);
    EXPECT_EQ(cells[1], typed);
}
