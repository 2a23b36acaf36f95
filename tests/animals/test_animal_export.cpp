/*
 * Tests the window that exports the animal archive to an Excel file. Each test writes an archive
 * file into the scripted platform's folder, or leaves it absent, opens the window through
 * `ExportCaseTest`, and checks the grid and the worksheet bytes the export writes. The `Columns`
 * table drives both sides: the grid's column check and the expected header and body cells. The
 * scripted platform also records the messages shown and the calls made, so a test can check which
 * questions were asked and whether a document was opened.
 */
#include "animals/AnimalRecord.h"
#include "animals/ExpCani.h"
#include "common/Record.h"
#include "common/ui/Widgets.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/ExportCase.h"
#include "tests/support/ExportGrid.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/Worksheets.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

// The grid's columns after "N." with the header cells they become in the file.
const ExportedColumn Columns[] = {
    {"colNome", "Nome", "Nome", 250, true, "Nome", 250},
    {"colSesso", "Sesso", "Sesso", 80, true, "Sesso", 100},
    {"colDataNasc", "DataNasc", "Data nascita", 150, true, "Data nascita", 200},
    {"colGruppo", "Gruppo", "Specie", 250, true, "Specie", 250},
    {"colRazza", "Razza", "Razza", 250, true, "Razza", 250},
    {"colMantello", "Mantello", "Colore mantello", 250, false, "Colore mantello", 250},
    {"colSegni", "Segni", "Segni particolari", 250, true, "Segni particolari", 250},
    {"colSterilizzato", "Sterilizzato", "Sterilizzato", 150, true, "Sterilizzato", 250},
    {"colLibretto", "Libretto", "Libretto sanitario", 250, true, "Libretto sanitario", 250},
    {"colMedico", "Medico", "Medico veterinario", 250, true, "Medico veterinario", 250},
    {"colROI", "ROI", "Numero ROI", 200, true, "Numero ROI", 250},
    {"colMicrochip", "Microchip", "Codice microchip", 200, true, "Codice microchip", 250},
    {"colDataApp", "DataApp", "Data applicazione", 150, true, "Data applicazione", 200},
    {"colLocalizzazione", "Localizzazione", "Localizzazione", 250, false, "Localizzazione", 250},
    {"colTatuaggio", "Tatuaggio", "Tatuaggio", 250, true, "Tatuaggio", 250},
    {"colPedigree", "Pedigree", "Pedigree", 250, false, "Pedigree", 250},
    {"colProprietario", "Proprietario", "Proprietario attuale", 250, false, "Proprietario attuale", 250},
    {"colRecapito", "Recapito", "Telefono preferenziale", 200, false, "Telefono preferenziale", 250},
    {"colCodFisc", "CodFisc", "Codice fiscale", 200, false, "Codice fiscale", 250},
    {"colComuneRes", "ComuneRes", "Comune di residenza", 250, true, "Comune di residenza", 250},
    {"colInizioProp", "InizioProp", "Data inizio propriet\xc3\xa0", 180, false, "Data inizio propriet\xc3\xa0", 200},
    {"colAllevatore", "Allevatore", "Allevatore", 250, true, "Allevatore", 250},
    {"colVaccinazioni", "Vaccinazioni", "Vaccinazioni", 300, true, "Vaccinazioni", 350},
    {"colAlimentazione", "Alimentazione", "Alimentazione", 300, false, "Alimentazione", 350},
    {"colNote", "Note", "Note", 350, false, "Note", 350},
};

// The expected header row, built from `Columns` so that it keeps their order and their header
// texts.
QByteArray headerRow() { return ExcelHeaderRow(Columns); }

// Binds the shared export-case fixture to `TfrmExpCani`. `exportNow` always writes
// "Anagrafica_Animali.xls", the name the unreadable-archive test checks is absent.
class AnimalExport : public ExportCaseTest<TfrmExpCani> {
protected:
    QByteArray exportNow() { return ExportCaseTest::exportNow("Anagrafica_Animali.xls"); }
};

TEST_F(AnimalExport, GridColumnsInTheirOrder)
{
    open();
    // The title is compared whole, including its leading blank.
    EXPECT_EQ(window->windowTitle(), " Esporta archivio anagrafico animali in Microsoft Excel");
    ExpectGridColumns(*window, Columns, int(std::size(Columns)));
}

TEST_F(AnimalExport, FileOfTwoAnimals)
{
    // The first animal has every field filled with its own name, so that a column reading the
    // wrong field or a hidden field reaching the file shows; the second has only a few.
    Record first(AnimalRecordLayout());
    // Every field first gets its own name as its text; the lines below then replace a few fields
    // with realistic values.
    for (const QString &name : AnimalRecordLayout().names())
        first.setText(name, name);
    first.setText("Sesso", "M");
    first.setText("DataNasc", "01/02/2020");
    first.setText("CodFisc", "RSSMRA80A01H501U");
    first.setText("InizioProp", "03/04/2021");
    // The blanks around this value and its `&`, `<` and `>` are all checked: the expected cell is
    // trimmed and escaped, "Nero &amp; focato &lt;chiaro&gt;".
    first.setText("Mantello", QString::fromUtf8("  Nero & focato <chiaro>  "));
    // The note is 249 'n' followed by one 'Z', 250 characters in all. The expected cell holds the
    // whole note, so losing the last character would show as a missing 'Z'.
    const QString note = QString(249, QLatin1Char('n')) + QLatin1Char('Z');
    first.setText("Note", note);
    Record second(AnimalRecordLayout());
    // The expected cell escapes the quotes as `&quot;` and writes the accented letter as a single
    // byte.
    second.setText("Nome", QString::fromUtf8("Birba \"la più veloce\""));
    second.setText("Proprietario", "Verdi Anna");
    writeBytes(sp.file(AnimalArchiveName), ArchiveBytes({first, second}));
    open();
    ASSERT_EQ(window->rowCount(), 2);
    // The row-number column counts from 1, so the second row shows "2".
    EXPECT_EQ(window->cell(1, 0), "2");

    // The first animal's cells hold their fields' names but where the fixture set another text.
    const QByteArrayList firstCells = RowCells(Columns,
                                               {{"colSesso", "M"},
                                                {"colDataNasc", "01/02/2020"},
                                                {"colMantello", "Nero &amp; focato &lt;chiaro&gt;"},
                                                {"colCodFisc", "RSSMRA80A01H501U"},
                                                {"colInizioProp", "03/04/2021"},
                                                {"colNote", note.toLatin1()}},
                                               [](const ExportedColumn &c) { return c.field; });
    // Only two fields of the second animal are set, so only those two cells are given here.
    const QByteArrayList secondCells =
        RowCells(Columns, {{"colNome", "Birba &quot;la pi\xf9 veloce&quot;"}, {"colProprietario", "Verdi Anna"}});

    // The rows follow the archive's order, first record first, between the prologue titled
    // "Riepilogo Animali" and the epilogue.
    const QByteArray expected = ExcelPrologue("Riepilogo Animali") + headerRow() + ExcelBodyRow(firstCells) +
                                ExcelBodyRow(secondCells) + ExcelEpilogue;
    ExpectSameWorksheet(exportNow(), expected);
    // The export asks two questions and opens no document.
    ASSERT_EQ(sp.callsOf("question").size(), 2u);
    EXPECT_TRUE(sp.callsOf("document").empty());
}

TEST_F(AnimalExport, EmptyArchiveGivesTenEmptyRows)
{
    // With no archive file in the folder, the grid shows ten empty rows, and the export writes the
    // same number of empty rows.
    open();
    ASSERT_EQ(window->rowCount(), 10);
    EXPECT_EQ(window->cell(0, 0), "");
    ExpectSameWorksheet(exportNow(), ExcelPrologue("Riepilogo Animali") + headerRow() +
                                         EmptyExportRows(int(std::size(Columns))) + ExcelEpilogue);
}

TEST_F(AnimalExport, UnreadableArchiveWritesNothing)
{
    // A folder stands where the archive should be.
    ASSERT_TRUE(QDir().mkdir(sp.file(AnimalArchiveName)));
    open();
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    // Clearing the recorded messages lets the next check see only what the export itself shows.
    sp.clear();
    exportNow();
    // The export stops at the archive error: no file is written and no question is asked.
    EXPECT_FALSE(QFile::exists(sp.file("Anagrafica_Animali.xls")));
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_TRUE(sp.callsOf("question").empty());
}

} // namespace
