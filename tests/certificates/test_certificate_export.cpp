// The certificate export windows: the grid read from the archive and the file written from it.
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "certificates/ExpAutorizzazioni_Eutanasia.h"
#include "certificates/ExpCertificati_Decesso.h"
#include "certificates/ExpCertificati_Malattia.h"
#include "certificates/ExpCertificati_Sanitari.h"
#include "certificates/ExpConsensi_Interventi.h"
#include "common/Record.h"
#include "common/ui/Widgets.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/ExportCase.h"
#include "tests/support/ExportGrid.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/StartupCertificates.h"
#include "tests/support/Worksheets.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// One column of an export window, both in its grid and in the file it writes; the cases list these
// in the order the grid shows them after "N." and the file writes them.
struct Column {
    // The object name of the grid column, matched against the names in readOnly and passed to
    // columnIndex.
    const char *column;
    // The record field the column reads; a value with blanks, such as "ComuneRes ProvRes", names
    // several fields that share one cell.
    const char *field;
    // The column's width in the grid, which can differ from its width in the file, as 180 against
    // 200 for "Num".
    int width;
    // The header text, used both as the grid's header and as the file's header cell.
    const char *title;
    // The width given to the column's header cell in the file.
    int exportWidth;
};

// An export window of one type: its window, file, sheet and columns after "N.".
struct ExportCase {
    // Called each time it is needed, so the case holds a function and not the type itself; the
    // result gives the archive name and record layout.
    const CertificateType &(*type)();
    // The class name the opened window must report, and the trace label of each loop over the
    // cases.
    const char *windowClass;
    const char *caption;
    // The file name passed to the export; each window writes its own.
    const char *file;
    // The worksheet name placed in the file's prologue.
    const char *sheet;
    std::vector<Column> columns;
    // Grid columns that must not be editable; every other listed column is expected to be
    // editable.
    std::vector<const char *> readOnly;
};

// Holds one case for each certificate type of the startup table, which the first test checks, so a
// new type needs a row here.
const std::vector<ExportCase> &cases()
{
    // A function-local static, built on the first call and kept for the run, so every test walks
    // the same list and references into it stay valid.
    static const std::vector<ExportCase> all = {
        {HealthCertificateType,
         "TfrmExpCertificati_Sanitari",
         " Esporta archivio certificati sanitari in Microsoft Excel",
         "Certificati_Sanitari.xls",
         "Certificati Sanitari",
         {
             {"colNumTest", "Num", 180, "Certificato n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colLuogo", "Luogo", 250, "Luogo", 250},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 250},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colSesso", "Sesso", 80, "Sesso", 100},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes", 250, "Comune di residenza", 250},
             {"colProvRes", "ProvRes", 150, "Prov.", 200},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
         },
         {"colNumTest", "colData"}},
        // The consents leave out the place and the owner's sex, and add the procedure and treatments.
        {SurgeryConsentType,
         "TfrmExpConsensi_Interventi",
         " Esporta archivio consensi a interventi chirurgici in Microsoft Excel",
         "Consensi_Interventi.xls",
         "Consensi a interventi",
         {
             {"colNumTest", "Num", 180, "Consenso n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 250},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes", 250, "Comune di residenza", 250},
             {"colProvRes", "ProvRes", 150, "Prov.", 200},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
             {"colIntervento", "Intervento", 300, "Intervento chirurgico", 300},
             {"colTrattamenti", "Trattamenti", 300, "Ulteriori trattamenti", 300},
         },
         {"colData"}},
        {VaccinationCertificateType,
         "TfrmExpCertificati_Vaccinazione",
         " Esporta archivio certificati di vaccinazione in Microsoft Excel",
         "Certificati_Vaccinazione.xls",
         "Certificati Vaccinazione",
         {
             {"colNumTest", "Num", 180, "Certificato n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes ProvRes", 250, "Comune di residenza", 250},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
             {"colDataSom", "DataSom", 180, "Data somministrazione", 200},
             {"colDenominazione", "Denominazione", 250, "Denominazione vaccino", 250},
             {"colSerie", "Serie", 250, "Serie e numero", 250},
             {"colScadeMed", "ScadeMed", 180, "Scadenza medicinale", 200},
         },
         {"colNumTest", "colData"}},
        {MovementCertificateType,
         "TfrmExpCertificati_Movimento",
         " Esporta archivio certificati di movimento in Microsoft Excel",
         "Certificati_Movimento.xls",
         "Certificati Movimento",
         {
             {"colNumTest", "Num", 180, "Certificato n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colLuogo", "Luogo", 250, "Luogo", 250},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 300},
             {"colNomeAni", "NomeAni", 300, "Identificazione dell'animale", 350},
             {"colSessoAni", "SessoAni", 180, "Sesso dell'animale", 250},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colCites", "Cites", 250, "Certificato Cites n.", 250},
             {"colProprietario", "Proprietario", 300, "Proprietario dell'animale", 350},
             {"colOrigine", "Origine", 300, "Indirizzo origine", 350},
             {"colDestinazione", "Destinazione", 300, "Indirizzo destinazione", 350},
         },
         {"colNumTest", "colData"}},
        // The clinical certificates: the health columns less a few, with their own at the end.
        {EuthanasiaAuthorizationType,
         "TfrmExpAutorizzazioni_Eutanasia",
         " Esporta archivio autorizzazioni all'eutanasia in Microsoft Excel",
         "Autorizzazioni_Eutanasia.xls",
         "Autorizzazioni Eutanasia",
         {
             {"colNumTest", "Num", 180, "Autorizzazione n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 250},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colSesso", "Sesso", 80, "Sesso", 100},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes", 250, "Comune di residenza", 250},
             {"colProvRes", "ProvRes", 150, "Prov.", 200},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
             {"colSmaltimento", "Smaltimento", 300, "Smaltimento salma animale", 300},
         },
         {"colNumTest", "colData"}},
        {DeathCertificateType,
         "TfrmExpCertificati_Decesso",
         " Esporta archivio certificati di decesso in Microsoft Excel",
         "Certificati_Decesso.xls",
         "Certificati Decesso",
         {
             {"colNumTest", "Num", 180, "Certificato n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 250},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes", 250, "Comune di residenza", 250},
             {"colProvRes", "ProvRes", 150, "Prov.", 200},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
             {"colDataDecesso", "DataDecesso", 150, "Data decesso", 180},
             {"colCausaDecesso", "CausaDecesso", 300, "Causa decesso", 300},
         },
         {"colNumTest", "colData"}},
        {SicknessCertificateType,
         "TfrmExpCertificati_Malattia",
         " Esporta archivio certificati di malattia in Microsoft Excel",
         "Certificati_Malattia.xls",
         "Certificati Malattia",
         {
             {"colNumTest", "Num", 180, "Certificato n.", 200},
             {"colData", "Data", 150, "Data emissione", 200},
             {"colLuogo", "Luogo", 250, "Luogo", 250},
             {"colVeterinario", "Veterinario", 250, "Veterinario", 250},
             {"colProprietario", "Proprietario", 250, "Proprietario dell'animale", 250},
             {"colDataNasc", "DataNasc", 180, "Data di nascita", 180},
             {"colCodFisc", "CodFisc", 180, "Codice fiscale", 200},
             {"colComuneNasc", "ComuneNasc", 250, "Comune di nascita", 250},
             {"colIndirizzoRes", "IndirizzoRes", 250, "Indirizzo e numero civico", 300},
             {"colCap", "CapRes", 150, "CAP", 200},
             {"colComuneRes", "ComuneRes", 250, "Comune di residenza", 250},
             {"colProvRes", "ProvRes", 150, "Prov.", 200},
             {"colRecapito", "Recapito", 250, "Tel. preferenziale", 250},
             {"colNomeAni", "NomeAni", 250, "Nome dell'animale", 250},
             {"colSessoAni", "SessoAni", 80, "Sesso", 100},
             {"colDataNascAni", "DataNascAni", 150, "Data di nascita", 200},
             {"colSpecie", "Specie", 250, "Specie", 250},
             {"colRazza", "Razza", 250, "Razza", 250},
             {"colTaglia", "Taglia", 200, "Taglia", 250},
             {"colPelo", "Pelo", 200, "Pelo", 250},
             {"colMantello", "Mantello", 200, "Colore mantello", 250},
             {"colMicrochip", "Microchip", 200, "Codice microchip", 250},
             {"colTatuaggio", "Tatuaggio", 250, "Tatuaggio", 250},
             {"colSegni", "Segni", 300, "Segni particolari", 300},
             {"colDiagnosi", "Diagnosi", 300, "Diagnosi", 300},
         },
         {"colNumTest", "colData"}},
    };
    // Returning a reference lets callers hold a case, as the vaccination test does with the one
    // find_if picks, without copying its columns.
    return all;
}

// Builds the file's header row from the listed columns only, so no header cell comes from the
// grid's "N." column.
QByteArray headerRow(const ExportCase &c)
{
    // The row opens and closes here, with one cell per column in between.
    QByteArray row = "<tr>";
    for (const Column &col : c.columns)
        row += ExcelHeaderCell(col.title, col.exportWidth);
    // For a case of 25 columns this yields "<tr>", 25 header cells and "</tr>".
    return row + "</tr>";
}

// Each test opens a window of one case into window, with the platform fake sp recording what the
// window asks of it.
class CertificateExportTest : public ExportCaseTest<CertificateExportWindow> {
protected:
    // Opens the window for the case's type; the second argument is passed as nullptr for every
    // case here.
    void open(const ExportCase &c) { ExportCaseTest::open(c.type(), nullptr); }
    // Runs the export to the case's own file name and returns the bytes that reach it.
    QByteArray exportNow(const ExportCase &c) { return ExportCaseTest::exportNow(c.file); }
};

} // namespace

// Fails when a type of the startup table has no row in cases(), so a type cannot be added without
// its columns being checked.
TEST_F(CertificateExportTest, EveryTypeOfTheStartupTableHasItsCase)
{
    // The lambda maps each case to its type so the helper can match cases against the startup
    // table by type.
    ExpectARowForEveryStartupType(
        cases(), [](const ExportCase &c) -> const CertificateType & { return c.type(); }, "cases()");
}

// For each type, checks the caption, the fixed "N." first header and then each listed column's
// name, field, title, widths and editability in order.
TEST_F(CertificateExportTest, GridColumnsTitlesAndWidthsInTheirOrder)
{
    for (const ExportCase &c : cases()) {
        SCOPED_TRACE(c.windowClass);
        open(c);
        EXPECT_EQ(window->windowTitle(), c.caption);
        const QAbstractItemModel *model = window->grdRecords->model();
        // Column 0 is the row counter, not a listed column; the listed columns start at grid
        // column 1.
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "N.");
        // The grid's header of each column is its title in the file.
        std::vector<ExportedColumn> grid;
        for (const Column &col : c.columns) {
            // count_if gives 0 or 1 here, since the names in readOnly differ, and converting it to
            // bool marks the column read-only when its name is listed.
            const bool readOnly = std::count_if(c.readOnly.begin(), c.readOnly.end(),
                                                [&](const char *name) { return QByteArray(name) == col.column; });
            // The title fills both the grid header and the file title, since the grid shows the
            // same header the file writes.
            grid.push_back({col.column, col.field, col.title, col.width, readOnly, col.title, col.exportWidth});
        }
        ExpectGridColumns(*window, grid.data(), int(grid.size()));
        // The counter column itself is never editable, whatever readOnly lists.
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    }
}

// For each type, writes two records to its archive, opens the window and compares the whole
// exported file with one built cell by cell from the records.
TEST_F(CertificateExportTest, FileOfTwoCertificatesHoldsTheirFieldsTrimmedInColumnOrder)
{
    for (const ExportCase &c : cases()) {
        SCOPED_TRACE(c.windowClass);
        const CertificateType &type = c.type();
        // Every field of the first holds its own name, so a column reading the wrong field, or the
        // practice header reaching the file, shows.
        Record first(*type.layout);
        // Each field holds its own name cut to the field's capacity, so a column reading the wrong
        // field shows another name; with a capacity of 4, "Proprietario" would be stored as
        // "Prop".
        for (int i = 0; i < type.layout->fieldCount(); ++i)
            first.setText(i, type.layout->name(i).left(type.layout->capacity(i)));
        // Leading and trailing blanks test trimming, and the ampersand and angle brackets test
        // escaping in the file.
        first.setText("Proprietario", QString::fromUtf8("  Rossi & Figli <srl>  "));
        // The movement layout has no "Segni" field, so its free-text field "Destinazione" carries
        // the quote and accented letter instead.
        const QString marks = type.layout->indexOf("Segni") >= 0 ? "Segni" : "Destinazione";
        first.setText(marks, QString::fromUtf8("macchia \"a stella\" sul petto, è bianca"));
        Record second(*type.layout);
        // The second record fills only two fields; every other cell of its row is empty in the
        // file.
        second.setText("Num", "2");
        // The blanks around "Fido" must be trimmed in the file, giving "Fido".
        second.setText("NomeAni", " Fido ");
        writeBytes(sp.file(type.archiveName), ArchiveBytes({first, second}));
        open(c);
        ASSERT_EQ(window->rowCount(), 2);
        // The counter shows 1 for the first row even though its Num field holds the text "Num", so
        // "N." numbers rows by position.
        EXPECT_EQ(window->cell(0, 0), "1");
        EXPECT_EQ(window->cell(1, 0), "2");

        QByteArrayList firstCells, secondCells;
        // A joined column holds its fields' trimmed texts with one blank between, trimmed in the file.
        const auto joined = [](const Record &r, const char *fields) {
            QStringList texts;
            for (const QString &f : QString::fromLatin1(fields).split(QLatin1Char(' ')))
                texts << r.text(f);
            return texts.join(QLatin1Char(' ')).trimmed();
        };
        for (const Column &col : c.columns) {
            // The first record's other fields are plain ASCII, so their UTF-8 and Latin-1 bytes
            // are the same.
            QByteArray stored = joined(first, col.field).toUtf8();
            if (QByteArray(col.field) == "Proprietario")
                stored = "Rossi &amp; Figli &lt;srl&gt;";
            if (QString::fromLatin1(col.field) == marks)
                stored = "macchia &quot;a stella&quot; sul petto, \xe8 bianca";
            firstCells << stored;
            // The second record's cells are encoded as Latin-1, matching how the file encodes
            // text.
            secondCells << joined(second, col.field).toLatin1();
        }
        // The file is the prologue naming the sheet, the header row, one body row per record in
        // archive order, then the epilogue.
        const QByteArray expected = ExcelPrologue(c.sheet) + headerRow(c) + ExcelBodyRow(firstCells) +
                                    ExcelBodyRow(secondCells) + ExcelEpilogue;
        ExpectSameWorksheet(exportNow(c), expected);
        // Since the first record fills every field with its own name, these header names would
        // appear as cells only if a column read them; the check holds for the file too, as it must
        // equal expected.
        for (const char *header : {"Studio", "IntRigo02", "IntRigo03", "IntRigo04"})
            EXPECT_FALSE(expected.contains(QByteArray(">") + header + "<")) << header;
        // The export is expected to make exactly two "question" calls and no "document" call on
        // the fake platform.
        ASSERT_EQ(sp.callsOf("question").size(), 2u);
        EXPECT_TRUE(sp.callsOf("document").empty());
        // Resets the recorded calls so the next case counts only its own.
        sp.clear();
    }
}

// The vaccination window shows town and province in one column; each row here pairs the grid's
// text with the file's text for one combination.
TEST_F(CertificateExportTest, VaccinationTownAndProvinceShareACellTrimmedInTheFile)
{
    // The dereference relies on cases() holding the vaccination window, which the startup-table
    // test enforces.
    const ExportCase &c = *std::ranges::find_if(
        cases(), [](const ExportCase &e) { return QByteArray(e.windowClass) == "TfrmExpCertificati_Vaccinazione"; });
    const struct {
        const char *town;
        const char *province;
        const char *grid;
        const char *file;
    } rows[] = {{" Roma ", "RM", "Roma RM", "Roma RM"}, {"Roma", "", "Roma ", "Roma"}, {"", "", " ", ""}};
    std::vector<Record> records;
    for (const auto &r : rows) {
        Record record(VaccinationCertificateLayout());
        record.setText("ComuneRes", r.town);
        record.setText("ProvRes", r.province);
        records.push_back(record);
    }
    writeBytes(sp.file(VaccinationCertificateArchiveName), ArchiveBytes(records));
    open(c);
    const int column = window->columnIndex("colComuneRes");
    QByteArray expected = ExcelPrologue(c.sheet) + headerRow(c);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->cell(i, column), rows[i].grid) << "the grid's row " << i + 1;
        // RowCells leaves every other column empty and sets the shared column to the file's
        // trimmed text.
        expected += ExcelBodyRow(RowCells(c.columns, {{"colComuneRes", rows[i].file}}));
    }
    ExpectSameWorksheet(exportNow(c), expected + ExcelEpilogue);
}

// For each type, removing the archive before opening makes the window create an empty one, show
// ten blank rows and export ten empty rows.
TEST_F(CertificateExportTest, AMissingArchiveIsCreatedAndGivesTenEmptyRows)
{
    for (const ExportCase &c : cases()) {
        SCOPED_TRACE(c.windowClass);
        // The archive is named by the case's type, so each case removes only its own.
        QFile::remove(sp.file(c.type().archiveName));
        open(c);
        EXPECT_TRUE(QFile::exists(sp.file(c.type().archiveName)));
        EXPECT_EQ(window->rowCount(), 10);
        // The empty rows carry one cell per listed column, and the header row is written even when
        // no record holds data.
        ExpectSameWorksheet(exportNow(c), ExcelPrologue(c.sheet) + headerRow(c) +
                                              EmptyExportRows(int(c.columns.size())) + ExcelEpilogue);
    }
}

// For each type, opening the export from a card must show exactly one modal window of the case's
// class, parented to the card, and destroy it before returning.
TEST_F(CertificateExportTest, TheCardOpensItsOwnWindowAndDestroysIt)
{
    for (const ExportCase &c : cases()) {
        SCOPED_TRACE(c.windowClass);
        QWidget card;
        // QPointer becomes null when the widget is destroyed, so after the call it shows whether
        // the window still exists.
        QPointer<QWidget> shown;
        // The hook runs while the window is shown modally, the only time it exists, so the class
        // and parent are checked inside it.
        sp.onModal = [&](QWidget *w) {
            shown = w;
            EXPECT_STREQ(w->metaObject()->className(), c.windowClass);
            EXPECT_EQ(w->parentWidget(), &card);
        };
        OpenCertificateExport(&card, c.type());
        // Cleared before card and shown leave scope, so a later modal call cannot run a hook that
        // refers to them.
        sp.onModal = nullptr;
        EXPECT_EQ(sp.callsOf("modal").size(), 1u);
        // A null pointer here means the window was destroyed before OpenCertificateExport
        // returned.
        EXPECT_TRUE(shown.isNull()) << "the card destroys the window";

        // Clears the recorded calls so the next case's count of "modal" starts at zero.
        sp.clear();
    }
}
