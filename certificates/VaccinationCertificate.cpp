// The rabies vaccination certificate, declared whole: its card, search, export and printout.
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePrintObjects.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpCertificati_Vaccinazione.h"
#include "certificates/TrovaCertificati_Vaccinazione.h"
#include "common/ui/Look.h"

namespace {

// The vaccine's four edits, on the light-blue ground, above the declaration and the signature.
CertificateBand vaccineBand()
{
    // The four fields sit side by side on row 0, 8 units apart: 16 to 184, then 192 to 474, 482 to
    // 742 and 750 to 918. Only the two dates go through Centred; every field rests on
    // Look::AliceBlue.
    return {
        CertificateBandKind::Declaration,
        112,
        {Centred({.field = "DataSom",
                  .caption = "Data somministrazione:",
                  .x = 16,
                  .row = 0,
                  .width = 168,
                  .rest = Look::AliceBlue}),
         {.field = "Denominazione",
          .caption = "Denominazione vaccino:",
          .x = 192,
          .row = 0,
          .width = 282,
          .rest = Look::AliceBlue},
         {.field = "Serie", .caption = "Serie e numero:", .x = 482, .row = 0, .width = 260, .rest = Look::AliceBlue},
         Centred({.field = "ScadeMed",
                  .caption = "Scadenza medicinale:",
                  .x = 750,
                  .row = 0,
                  .width = 168,
                  .rest = Look::AliceBlue})}};
}

// No place, veterinarian, owner's sex or province of their own: the town and the province share
// one column, and the vaccine's four fields come last. Only the number and the date are read-only.
std::vector<ExportColumn> exportColumns()
{
    // Starts from the columns shared by the certificate exports, labelled with the number's
    // caption, then trims and extends them below.
    std::vector<ExportColumn> columns = CertificateExportColumns("Certificato n.", true, false);
    // Wrapping each name in QByteArray makes == compare the text, not the pointer, so the
    // veterinarian and the separate province column are dropped wherever they stand in the list.
    std::erase_if(columns, [](const ExportColumn &c) {
        return QByteArray(c.name) == "colVeterinario" || QByteArray(c.name) == "colProvRes";
    });
    // With the province column gone, the town column carries both fields, listed with a space
    // between them.
    for (ExportColumn &c : columns)
        if (QByteArray(c.name) == "colComuneRes")
            c.fields = "ComuneRes ProvRes";
    // The field names match those in vaccineBand, so the export reads the same four record fields
    // the card edits.
    const std::vector<ExportColumn> vaccine{
        {"colDataSom", "Data somministrazione", 180, false, "DataSom", "Data somministrazione", 200},
        {"colDenominazione", "Denominazione vaccino", 250, false, "Denominazione", "Denominazione vaccino", 250},
        {"colSerie", "Serie e numero", 250, false, "Serie", "Serie e numero", 250},
        {"colScadeMed", "Scadenza medicinale", 180, false, "ScadeMed", "Scadenza medicinale", 200},
    };
    // Appended after every column kept from the shared list, in the order given above.
    columns.insert(columns.end(), vaccine.begin(), vaccine.end());
    return columns;
}

// The vaccination certificate's printout: Italian only, one A4 page inside the shared page frame.

constexpr int Centre = PageStyle::Centre;

// A caption of the framed box, 60 mm wide at the left.
PageObject caption(const char *name, double top, const char *words)
{
    // Starting at 19 mm and 60 mm wide, a caption ends at 79 mm, 6 mm before its value begins at
    // 85; its 4.6 mm height fits inside the 7 mm step between rows.
    return PrintText(name, QRectF(19.0, top, 60.0, 4.6), 9, PageStyle::Plain, words);
}

// A value of the framed box, 108 mm wide from 85 mm.
PageObject value(const char *name, double top, const char *words)
{
    // Spanning 85 to 193 mm, a value stops 1 mm short of the framed box's right edge at 194 (16
    // plus 178).
    return PrintText(name, QRectF(85.0, top, 108.0, 4.6), 9, PageStyle::Plain, words);
}

// A cell of the vaccine table: centred in its column.
PageObject cell(const char *name, double left, double top, double width, const char *words)
{
    // Adding Centre to Plain centres the text within the given width, so each header lines up with
    // the value beneath it.
    return PrintText(name, QRectF(left, top, width, 4.6), 9, PageStyle::Plain | Centre, words);
}

// Builds the page as one flat list: the shared frame, the head, this certificate's own text and
// shapes, then the signature, in that order.
std::vector<PageObject> printout()
{
    std::vector<PageObject> objects = CertificatePageFrame();
    // Places the number, through its {txtNum} placeholder, and the fixed title at the top of the
    // page.
    PrintHead(objects, "Certificato n. {txtNum}", 33.0, 39.8, "CERTIFICATO DI VACCINAZIONE ANTIRABBICA");
    // Rows step 7 mm: eleven animal rows from 66 to 136, a rule at 143.8, then nine owner rows
    // from 147 to 203, the last ending at 207.6, inside the box that ends at 211 (63 plus 148).
    // The vaccine table runs 231 to 244.4; rules at 86 and 150 split it into columns 17 to 85, 87
    // to 149 and 151 to 193, and the rule at 237.8 parts the header row at 232 from the values at
    // 239.
    const std::vector<PageObject> own = {
        PrintText("Memo4", QRectF(16.0, 54.0, 184.0, 5.4), 11, PageStyle::Plain,
                  "Il sottoscritto Veterinario con la presente certifica di avere vaccinato contro la rabbia "
                  "l'animale:"),
        PageBox("Shape2", QRectF(16.0, 63.0, 178.0, 148.0)),
        caption("Memo6", 66.0, "Nome dell'animale:"),
        value("txtNomeAni", 66.0, "{txtNomeAni}"),
        caption("Memo7", 73.0, "Specie:"),
        value("txtSpecie", 73.0, "{txtSpecie}"),
        caption("Memo10", 80.0, "Razza:"),
        value("txtRazza", 80.0, "{txtRazza}"),
        caption("Memo12", 87.0, "Sesso:"),
        value("txtSessoAni", 87.0, "{txtSessoAni}"),
        caption("Memo14", 94.0, "Data di nascita:"),
        value("txtDataNascAni", 94.0, "{txtDataNascAni}"),
        caption("Memo16", 101.0, "Taglia:"),
        value("txtTaglia", 101.0, "{txtTaglia}"),
        caption("Memo18", 108.0, "Pelo:"),
        value("txtPelo", 108.0, "{txtPelo}"),
        caption("Memo20", 115.0, "Colore mantello:"),
        value("txtMantello", 115.0, "{txtMantello}"),
        caption("Memo22", 122.0, "Codice microchip:"),
        value("txtMicrochip", 122.0, "{txtMicrochip}"),
        caption("Memo24", 129.0, "Tatuaggio:"),
        value("txtTatuaggio", 129.0, "{txtTatuaggio}"),
        caption("txtSegn", 136.0, "Segni particolari:"),
        value("txtSegni", 136.0, "{txtSegni}"),
        PageLine("Line5", QRectF(QPointF(18.0, 143.8), QPointF(192.0, 143.8))),
        caption("Memo28", 147.0, "Nome del proprietario:"),
        value("txtProprietario", 147.0, "{txtProprietario}"),
        caption("Memo30", 154.0, "Sesso:"),
        value("txtSesso", 154.0, "{txtSesso}"),
        caption("Memo32", 161.0, "Data di nascita:"),
        value("txtDataNasc", 161.0, "{txtDataNasc}"),
        caption("Memo34", 168.0, "Luogo di nascita:"),
        value("txtComuneNasc", 168.0, "{txtComuneNasc}"),
        caption("Memo36", 175.0, "Codice fiscale:"),
        value("txtCodFisc", 175.0, "{txtCodFisc}"),
        caption("Memo38", 182.0, "Indirizzo di residenza:"),
        value("txtIndirizzoRes", 182.0, "{txtindirizzoRes}"),
        caption("Memo40", 189.0, "CAP:"),
        value("txtCapRes", 189.0, "{txtCapRes}"),
        caption("Memo42", 196.0, "Città:"),
        value("txtComuneRes", 196.0, "{txtComuneRes}  {txtProvRes}"),
        caption("Memo44", 203.0, "Telefono:"),
        value("txtRecapito", 203.0, "{txtRecapito}"),
        PrintText("txtDataSom", QRectF(16.0, 218.0, 184.0, 5.4), 11, PageStyle::Plain,
                  "La vaccinazione è stata eseguita in data {txtDataSom}."),
        PrintText("Memo2", QRectF(16.0, 226.0, 184.0, 4.4), 9, PageStyle::Plain, "ESTREMI VACCINO UTILIZZATO"),
        PageBox("Shape3", QRectF(16.0, 231.0, 178.0, 13.4)),
        PageLine("Line7", QRectF(QPointF(86.0, 231.2), QPointF(86.0, 244.2))),
        PageLine("Line8", QRectF(QPointF(150.0, 231.2), QPointF(150.0, 244.2))),
        cell("Memo3", 17.0, 232.0, 68.0, "Denominazione"),
        cell("Memo5", 87.0, 232.0, 62.0, "Serie e numero"),
        cell("Memo9", 151.0, 232.0, 42.0, "Scadenza medicinale"),
        PageLine("Line6", QRectF(QPointF(16.2, 237.8), QPointF(194.0, 237.8))),
        cell("txtDenominazione", 17.0, 239.0, 68.0, "{txtDenominazione}"),
        cell("txtSerie", 87.0, 239.0, 62.0, "{txtSerie}"),
        cell("txtScadeMed", 151.0, 239.0, 42.0, "{txtScadeMed}"),
    };
    // Appends the certificate's own objects after the frame and head, keeping their order.
    objects.insert(objects.end(), own.begin(), own.end());
    // The signature block starts at 249 mm, 4.6 mm below the vaccine table's bottom edge at 244.4.
    PrintVetSignature(objects, "Memo11", 249.0, 262.0, 279.0, 280.0);
    return objects;
}

} // namespace

// A function-local static is built once, on the first call, and C++ makes that first
// initialisation thread-safe; every later call returns the same object, so printout(),
// exportColumns() and vaccineBand() each run only once.
const CertificateType &VaccinationCertificateType()
{
    // Both English texts are left empty, as the printout carries none; the search entry names
    // TfrmTrovaCertificati_Vaccinazione, whose constructor in turn asks this function for its
    // type.
    static const CertificateType type{
        .contextTag = QStringLiteral("certificato_vaccinazione"),
        .menuTag = QStringLiteral("certificato_vaccinazione"),
        .objectName = QStringLiteral("frmCertificato_Vaccinazione"),
        .caption = QStringLiteral(" Tavoren - Certificato di vaccinazione antirabbica"),
        .archiveName = VaccinationCertificateArchiveName,
        .layout = &VaccinationCertificateLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Certificati Vaccinazione"),
        .numberingCaption = QStringLiteral(" Numerazione certificati vaccinazione"),
        .bands = PracticeBands("Certificato n.", vaccineBand()),
        .title = QStringLiteral("CERTIFICATO DI VACCINAZIONE ANTIRABBICA"),
        .declaration = QStringLiteral("Il Veterinario certifica di aver vaccinato l'animale contro la rabbia."),
        .declarationEnglish = QString(),
        .signatureEnglish = QString(),
        .required = PracticeRequired(QStringLiteral("certificato")),
        .dateMessage = InvalidDateMessage(QStringLiteral("certificato")),
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaCertificati_Vaccinazione"),
                .caption = QStringLiteral(" Trova certificati di vaccinazione in archivio"),
                .criteria = CertificateSearchCriteria("Certificato n."),
                .listLine = CertificateListLine,
                .printTitle = QStringLiteral("Riepilogo certificati di vaccinazione"),
                .window = SearchWindowOf<TfrmTrovaCertificati_Vaccinazione>,
            },
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpCertificati_Vaccinazione"),
                .caption = QStringLiteral(" Esporta archivio certificati di vaccinazione in Microsoft Excel"),
                .fileName = QStringLiteral("Certificati_Vaccinazione.xls"),
                .sheetName = QStringLiteral("Certificati Vaccinazione"),
                .columns = exportColumns(),
                .helpTitle = QStringLiteral("Esportazione archivio certificati di vaccinazione in Microsoft Excel."),
                .helpData = QStringLiteral("i dati dei certificati di vaccinazione registrati in archivio"),
                .window = ExportWindowOf<TfrmExpCertificati_Vaccinazione>,
            },
        .printName = QStringLiteral("Certificato Vaccinazione"),
        .printout = printout(),
    };
    // The reference stays valid for the whole run, since it refers to the static above.
    return type;
}
