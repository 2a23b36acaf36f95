// The sickness certificate, declared whole: its card, search, export and printout.
#include "certificates/Certificato_Malattia.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePrintObjects.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpCertificati_Malattia.h"
#include "certificates/TrovaCertificati_Malattia.h"

namespace {

// The fifteen findings stand in three rows of five, each caption above its edit; the diagnosis
// is written in brown.
CertificateBand clinicalBand()
{
    // Each row pairs a field name with its caption, and its place in the table fixes both the
    // edit's grid position and the number passed to CaptionNumbered, so the diagnosis must stay
    // the last row for the colour step below.
    static const char *const fields[15][2] = {
        {"Condizioni", "Condizioni generali:"},
        {"Temperatura", "Temperatura corporea:"},
        {"AppMus", "Apparato muscolo-scheletrico:"},
        {"AppRes", "Apparato respiratorio:"},
        {"AppGen", "Apparato genito-urinario:"},
        {"AppCar", "Apparato cardio-circolatorio:"},
        {"AppDig", "Apparato digerente:"},
        {"Sistema", "Sistema nervoso:"},
        {"Linfonodi", "Linfonodi esplorabili:"},
        {"Cute", "Cute e annessi:"},
        {"Mucose", "Mucose apparenti:"},
        {"Occhi", "Occhi:"},
        {"Orecchie", "Orecchie:"},
        {"Denti", "Denti:"},
        {"Diagnosi", "Diagnosi:"},
    };
    // Left is the x of the first column, Pitch the step between columns and Width each edit's
    // width, so neighbouring edits stand 40 apart (194 − 154).
    constexpr int Left = 16;
    constexpr int Pitch = 194;
    constexpr int Width = 154;
    CertificateBand band{CertificateBandKind::Fields, 164};
    // Index i gives column i % 5 and row i / 5: for i = 7 the edit stands in row 1 at x = 16 + 2 ×
    // 194 = 404, and the diagnosis (i = 14) stands in row 2 at x = 16 + 4 × 194 = 792. The second
    // argument runs from 30 to 44 in the same order.
    for (int i = 0; i < 15; ++i)
        band.edits.append(CaptionNumbered(
            {.field = fields[i][0], .caption = fields[i][1], .x = Left + (i % 5) * Pitch, .row = i / 5, .width = Width},
            30 + i));
    // last() is the diagnosis only because it is appended last; reordering the table would colour
    // another field instead.
    band.edits.last().colour = QColor(0xa5, 0x2a, 0x2a);
    return band;
}

// The health columns less the owner's sex, then the diagnosis alone of the fifteen findings.
std::vector<ExportColumn> exportColumns()
{
    // Starts from the columns shared by the certificates, with this type's number caption and both
    // flags set to true.
    std::vector<ExportColumn> columns = CertificateExportColumns("Certificato n.", true, true);
    // Names are wrapped in QByteArray so the match is on the text rather than on the pointer; if
    // no column is named colSesso, nothing is removed.
    std::erase_if(columns, [](const ExportColumn &c) { return QByteArray(c.name) == "colSesso"; });
    // Appended after all the shared columns, so the diagnosis is the last column of the sheet.
    columns.push_back({"colDiagnosi", "Diagnosi", 300, false, "Diagnosi", "Diagnosi", 300});
    return columns;
}

// The sickness certificate's printout: one A4 page in Italian inside the shared page frame, the
// rows 5 mm apart to leave room for the findings and the wrapping diagnosis.

// A row of the findings box: caption 50 mm wide, the value from 72 mm.
void findingRow(std::vector<PageObject> &to, const char *caption, const char *captionWords, const char *value,
                const char *valueText, double top)
{
    // The caption runs from 19 to 69 mm, and its 4.6 mm height fits inside the 5 mm step that
    // printout gives each row.
    to.push_back(PrintText(caption, QRectF(19.0, top, 50.0, 4.6), 9, PageStyle::Plain, captionWords));
    // The value runs from 72 to 192.4 mm, inside the findings box drawn from 16 to 194 mm.
    to.push_back(PrintText(value, QRectF(72.0, top, 120.4, 4.6), 9, PageStyle::Plain, valueText));
}

// Objects are appended in page order from top to bottom, after the frame's own objects, with every
// position given in millimetres.
std::vector<PageObject> printout()
{
    constexpr int Centre = PageStyle::Centre;
    // The shared frame comes first, so every object below is appended after it.
    std::vector<PageObject> o = CertificatePageFrame();
    PrintHead(o, "Certificato n. {txtNum}", 31.2, 36.8, "CERTIFICATO DI MALATTIA PER ANIMALE DA COMPAGNIA");
    o.push_back(PrintText("Memo4", QRectF(16.0, 47.4, 184.0, 5.4), 12, PageStyle::Plain,
                          "Il sottoscritto Veterinario con la presente certifica che l'animale:"));
    // The animal and owner box runs from 55 to 166 mm, and the sentence at 168.5 mm sits just
    // under it.
    o.push_back(PageBox("Shape2", QRectF(16.0, 55.0, 178.0, 111.0)));
    PrintAnimalAndOwnerRows(o, {19.0, 45.0, 66.0, 126.0, 5.0, 58.0, 115.8, 119.0});
    // Only fourteen rows are listed here; the diagnosis is left out because it is printed under
    // its own heading below the box.
    const struct {
        const char *caption, *captionWords, *value, *valueText;
    } findings[] = {
        {"Memo2", "Condizioni generali:", "txtCondizioni", "{txtCondizioni}"},
        {"Memo5", "Temperatura corporea:", "txtTemperatura", "{txtTemperatura}"},
        {"Memo11", "Apparato muscolo-scheletrico:", "txtAppMus", "{txtAppMus}"},
        {"Memo15", "Apparato respiratorio:", "txtAppRes", "{txtAppRes}"},
        {"Memo19", "Apparato genito-urinario:", "txtAppGen", "{txtAppGen}"},
        {"Memo23", "Apparato cardio-circolatorio:", "txtAppCar", "{txtAppCar}"},
        {"Memo26", "Apparato digerente:", "txtAppDig", "{txtAppDig}"},
        {"Memo29", "Sistema nervoso:", "txtSistema", "{txtSistema}"},
        {"Memo33", "Linfonodi esplorabili:", "txtLinfonodi", "{txtLinfonodi}"},
        {"Memo37", "Cute e annessi:", "txtCute", "{txtCute}"},
        {"Memo41", "Mucose apparenti:", "txtMucose", "{txtMucose}"},
        {"Memo45", "Occhi:", "txtOcchi", "{txtOcchi}"},
        {"Memo48", "Orecchie:", "txtOrecchie", "{txtOrecchie}"},
        {"Memo50", "Denti:", "txtDenti", "{txtDenti}"},
    };
    o.push_back(PrintText("Memo46", QRectF(16.0, 168.5, 184.0, 5.4), 12, PageStyle::Plain,
                          "alla visita clinica, effettuata in data odierna, presenta:"));
    // The findings box spans 176 to 249.6 mm. Fourteen rows starting at 178 mm in 5 mm steps end
    // at 243 + 4.6 = 247.6 mm, inside the box, so one more row would cross its lower edge.
    o.push_back(PageBox("Shape3", QRectF(16.0, 176.0, 178.0, 73.6)));
    double top = 178.0;
    // Rows are drawn in table order, each 5 mm below the previous one.
    for (const auto &r : findings) {
        findingRow(o, r.caption, r.captionWords, r.value, r.valueText, top);
        top += 5.0;
    }
    // The heading starts at 251 mm, just below the findings box; Bold and Centre are combined as
    // flags.
    PageObject heading = PrintText("Memo52", QRectF(16.0, 251.0, 178.0, 4.6), 8, PageStyle::Bold | Centre, "DIAGNOSI");
    heading.fill = PrintPalette::Beige;
    o.push_back(heading);
    // The diagnosis gets 11 mm, from 256 to 267 mm. It is aligned to the top and wrapped, so a
    // long text runs down over several lines from the top of the area instead of staying on one
    // line.
    PageObject diagnosis =
        PrintText("txtDiagnosi", QRectF(16.0, 256.0, 178.0, 11.0), 8, PageStyle::Plain, "{txtDiagnosi}");
    diagnosis.vAlign = ReportVAlign::Top;
    diagnosis.wordWrap = true;
    diagnosis.fill = PrintPalette::AliceBlue;
    o.push_back(diagnosis);
    // The vet's signature starts at 268.2 mm, just after the diagnosis area ends at 267 mm.
    PrintVetSignature(o, "Memo3", 268.2, 268.2, 280.2, 281.0);
    return o;
}

} // namespace

// The description is built on the first call and kept for the rest of the run. Later calls return
// the same object, so printout() and exportColumns() are evaluated only once.
const CertificateType &SicknessCertificateType()
{
    // The health card's bands and values, the fifteen findings in place of its declaration.
    static const CertificateType type{
        .contextTag = QStringLiteral("certificato_malattia"),
        .menuTag = QStringLiteral("certificato_malattia"),
        .objectName = QStringLiteral("frmCertificato_Malattia"),
        .caption = QStringLiteral(" Tavoren - Certificato di malattia per animale da compagnia"),
        .archiveName = SicknessCertificateArchiveName,
        .layout = &SicknessCertificateLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Certificati Malattia"),
        .numberingCaption = QStringLiteral(" Numerazione certificati malattia"),
        .bands = PracticeBands("Certificato n.", clinicalBand()),
        .title = QStringLiteral("CERTIFICATO DI MALATTIA PER ANIMALE DA COMPAGNIA"),
        .declaration = QString(), // no declaration and no signature box
        .declarationEnglish = QString(),
        .required = PracticeRequired(QStringLiteral("certificato")),
        .dateMessage = InvalidDateMessage(QStringLiteral("certificato")),
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaCertificati_Malattia"),
                .caption = QStringLiteral(" Trova certificati di malattia in archivio"),
                .criteria = CertificateSearchCriteria("Certificato n."),
                .listLine = CertificateListLine,
                .printTitle = QStringLiteral("Riepilogo certificati di malattia"),
                .window = SearchWindowOf<TfrmTrovaCertificati_Malattia>,
            },
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpCertificati_Malattia"),
                .caption = QStringLiteral(" Esporta archivio certificati di malattia in Microsoft Excel"),
                .fileName = QStringLiteral("Certificati_Malattia.xls"),
                .sheetName = QStringLiteral("Certificati Malattia"),
                .columns = exportColumns(),
                .helpTitle = QStringLiteral("Esportazione archivio certificati di malattia in Microsoft Excel."),
                .helpData = QStringLiteral("i dati dei certificati di malattia registrati in archivio"),
                .window = ExportWindowOf<TfrmExpCertificati_Malattia>,
            },
        .printName = QStringLiteral("Certificato Malattia"),
        .printout = printout(),
    };
    return type;
}
