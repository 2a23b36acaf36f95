// The health certificate, declared whole: its card, search, export and printout.
#include "certificates/Certificato_Sanitario.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpCertificati_Sanitari.h"
#include "certificates/TrovaCertificati_Sanitari.h"

namespace {

// The health certificate's printout: bilingual, one A4 page inside the shared page frame.

using Kind = PageObject::Kind;

// Short aliases for the style flags; they combine with |, as in Bold | Centre or Plain | Right
// below.
constexpr int Plain = PageStyle::Plain;
constexpr int Bold = PageStyle::Bold;
constexpr int Italic = PageStyle::Italic;

// A caption of the framed box, 66 mm wide at the left.
PageObject caption(const char *name, double top, const char *words)
{
    // Captions start at 19 mm, 3 mm inside the box Shape2 at 16 mm, and end at 85 mm, leaving a 5
    // mm gap before the values at 90 mm; the text is size 9 in a box 4.6 mm tall.
    return PrintText(name, QRectF(19.0, top, 66.0, 4.6), 9, Plain, words);
}

// A value of the framed box: the edit's text alone, 101 mm wide at the right.
PageObject value(const char *name, double top, const char *words)
{
    // Values run from 90 to 191 mm, 3 mm short of the box's right edge at 194 mm; each value
    // shares its caption's top, so one top places a whole row.
    return PrintText(name, QRectF(90.0, top, 101.0, 4.6), 9, Plain, words);
}

// Called once, from the static type below; the frame objects come first and this page's own
// objects are appended after them.
std::vector<PageObject> printout()
{
    // Centre and Right are local because only this list uses them; caption and value above take
    // Plain alone.
    constexpr int Centre = PageStyle::Centre;
    constexpr int Right = PageStyle::Right;
    std::vector<PageObject> objects = CertificatePageFrame();
    const std::vector<PageObject> own = {
        PrintText("txtNum", QRectF(12.0, 33.0, 108.0, 4.2), 9, Plain, "Certificato n. / Certificate No. {txtNum}"),
        PrintText("txtData", QRectF(122.8, 33.0, 75.0, 4.2), 9, Plain | Right, "Data / Date: {txtData}"),
        PrintBand("Shape1", QRectF(11.2, 39.8, 187.8, 8.0), PrintPalette::Beige),
        PrintText("Memo1", QRectF(11.7, 41.0, 186.8, 5.6), 14, Bold | Centre,
                  "CERTIFICATO SANITARIO PER ANIMALE DA COMPAGNIA"),
        PrintBand("Shape6", QRectF(11.0, 49.0, 187.8, 8.0), PrintPalette::Lavender),
        PrintText("Memo2", QRectF(11.7, 50.2, 186.8, 5.6), 14, Bold | Centre, "HEALTH CERTIFICATE FOR PET ANIMAL"),
        PrintText("txtLuogo", QRectF(122.8, 60.0, 75.0, 4.2), 9, Plain | Right, "Luogo / Place: {txtLuogo}"),
        PrintText("Memo4", QRectF(16.0, 70.0, 184.0, 5.4), 12, Plain,
                  "Il sottoscritto Veterinario con la presente certifica che l'animale:"),
        PrintText("Memo5", QRectF(16.0, 76.0, 184.0, 5.4), 12, Italic,
                  "I, the undersigned Veterinarian, hereby certify that the animal:"),
        PageBox("Shape2", QRectF(16.0, 85.0, 178.0, 148.0)),
        caption("Memo6", 88.0, "Nome dell'animale / Animal's name:"),
        value("txtNomeAni", 88.0, "{txtNomeAni}"),
        caption("Memo7", 95.0, "Specie / Species:"),
        value("txtSpecie", 95.0, "{txtSpecie}"),
        caption("Memo10", 102.0, "Razza / Breed:"),
        value("txtRazza", 102.0, "{txtRazza}"),
        caption("Memo12", 109.0, "Sesso / Sex:"),
        value("txtSessoAni", 109.0, "{txtSessoAni}"),
        caption("Memo14", 116.0, "Data di nascita / Date of birth:"),
        value("txtDataNascAni", 116.0, "{txtDataNascAni}"),
        caption("Memo16", 123.0, "Taglia / Size:"),
        value("txtTaglia", 123.0, "{txtTaglia}"),
        caption("Memo18", 130.0, "Pelo / Hair:"),
        value("txtPelo", 130.0, "{txtPelo}"),
        caption("Memo20", 137.0, "Colore mantello / Coat colour:"),
        value("txtMantello", 137.0, "{txtMantello}"),
        caption("Memo22", 144.0, "Codice microchip / Microchip ID:"),
        value("txtMicrochip", 144.0, "{txtMicrochip}"),
        caption("Memo24", 151.0, "Tatuaggio / Tattoo:"),
        value("txtTatuaggio", 151.0, "{txtTatuaggio}"),
        caption("txtSegn", 158.0, "Segni particolari / Distinguishing marks:"),
        value("txtSegni", 158.0, "{txtSegni}"),
        PageLine("Line5", QRectF(QPointF(18.0, 165.8), QPointF(192.0, 165.8))),
        caption("Memo28", 169.0, "Nome del proprietario / Owner's name:"),
        value("txtProprietario", 169.0, "{txtProprietario}"),
        caption("Memo30", 176.0, "Sesso / Sex:"),
        value("txtSesso", 176.0, "{txtSesso}"),
        caption("Memo32", 183.0, "Data di nascita / Date of birth:"),
        value("txtDataNasc", 183.0, "{txtDataNasc}"),
        caption("Memo34", 190.0, "Luogo di nascita / Place of birth:"),
        value("txtComuneNasc", 190.0, "{txtComuneNasc}"),
        caption("Memo36", 197.0, "Codice fiscale / Italian fiscal code:"),
        value("txtCodFisc", 197.0, "{txtCodFisc}"),
        caption("Memo38", 204.0, "Indirizzo di residenza / Home address:"),
        value("txtIndirizzoRes", 204.0, "{txtindirizzoRes}"),
        caption("Memo40", 211.0, "CAP / Zip Code:"),
        value("txtCapRes", 211.0, "{txtCapRes}"),
        caption("Memo42", 218.0, "Città / Town:"),
        value("txtComuneRes", 218.0, "{txtComuneRes}  {txtProvRes}"),
        caption("Memo44", 225.0, "Telefono / Phone:"),
        value("txtRecapito", 225.0, "{txtRecapito}"),
        PrintText("Memo46", QRectF(16.0, 235.0, 184.0, 5.4), 12, Plain,
                  "non presenta segni clinici di malattie infettive e diffusive proprie della specie"),
        PrintText("Memo13", QRectF(16.0, 240.4, 184.0, 5.4), 12, Plain, "e/o trasmissibili agli uomini."),
        PrintText("Memo47", QRectF(16.0, 247.0, 184.0, 5.4), 12, Italic,
                  "does not show any clinical sign of infectious and diffusive disease proper of the species"),
        PrintText("Memo15", QRectF(16.0, 252.4, 184.0, 5.4), 12, Italic, "and/or transmissible to humans."),
        PrintText("Memo8", QRectF(121.0, 260.0, 73.0, 4.0), 8, Plain | Centre, "FIRMA DEL VETERINARIO"),
        PrintText("Memo11", QRectF(16.0, 263.0, 102.0, 4.0), 8, Plain,
                  "Si rilascia il presente certificato per gli usi consentiti dalla Legge."),
        PrintText("Memo3", QRectF(121.0, 264.2, 73.0, 4.0), 8, Italic | Centre, "VETERINARIAN'S SIGNATURE"),
        PrintText("Memo9", QRectF(16.0, 267.2, 102.0, 4.0), 8, Italic,
                  "This certification is being issued for whatever legal purpose it may serve."),
        PageLine("Line11", QRectF(QPointF(121.0, 279.0), QPointF(194.0, 279.0))),
        PrintText("txtVeterinario", QRectF(121.0, 280.0, 73.0, 5.0), 8, Plain | Centre, "Dr. {txtVeterinario}"),
    };
    // Appending keeps the frame objects ahead of this page's own ones in the returned vector.
    objects.insert(objects.end(), own.begin(), own.end());
    return objects;
}

} // namespace

// The function-local static is built once, on the first call, which is also the only time
// printout() and CertificateExportColumns() run here; every caller shares the reference.
const CertificateType &HealthCertificateType()
{
    // The bands are the shared practice bands under "Certificato n.", with a declaration band 84
    // high and no edits of its own. The title joins the Italian and English headings with a dash,
    // and both declaration languages are filled in. Unlike the death and euthanasia types, no
    // signature, clearValues or own controls are given.
    static const CertificateType type{
        .contextTag = QStringLiteral("certificato_sanitario"),
        .menuTag = QStringLiteral("certificato_sanitario"),
        .objectName = QStringLiteral("frmCertificato_Sanitario"),
        .caption = QStringLiteral(" Tavoren - Certificato sanitario per animale da compagnia"),
        .archiveName = HealthCertificateArchiveName,
        .layout = &HealthCertificateLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Certificati Sanitari"),
        .numberingCaption = QStringLiteral(" Numerazione certificati sanitari"),
        .bands = PracticeBands("Certificato n.", {CertificateBandKind::Declaration, 84}),
        .title = QStringLiteral("CERTIFICATO SANITARIO PER ANIMALE DA COMPAGNIA - HEALTH CERTIFICATE FOR PET ANIMAL"),
        .declaration = QStringLiteral("Il Veterinario certifica che l'animale non presenta segni clinici di malattie "
                                      "infettive proprie della specie e/o trasmissibili agli uomini."),
        .declarationEnglish = QStringLiteral("The Veterinarian certifies that the animal does not show any clinical "
                                             "sign of infectious and diffusive disease proper of the species and/or "
                                             "transmissible to humans."),
        .required = PracticeRequired(QStringLiteral("certificato")),
        .dateMessage = InvalidDateMessage(QStringLiteral("certificato")),
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaCertificati_Sanitari"),
                .caption = QStringLiteral(" Trova certificati sanitari in archivio"),
                .criteria = CertificateSearchCriteria("Certificato n."),
                .listLine = CertificateListLine,
                .printTitle = QStringLiteral("Riepilogo certificati sanitari"),
                .window = SearchWindowOf<TfrmTrovaCertificati_Sanitari>,
            },
        // The certificates from the number to the distinguishing marks, the practice header left out;
        // only the number and the issue date are read-only in the grid.
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpCertificati_Sanitari"),
                .caption = QStringLiteral(" Esporta archivio certificati sanitari in Microsoft Excel"),
                .fileName = QStringLiteral("Certificati_Sanitari.xls"),
                .sheetName = QStringLiteral("Certificati Sanitari"),
                .columns = CertificateExportColumns("Certificato n.", true, true),
                .helpTitle = QStringLiteral("Esportazione archivio certificati sanitari in Microsoft Excel."),
                .helpData = QStringLiteral("i dati dei certificati sanitari registrati in archivio"),
                .window = ExportWindowOf<TfrmExpCertificati_Sanitari>,
            },
        .printName = QStringLiteral("Certificato Sanitario"),
        .printout = printout(),
    };
    // Returns the same static object on every call, so its address stays valid for the program's
    // life.
    return type;
}
