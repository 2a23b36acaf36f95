/*
 * Turns a certificate type's declared export settings into the generic spreadsheet export
 * definition, builds the shared column list for certificate records, and opens a type's export
 * window modally. exportDefinition merges the type's export block with its archive name and
 * layout, and CertificateExportWindow hands the result to its base when it is constructed.
 * OpenCertificateExport creates the window through the type's own factory, so the concrete window
 * class comes from the declaration.
 */
#include "certificates/CertificateExport.h"

#include "common/Platform.h"
#include "dialogs/Guida.h"

#include <memory>

namespace {

// A fresh definition is built for every window. The archive name and layout come from the type
// itself, and everything else comes from its export block.
ExcelExportDefinition exportDefinition(const CertificateType &type)
{
    const CertificateExport &e = type.exportWindow;
    ExcelExportDefinition d;
    d.objectName = e.objectName;
    d.caption = e.caption;
    d.fileName = e.fileName;
    d.sheetName = e.sheetName;
    d.archiveName = type.archiveName;
    d.layout = type.layout;
    d.columns = e.columns;
    d.helpTitle = e.helpTitle;
    // An explicit help text takes priority. Only when it is empty is the text generated from
    // helpData by ExportHelpText.
    d.helpText = e.helpText.isEmpty() ? ExportHelpText(e.helpData) : e.helpText;
    d.showHelp = ShowHelp;
    return d;
}

} // namespace

std::vector<ExportColumn> CertificateExportColumns(const char *numberTitle, bool numberReadOnly, bool placeAndOwnerSex)
{
    // These are 25 columns in record order. Only the number column varies with the arguments: its
    // two titles and its read-only flag. The date column is always read-only.
    std::vector<ExportColumn> columns = {
        {"colNumTest", numberTitle, 180, numberReadOnly, "Num", numberTitle, 200},
        {"colData", "Data emissione", 150, true, "Data", "Data emissione", 200},
        {"colLuogo", "Luogo", 250, false, "Luogo", "Luogo", 250},
        {"colVeterinario", "Veterinario", 250, false, "Veterinario", "Veterinario", 250},
        {"colProprietario", "Proprietario dell'animale", 250, false, "Proprietario", "Proprietario dell'animale", 250},
        {"colSesso", "Sesso", 80, false, "Sesso", "Sesso", 100},
        {"colDataNasc", "Data di nascita", 180, false, "DataNasc", "Data di nascita", 180},
        {"colCodFisc", "Codice fiscale", 180, false, "CodFisc", "Codice fiscale", 200},
        {"colComuneNasc", "Comune di nascita", 250, false, "ComuneNasc", "Comune di nascita", 250},
        {"colIndirizzoRes", "Indirizzo e numero civico", 250, false, "IndirizzoRes", "Indirizzo e numero civico", 300},
        {"colCap", "CAP", 150, false, "CapRes", "CAP", 200},
        {"colComuneRes", "Comune di residenza", 250, false, "ComuneRes", "Comune di residenza", 250},
        {"colProvRes", "Prov.", 150, false, "ProvRes", "Prov.", 200},
        {"colRecapito", "Tel. preferenziale", 250, false, "Recapito", "Tel. preferenziale", 250},
        {"colNomeAni", "Nome dell'animale", 250, false, "NomeAni", "Nome dell'animale", 250},
        {"colSessoAni", "Sesso", 80, false, "SessoAni", "Sesso", 100},
        {"colDataNascAni", "Data di nascita", 150, false, "DataNascAni", "Data di nascita", 200},
        {"colSpecie", "Specie", 250, false, "Specie", "Specie", 250},
        {"colRazza", "Razza", 250, false, "Razza", "Razza", 250},
        {"colTaglia", "Taglia", 200, false, "Taglia", "Taglia", 250},
        {"colPelo", "Pelo", 200, false, "Pelo", "Pelo", 250},
        {"colMantello", "Colore mantello", 200, false, "Mantello", "Colore mantello", 250},
        {"colMicrochip", "Codice microchip", 200, false, "Microchip", "Codice microchip", 250},
        {"colTatuaggio", "Tatuaggio", 250, false, "Tatuaggio", "Tatuaggio", 250},
        {"colSegni", "Segni particolari", 300, false, "Segni", "Segni particolari", 300},
    };
    // When placeAndOwnerSex is false, colLuogo and colSesso are dropped, leaving 23 columns.
    // colSessoAni stays, because the match is on the exact name.
    if (!placeAndOwnerSex)
        std::erase_if(columns, [](const ExportColumn &c) {
            // Wrapping the names in QByteArray makes == compare their text rather than the
            // addresses of the char pointers.
            return QByteArray(c.name) == "colLuogo" || QByteArray(c.name) == "colSesso";
        });
    return columns;
}

CertificateExportWindow::CertificateExportWindow(const CertificateType &type, QWidget *owner)
    : ExcelExportWindow(exportDefinition(type), owner)
{
}

void OpenCertificateExport(QWidget *card, const CertificateType &type)
{
    // A type with no declared window factory has no export, so the call returns without showing
    // anything.
    if (!type.exportWindow.window)
        return;
    // The unique_ptr deletes the window as soon as ShowModal returns, so each opening builds a new
    // window and definition even though `card` is passed as its owner.
    const std::unique_ptr<CertificateExportWindow> window(type.exportWindow.window(card));
    ShowModal(window.get());
}
