// The euthanasia authorisation, declared whole: its card, search, export and printout.
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePrintObjects.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpAutorizzazioni_Eutanasia.h"
#include "certificates/TrovaAutorizzazioni_Eutanasia.h"

namespace {

// The health columns under "Autorizzazione n." less the place, then the disposal of the body.
std::vector<ExportColumn> exportColumns()
{
    // Starts from the shared columns under the authorisation number, with the same two true flags
    // that the health certificate's export passes.
    std::vector<ExportColumn> columns = CertificateExportColumns("Autorizzazione n.", true, true);
    // Wrapping the name in QByteArray compares its characters, not a pointer; every column named
    // colLuogo is dropped, and nothing changes if there is none.
    std::erase_if(columns, [](const ExportColumn &c) { return QByteArray(c.name) == "colLuogo"; });
    // Appended last, so the disposal column follows every shared one; it reads the record field
    // Smaltimento, the same field that the declaration band edits and that clearValues fills.
    columns.push_back(
        {"colSmaltimento", "Smaltimento salma animale", 300, false, "Smaltimento", "Smaltimento salma animale", 300});
    return columns;
}

// The euthanasia authorisation's printout: one A4 page in Italian inside the shared page frame,
// the owner's declaration with the owner first and the owner's signature. No text wraps: each
// sentence line is an object of its own.

std::vector<PageObject> printout()
{
    // A local alias, so that style flags combine as PageStyle::Plain | Centre in the calls below.
    constexpr int Centre = PageStyle::Centre;
    // Every sentence line shares one geometry (x 16 mm, 184 mm wide, 5.4 mm tall, size 11), so
    // only the name, top and words differ; tops of 186, 192 and 198 mm leave 0.6 mm between lines.
    const auto sentence = [](const char *name, double top, const char *words) {
        return PrintText(name, QRectF(16.0, top, 184.0, 5.4), 11, PageStyle::Plain, words);
    };
    // One geometry serves both blocks: PrintOwnerRows takes rows.ownerTop from it and
    // PrintAnimalRows takes rows.animalTop, so those tops must fall inside the boxes drawn at 63
    // mm and 124 mm.
    const PrintRowGeometry rows{19.0, 60.0, 85.0, 108.0, 5.0, 126.0, 0.0, 65.0};
    // The shared frame comes first in the vector; every object below is appended after it.
    std::vector<PageObject> o = CertificatePageFrame();
    // The braces name the card edit whose text fills in the heading's number.
    PrintHead(o, "Autorizzazione n. {txtNum}", 33.0, 39.8, "AUTORIZZAZIONE ALL'EUTANASIA");
    o.push_back(sentence("Memo4", 56.0, "Il sottoscritto:"));
    // Shape2 spans 63 to 112 mm (63 + 49), so the owner rows must end above the sentence at 117
    // mm.
    o.push_back(PageBox("Shape2", QRectF(16.0, 63.0, 178.0, 49.0)));
    PrintOwnerRows(o, rows, rows.ownerTop, "Cognome e nome:");
    o.push_back(sentence("Memo2", 117.0, "proprietario dell'animale:"));
    // Shape3 spans 124 to 183 mm (124 + 59), so the animal rows must end above the sentence at 186
    // mm.
    o.push_back(PageBox("Shape3", QRectF(16.0, 124.0, 178.0, 59.0)));
    PrintAnimalRows(o, rows, rows.animalTop);
    // The sentence is broken by hand at word boundaries across Memo3, Memo5 and Memo9; changing
    // its words means rebalancing all three, or a line may overrun its 184 mm box.
    o.push_back(sentence("Memo3", 186.0,
                         "pur essendo stato informato sulle eventuali procedure diagnostiche e sulle ulteriori "
                         "possibilità di"));
    o.push_back(sentence("Memo5", 192.0,
                         "sostegno terapeutico e/o chirurgico, considerate le gravi condizioni di salute e lo stato "
                         "di grave"));
    o.push_back(sentence("Memo9", 198.0, "sofferenza in cui versa il proprio animale,"));
    // Bold and size 14, centred across the box's width from 16 to 194 mm.
    o.push_back(PrintText("Memo11", QRectF(16.0, 205.0, 178.0, 5.6), 14, PageStyle::Bold | Centre, "AUTORIZZA"));
    // The caption ends at 68 mm (16 + 52) and the vet's name starts at 69 mm, so both read as one
    // line at 212 mm.
    o.push_back(
        PrintText("Memo13", QRectF(16.0, 212.0, 52.0, 5.4), 11, PageStyle::Plain, "il Medico Veterinario, Dottor"));
    o.push_back(PrintText("txtVeterinario", QRectF(69.0, 212.0, 125.0, 5.4), 11, PageStyle::Plain, "{txtVeterinario}"));
    // The rule runs under txtVeterinario from 69 to 194 mm at 218 mm, which is also the top of the
    // next sentence.
    o.push_back(PageLine("Line5", QRectF(QPointF(69.0, 218.0), QPointF(194.0, 218.0))));
    o.push_back(sentence("Memo15", 218.0, "a sottoporre l'animale a eutanasia preceduta da anestesia generale."));
    o.push_back(sentence("Memo17", 227.0,
                         "Riguardo allo smaltimento della salma dell'animale, il proprietario dichiara quanto segue:"));
    // The disposal text gets a single 178 mm line, and its rule sits 6 mm lower at 239 mm.
    o.push_back(PrintText("txtSmaltimento", QRectF(16.0, 233.0, 178.0, 5.4), 11, PageStyle::Plain, "{txtSmaltimento}"));
    o.push_back(PageLine("Line6", QRectF(QPointF(16.0, 239.0), QPointF(194.0, 239.0))));
    o.push_back(sentence("Memo19", 243.0,
                         "Dichiara inoltre che, per quanto gli risulti, detto animale non è stato e non ha morsicato "
                         "né"));
    o.push_back(sentence("Memo21", 249.0, "graffiato alcuna persona o altro animale da almeno dieci giorni."));
    // The signature block is one 73 mm column from 121 to 194 mm: the caption at 263 mm, the
    // signing rule at 279 mm and the owner's name just under it at 280 mm.
    o.push_back(PrintText("Memo8", QRectF(121.0, 263.0, 73.0, 4.0), 8, PageStyle::Plain | Centre,
                          "FIRMA DEL PROPRIETARIO DELL'ANIMALE"));
    o.push_back(PageLine("Line11", QRectF(QPointF(121.0, 279.0), QPointF(194.0, 279.0))));
    o.push_back(PrintText("txtProprietarioAni", QRectF(121.0, 280.0, 73.0, 5.0), 8, PageStyle::Plain | Centre,
                          "{txtProprietario}"));
    return o;
}

} // namespace

// Built with fromUtf8 because the sentence holds an accented letter; clearValues below pairs this
// text with the Smaltimento field.
QString DefaultDisposalText()
{
    return QString::fromUtf8("Il corpo dell'animale sarà consegnato a un centro di cremazione per essere incenerito.");
}

// The function-local static is built once, on the first call, so exportColumns() and printout()
// run only then, and every caller shares the returned reference.
const CertificateType &EuthanasiaAuthorizationType()
{
    // The health card's bands and values under "Autorizzazione n."; the disposal edit above the
    // declaration, which the owner signs.
    static const CertificateType type{
        .contextTag = QStringLiteral("autorizzazione_eutanasia"),
        .menuTag = QStringLiteral("autorizzazione_eutanasia"),
        .objectName = QStringLiteral("frmAutorizzazione_Eutanasia"),
        .caption = QStringLiteral(" Tavoren - Autorizzazione all'eutanasia"),
        .archiveName = EuthanasiaAuthorizationArchiveName,
        .layout = &EuthanasiaAuthorizationLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Autorizzazioni Eutanasia"),
        .numberingCaption = QStringLiteral(" Numerazione autorizzazioni eutanasia"),
        .bands = PracticeBands(
            "Autorizzazione n.",
            {CertificateBandKind::Declaration,
             112,
             {CaptionNumbered(
                 {.field = "Smaltimento", .caption = "Smaltimento salma animale:", .x = 16, .row = 0, .width = 930},
                 30)}}),
        .title = QStringLiteral("AUTORIZZAZIONE ALL'EUTANASIA"),
        .declaration = QStringLiteral(
            "Il proprietario autorizza il Veterinario a eseguire l'eutanasia preceduta da anestesia generale."),
        .declarationEnglish = QString(),
        .signature = QStringLiteral("FIRMA DEL PROPRIETARIO"),
        .signatureEnglish = QString(),
        .required = PracticeRequired(QStringLiteral("autorizzazione")),
        .dateMessage = InvalidDateMessage(QStringLiteral("autorizzazione")),
        .clearValues = {{"Smaltimento", DefaultDisposalText()}},
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaAutorizzazioni_Eutanasia"),
                .caption = QStringLiteral(" Trova autorizzazioni all'eutanasia in archivio"),
                .criteria = CertificateSearchCriteria("Autorizzazione n."),
                .listLine = AuthorizationListLine,
                .printTitle = QStringLiteral("Riepilogo autorizzazioni all'eutanasia"),
                .window = SearchWindowOf<TfrmTrovaAutorizzazioni_Eutanasia>,
            },
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpAutorizzazioni_Eutanasia"),
                .caption = QStringLiteral(" Esporta archivio autorizzazioni all'eutanasia in Microsoft Excel"),
                .fileName = QStringLiteral("Autorizzazioni_Eutanasia.xls"),
                .sheetName = QStringLiteral("Autorizzazioni Eutanasia"),
                .columns = exportColumns(),
                .helpTitle = QStringLiteral("Esportazione archivio autorizzazioni all'eutanasia in Microsoft Excel."),
                .helpData = QStringLiteral("i dati delle autorizzazioni all'eutanasia registrate in archivio"),
                .window = ExportWindowOf<TfrmExpAutorizzazioni_Eutanasia>,
            },
        .printName = QStringLiteral("Autorizzazione Eutanasia"),
        .printout = printout(),
    };
    return type;
}
