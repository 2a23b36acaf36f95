// The consent to anaesthesia and surgery, declared whole: its card, search, export and printout.
#include "certificates/Consenso_Intervento.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpConsensi_Interventi.h"
#include "certificates/TrovaConsensi_Interventi.h"

namespace {

// The consent's section: the procedure and the further treatments side by side, and under them the
// declaration and the owner's signature.
CertificateBand consentBand()
{
    // Both edits sit in row 0 and are 460 wide. The first ends at 16 + 460 = 476, which leaves 16
    // before the second starts at 492.
    return {CertificateBandKind::Declaration,
            120,
            {{.field = "Intervento", .caption = "Intervento chirurgico:", .x = 16, .row = 0, .width = 460},
             {.field = "Trattamenti", .caption = "Ulteriori trattamenti:", .x = 492, .row = 0, .width = 460}}};
}

// The consents from the number to the further treatments, the practice header, the place and the
// owner's sex left out; only the issue date is read-only in the grid.
std::vector<ExportColumn> exportColumns()
{
    // Takes the shared columns with the consent's number caption and both flags set to false,
    // where the sickness certificate sets both to true.
    std::vector<ExportColumn> columns = CertificateExportColumns("Consenso n.", false, false);
    // The two procedure columns are appended after the shared ones, the procedure first and the
    // further treatments second.
    columns.push_back(
        {"colIntervento", "Intervento chirurgico", 300, false, "Intervento", "Intervento chirurgico", 300});
    columns.push_back(
        {"colTrattamenti", "Ulteriori trattamenti", 300, false, "Trattamenti", "Ulteriori trattamenti", 300});
    return columns;
}

// The surgery consent's printout: one A4 page inside the shared page frame, with the owner's and
// the animal's boxes, the procedures authorised, the declaration and the owner's signature.

using Kind = PageObject::Kind;

// Short aliases for the style values. They are combined with | below, as in Bold | Centre and
// Plain | Right, so weight and alignment travel in one argument.
constexpr int Plain = PageStyle::Plain;
constexpr int Bold = PageStyle::Bold;

constexpr int Centre = PageStyle::Centre;
constexpr int Right = PageStyle::Right;

// A caption of the owner's or the animal's box: 60 mm at the left.
PageObject caption(const char *name, double top, const char *words)
{
    // Captions run from 19 to 79 mm. Rows in both boxes step 4.4 mm and are 4 mm high, leaving 0.4
    // mm between rows.
    return PrintText(name, QRectF(19.0, top, 60.0, 4.0), 8, Plain, words);
}

// A value of the owner's or the animal's box: 108 mm at the right.
PageObject value(const char *name, double top, const char *words)
{
    // Values start 6 mm after the caption ends and run to 193 mm, inside the boxes drawn to 194
    // mm.
    return PrintText(name, QRectF(85.0, top, 108.0, 4.0), 8, Plain, words);
}

// A fixed line of the procedures or of the declaration, across the page.
PageObject fine(const char *name, double top, const char *words)
{
    return PrintText(name, QRectF(16.0, top, 183.0, 4.0), 8, Plain, words);
}

// A procedure's value, written on its own rule.
PageObject filled(const char *name, double top, const char *words, int align = PageStyle::Plain)
{
    // Spans 16 to 194 mm, the same run as the rules drawn 1 mm under it. align is OR-ed with
    // Plain, so the default leaves the text plain, and Centre centres the veterinarian's name.
    return PrintText(name, QRectF(16.0, top, 178.0, 4.0), 8, Plain | align, words);
}

std::vector<PageObject> printout()
{
    // The frame's objects come first; the consent's own objects are appended after them at the
    // end.
    std::vector<PageObject> objects = CertificatePageFrame();
    // Listed top to bottom in millimetres. The owner's box ends at 54 + 42.2 = 96.2 mm, 1.4 mm
    // past its last row at 90.8 + 4. The animal's box ends at 105 + 51.2 = 156.2 mm, 1.6 mm past
    // its last row at 150.6 + 4. Each procedure value fills the 4 mm above its rule, as
    // txtIntervento from 177 to 181 mm over the line at 182 mm. The owner's name prints just under
    // the signature line at 281.2 mm, centred on the line's 69 mm span.
    const std::vector<PageObject> own = {
        PrintText("txtNum", QRectF(12.0, 32.0, 108.0, 4.2), 9, Plain, "Consenso n. {txtNum}"),
        PrintText("txtData", QRectF(122.8, 32.0, 75.0, 4.2), 9, Plain | Right, "{txtLuogo}, {txtData}"),
        PrintBand("Shape1", QRectF(11.2, 37.8, 187.8, 7.0), PrintPalette::Beige),
        PrintText("Memo1", QRectF(11.7, 38.8, 186.8, 5.0), 13, Bold | Centre,
                  "CONSENSO INFORMATO ALL'ANESTESIA E ALL'INTERVENTO CHIRURGICO"),
        PrintText("Memo2", QRectF(16.0, 47.5, 184.0, 4.8), 10, Plain, "Il sottoscritto:"),
        PageBox("Shape2", QRectF(16.0, 54.0, 178.0, 42.2)),
        caption("Memo3", 55.6, "Cognome e nome:"),
        value("txtProprietario", 55.6, "{txtProprietario}"),
        caption("Memo4", 60.0, "Sesso:"),
        value("txtSesso", 60.0, "{txtSesso}"),
        caption("Memo5", 64.4, "Data di nascita:"),
        value("txtDataNasc", 64.4, "{txtDataNasc}"),
        caption("Memo6", 68.8, "Luogo di nascita:"),
        value("txtComuneNasc", 68.8, "{txtComuneNasc}"),
        caption("Memo7", 73.2, "Codice fiscale:"),
        value("txtCodFisc", 73.2, "{txtCodFisc}"),
        caption("Memo8", 77.6, "Indirizzo di residenza:"),
        value("txtIndirizzoRes", 77.6, "{txtindirizzoRes}"),
        caption("Memo9", 82.0, "CAP:"),
        value("txtCapRes", 82.0, "{txtCapRes}"),
        caption("Memo10", 86.4, "Città:"),
        value("txtComuneRes", 86.4, "{txtComuneRes}  {txtProvRes}"),
        caption("Memo11", 90.8, "Telefono:"),
        value("txtRecapito", 90.8, "{txtRecapito}"),
        PrintText("Memo12", QRectF(16.0, 98.5, 184.0, 4.8), 10, Plain, "proprietario dell'animale:"),
        PageBox("Shape3", QRectF(16.0, 105.0, 178.0, 51.2)),
        caption("Memo13", 106.6, "Nome dell'animale:"),
        value("txtNomeAni", 106.6, "{txtNomeAni}"),
        caption("Memo14", 111.0, "Specie:"),
        value("txtSpecie", 111.0, "{txtSpecie}"),
        caption("Memo15", 115.4, "Razza:"),
        value("txtRazza", 115.4, "{txtRazza}"),
        caption("Memo16", 119.8, "Sesso:"),
        value("txtSessoAni", 119.8, "{txtSessoAni}"),
        caption("Memo17", 124.2, "Data di nascita:"),
        value("txtDataNascAni", 124.2, "{txtDataNascAni}"),
        caption("Memo18", 128.6, "Taglia:"),
        value("txtTaglia", 128.6, "{txtTaglia}"),
        caption("Memo19", 133.0, "Pelo:"),
        value("txtPelo", 133.0, "{txtPelo}"),
        caption("Memo20", 137.4, "Colore mantello:"),
        value("txtMantello", 137.4, "{txtMantello}"),
        caption("Memo21", 141.8, "Codice microchip:"),
        value("txtMicrochip", 141.8, "{txtMicrochip}"),
        caption("Memo22", 146.2, "Tatuaggio:"),
        value("txtTatuaggio", 146.2, "{txtTatuaggio}"),
        caption("txtSegn", 150.6, "Segni particolari:"),
        value("txtSegni", 150.6, "{txtSegni}"),
        PrintText("Memo23", QRectF(16.0, 158.0, 178.0, 5.0), 12, Bold | Centre,
                  "DICHIARA DI AUTORIZZARE LE SEGUENTI PROCEDURE:"),
        fine("Memo24", 164.0,
             "1. Anestesia generale, accettando che il medico anestesista impieghi la tecnica anestesiologica più "
             "idonea al tipo d'intervento e alle"),
        fine("Memo25", 168.0, "condizioni generali dell'animale."),
        fine("Memo26", 173.0, "2. Intervento chirurgico in anestesia generale consistente in:"),
        filled("txtIntervento", 177.0, "{txtIntervento}"),
        PageLine("Line5", QRectF(QPointF(16.0, 182.0), QPointF(194.0, 182.0))),
        fine("Memo27", 183.0, "3. Ulteriori trattamenti terapeutici medici e/o chirurgici:"),
        filled("txtTrattamenti", 187.0, "{txtTrattamenti}"),
        PageLine("Line6", QRectF(QPointF(16.0, 192.0), QPointF(194.0, 192.0))),
        fine("Memo28", 193.0,
             "Il sottoscritto dichiara di autorizzare tutti gli esami diagnostici ritenuti necessari dal Medico "
             "Veterinario:"),
        filled("txtVeterinario", 197.0, "Dr. {txtVeterinario}", Centre),
        PageLine("Line7", QRectF(QPointF(16.0, 202.0), QPointF(194.0, 202.0))),
        fine("Memo29", 204.0,
             "Dichiara di essere stato informato che l'animale sarà sottoposto ad anestesia generale e che tale "
             "pratica non è esente da complicanze"),
        fine("Memo30", 208.0, "generali e da rischi intrinseci, anche se attuata con perizia, diligenza e prudenza."),
        fine("Memo31", 212.0,
             "Dichiara altresì di essere stato informato della necessità di sospendere l'alimentazione solida e "
             "liquida dodici ore prima dell'anestesia,"),
        fine("Memo32", 216.0, "della qual cosa si assume la diretta responsabilità."),
        fine("Memo33", 220.0,
             "Qualora durante l'intervento chirurgico si verificassero particolari difficoltà di ordine tecnico "
             "relative sia alla malattia sia alle"),
        fine("Memo34", 224.0,
             "condizioni generali dell'animale, accetta, sin d'ora, le modifiche che si rendessero necessarie."),
        fine("Memo35", 228.0,
             "Qualora durante l'intervento chirurgico venisse evidenziata, ad insindacabile giudizio del Medico "
             "Veterinario, una situazione a prognosi"),
        fine("Memo36", 232.0,
             "infausta, autorizza i medici, onde evitare inutili sofferenze all'animale, a procedere con l'eutanasia. "
             "Per questa eventualità dichiara"),
        fine("Memo37", 236.0,
             "che detto animale non ha morsicato né graffiato alcuna persona o altro animale negli ultimi dieci giorni "
             "e ne autorizza, non richiedendo"),
        fine("Memo38", 240.0, "l'autopsia, l'incenerimento."),
        fine("Memo39", 244.0,
             "Dichiara di essere stato informato della necessità da parte dei medici di seguire il decorso "
             "post-operatorio con successive terapie,"),
        fine("Memo40", 248.0,
             "controllo grandi funzioni e medicazioni e che per l'intervento chirurgico e il decorso post-operatorio "
             "dovrà sostenere un costo come"),
        fine("Memo41", 252.0, "da preventivo in allegato che accetta formalmente."),
        fine("Memo42", 256.0,
             "Con le dimissioni dell'animale dalla struttura veterinaria, che avverrà dopo che il personale medico "
             "avrà accertato che i parametri"),
        fine("Memo43", 260.0,
             "fisiologici risultano nella norma, si assume personalmente la responsabilità di vigilare detto animale e "
             "comunicare tempestivamente"),
        fine("Memo44", 264.0,
             "ai medici in caso di necessità eventuali complicazioni di qualsiasi natura, onde evitare che situazioni "
             "contingenti e/o comportamenti"),
        fine("Memo45", 268.0,
             "imprevedibili dello stesso possano condizionare negativamente l'esito dell'intervento o esporne a rischi "
             "la vita."),
        PrintText("Memo46", QRectF(49.0, 279.0, 74.0, 4.0), 8, Plain | Right, "FIRMA DEL PROPRIETARIO DELL'ANIMALE:"),
        PageLine("Line8", QRectF(QPointF(125.0, 281.2), QPointF(194.0, 281.2))),
        PrintText("txtProprietarioAni", QRectF(125.0, 281.6, 69.0, 4.4), 8, Plain | Centre, "{txtProprietario}"),
    };
    // Appending after the frame keeps the frame's objects ahead of the consent's in the returned
    // list.
    objects.insert(objects.end(), own.begin(), own.end());
    return objects;
}

} // namespace

// Built on the first call and returned by reference afterwards, so printout() and exportColumns()
// run only once. Unlike the sickness certificate, it sets a declaration text and an owner's
// signature caption, alongside consentBand's Declaration kind.
const CertificateType &SurgeryConsentType()
{
    // The export help text is built through ExportButtonHelpText from the data's description,
    // where the sickness certificate sets helpData directly.
    static const CertificateType type{
        .contextTag = QStringLiteral("consenso_intervento"),
        .menuTag = QStringLiteral("consenso_intervento"),
        .objectName = QStringLiteral("frmConsenso_Intervento"),
        .caption = QStringLiteral(" Tavoren - Consenso informato all'anestesia e all'intervento chirurgico"),
        .archiveName = SurgeryConsentArchiveName,
        .layout = &SurgeryConsentLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Consensi Interventi"),
        .numberingCaption = QStringLiteral(" Numerazione consensi interventi"),
        .bands = PracticeBands("Consenso n.", consentBand()),
        .title = QStringLiteral("CONSENSO INFORMATO ALL'ANESTESIA E ALL'INTERVENTO CHIRURGICO"),
        .declaration = QStringLiteral("Il proprietario autorizza l'intervento chirurgico in anestesia generale e "
                                      "ulteriori trattamenti terapeutici."),
        .declarationEnglish = QString(),
        .signature = QStringLiteral("FIRMA DEL PROPRIETARIO"),
        .signatureEnglish = QString(),
        .required = PracticeRequired(QStringLiteral("consenso all'intervento chirurgico")),
        .dateMessage = InvalidDateMessage(QStringLiteral("consenso all'intervento chirurgico")),
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaConsensi_Interventi"),
                .caption = QStringLiteral(" Trova consensi a interventi chirurgici in archivio"),
                .criteria = CertificateSearchCriteria("Consenso n."),
                .listLine = ConsentListLine,
                .printTitle = QStringLiteral("Riepilogo consensi a interventi chirurgici"),
                .window = SearchWindowOf<TfrmTrovaConsensi_Interventi>,
            },
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpConsensi_Interventi"),
                .caption = QStringLiteral(" Esporta archivio consensi a interventi chirurgici in Microsoft Excel"),
                .fileName = QStringLiteral("Consensi_Interventi.xls"),
                .sheetName = QStringLiteral("Consensi a interventi"),
                .columns = exportColumns(),
                .helpTitle =
                    QStringLiteral("Esportazione archivio consensi a interventi chirurgici in Microsoft Excel."),
                .helpText = ExportButtonHelpText(QStringLiteral("i dati dei consensi a interventi chirurgici")),
                .window = ExportWindowOf<TfrmExpConsensi_Interventi>,
            },
        .printName = QStringLiteral("Consenso Intervento Chirurgico"),
        .printout = printout(),
    };
    return type;
}
