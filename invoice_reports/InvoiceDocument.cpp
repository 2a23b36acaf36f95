/*
 * Lays out the pro-forma invoice page as a fixed list of boxes, lines, texts and one picture, then
 * fills the texts and the logo from one invoice. pageObjects gives the objects in drawing order,
 * and the template constructor adds them once. InvoiceDocumentTexts turns the invoice's fields
 * into one text per "txt..." object. FillInvoiceDocument writes those texts and the logo into the
 * template and then prepares it. The article-row names built by rowName must match the names built
 * from the invoice's field names, or those rows stay unfilled.
 */
#include "invoice_reports/InvoiceDocument.h"

#include "common/Maker.h"
#include "common/Text.h"
#include "common/report/PageObjects.h"
#include "common/report/PrintPalette.h"
#include "invoices/InvoiceRecord.h"

#include <optional>
#include <vector>

namespace {

using namespace PageStyle;
using PrintPalette::Lavender;
using PrintPalette::Orange;

// A horizontal line of `width` from (left, top), or a vertical one of `height`.
PageObject across(const char *name, double left, double top, double width)
{
    // A zero height makes the rectangle a horizontal segment; down does the same with a zero
    // width.
    return PageLine(QString::fromLatin1(name), QRectF(left, top, width, 0));
}
PageObject down(const char *name, double left, double top, double height)
{
    return PageLine(QString::fromLatin1(name), QRectF(left, top, 0, height));
}

// The cells of one article row: the card's line edit they print, left, width and alignment.
struct RowCell {
    // The object name's stem; rowName appends the two-digit line number to it.
    const char *stem;
    double left;
    double width;
    int style;
};
// Each cell's left and width equal those of its column heading (titQuant at 4 and 13, titCodice at
// 19 and 39, and so on). Each vertical rule sits 1 mm left of the next cell, e.g. linSepara06 at
// 18 before txtCodice at 19.
constexpr RowCell RowCells[] = {
    {"txtQuant", 4.0, 13.0, Centre},   {"txtCodice", 19.0, 39.0, Plain},       {"txtDesc", 60.0, 75.0, Plain},
    {"txtPrezzo", 137.0, 17.0, Right}, {"txtPercSconto", 156.0, 11.0, Centre}, {"txtImporto", 169.0, 17.2, Right},
};
// Rows start 1 mm below the heading rule linSepara01 at 87.
constexpr double FirstRowTop = 88.0;
// Row n starts at 88 + 5 × (n − 1). Row 30 starts at 233 and, being 4.5 high, ends at 237.5, which
// is 1 mm above the bottom of shpArticoli at 81.5 + 157 = 238.5.
constexpr double RowPitch = 5.0;
// Takes 4.5 of the 5 mm pitch, leaving half a millimetre between rows.
constexpr double CellHeight = 4.5;

// The line is padded with zeros to two digits: ("txtQuant", 3) gives "txtQuant03" and 12 gives
// "txtQuant12". A line of 100 or more would take three digits.
QString rowName(const char *stem, int line)
{
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

// Every object of the page in drawing order: a filled box comes before the texts that stand on it.
std::vector<PageObject> pageObjects()
{
    // Positions are millimetres inside the 10 mm margins, so on an A4 page of 210 × 297 the
    // printable area is 190 × 277. The frame shpGabbia runs from 1 to 189 across and 1 to 276
    // down, sitting 1 mm inside that area.
    std::vector<PageObject> page{
        PageBox("shpGabbia", {1.0, 1.0, 188.0, 275.0}),
        PagePicture("imgLogo", {3.0, 3.0, 77.0, 38.0}),
        PageBox("shpNumFatt", {84.0, 3.0, 103.0, 12.0}, Lavender),
        PageText("txtNumFatt", {87.0, 4.5, 97.0, 4.0}, 9, Bold),
        PageText("txtData", {87.0, 9.5, 97.0, 4.0}, 9),
        PageText("titSpettabile", {84.0, 17.0, 77.0, 5.0}, 8, Plain, "Spettabile"),
        PageText("txtCliente", {84.0, 23.0, 103.0, 4.5}, 9, Bold),
        PageText("txtViaCliente", {84.0, 27.5, 103.0, 4.5}, 9, Bold),
        PageText("txtCittaCliente", {84.0, 32.0, 103.0, 5.0}, 9, Bold),
        PageText("txtIvaCliente", {84.0, 38.0, 103.0, 4.5}, 8, Bold),
        PageText("txtCodFiscCliente", {84.0, 42.5, 103.0, 5.0}, 8, Bold),
        PageText("titRiferimenti", {84.0, 48.0, 100.0, 4.5}, 8, Plain, "Riferimenti:"),
        PageText("txtRiferimenti", {84.0, 52.5, 103.0, 5.0}, 8),
        PageText("txtDitta", {3.0, 46.0, 77.0, 4.5}, 9, Bold),
        PageText("txtViaDitta", {3.0, 50.5, 77.0, 4.5}, 9),
        PageText("txtCittaDitta", {3.0, 55.0, 77.0, 4.5}, 9),
        PageText("txtIvaDitta", {3.0, 59.5, 77.0, 5.0}, 8),
        PageText("txtLibero01", {3.0, 65.0, 77.0, 4.0}, 8),
        PageText("txtLibero02", {3.0, 69.5, 77.0, 4.0}, 8),
        PageBox("shpBanca", {84.0, 58.0, 103.0, 17.0}, Lavender),
        PageText("txtPagamento", {86.0, 60.0, 98.0, 5.0}, 8),
        PageText("txtBanca", {86.0, 65.0, 98.0, 5.0}, 8),
        PageText("txtIban", {86.0, 70.0, 98.0, 5.0}, 8),
        across("linNote", 3.0, 75.0, 81.0),
        PageText("txtNote", {3.0, 76.0, 184.0, 4.0}, 8, Middle),

        // The article table: its frame, headings, rules and thirty rows without lines between them.
        PageBox("shpArticoli", {3.0, 81.5, 184.0, 157.0}),
        PageText("titQuant", {4.0, 82.5, 13.0, 4.0}, 8, Bold | Centre, "Quant."),
        PageText("titCodice", {19.0, 82.5, 39.0, 4.0}, 8, Bold | Centre, "Codice art."),
        PageText("titDesc", {60.0, 82.5, 75.0, 4.0}, 8, Bold | Centre, "Descrizione"),
        PageText("titPrezzo", {137.0, 82.5, 17.0, 4.0}, 8, Bold | Centre, "Prezzo"),
        PageText("titPercSconto", {156.0, 82.5, 11.0, 4.0}, 8, Bold | Centre, "% Sc."),
        PageText("titImporto", {169.0, 82.5, 17.2, 4.0}, 8, Bold | Centre, "Imp. tot."),
        across("linSepara01", 3.0, 87.0, 184.0),
        down("linSepara06", 18.0, 81.5, 157.0),
        down("linSepara05", 59.0, 81.5, 157.0),
        down("linSepara07", 136.0, 81.5, 157.0),
        down("linSepara09", 155.0, 81.5, 157.0),
        down("linSepara08", 168.0, 81.5, 157.0),
    };
    // Rows are appended column by column, all Quant rows before the Codice ones. They come after
    // the table frame and rules, so the texts draw over them.
    for (const RowCell &cell : RowCells)
        for (int line = 1; line <= InvoiceLineCount; ++line)
            page.push_back(PageText(rowName(cell.stem, line),
                                    QRectF(cell.left, FirstRowTop + RowPitch * (line - 1), cell.width, CellHeight), 8,
                                    cell.style));

    // The foot is drawn after the article rows. In the totals strip each caption starts 0.2 mm
    // right of the rule before it (35.2 after linSepara10 at 35), and the values stand below the
    // rule at 244.5.
    const std::vector<PageObject> foot{
        // The totals strip: six cells of a caption over a value.
        PageBox("shpRiepilogo", {3.0, 240.0, 184.0, 9.5}),
        across("linSepara02", 3.0, 244.5, 184.0),
        down("linSepara10", 35.0, 240.0, 9.6),
        down("linSepara11", 57.2, 240.0, 9.6),
        down("linSepara12", 89.6, 240.0, 9.6),
        down("linSepara13", 122.6, 240.0, 9.6),
        down("linSepara14", 155.0, 240.0, 9.6),
        PageText("titTotImponibile", {3.2, 240.1, 31.6, 4.2}, 8, Bold | Centre, "TOT. IMPONIBILE", Lavender),
        PageText("titPercIva", {35.2, 240.1, 21.6, 4.2}, 8, Bold | Centre, "% IVA", Lavender),
        PageText("titTotImposta", {57.4, 240.1, 31.8, 4.2}, 8, Bold | Centre, "TOT. IMPOSTA", Lavender),
        PageText("titTotIva", {89.8, 240.1, 32.4, 4.2}, 8, Bold | Centre, "TOT. IVA INCLUSA", Lavender),
        PageText("titTotEsente", {122.8, 240.1, 31.8, 4.2}, 8, Bold | Centre, "TOT. ESENTE", Lavender),
        PageText("titTotFattura", {155.2, 240.1, 31.8, 4.2}, 8, Bold | Centre, "TOT. DOCUMENTO", Orange),
        PageText("txtTotImponibile", {4.0, 245.4, 29.6, 3.8}, 8, Right),
        PageText("txtPercIva", {35.8, 245.0, 20.5, 3.8}, 8, Centre),
        PageText("txtTotImposta", {58.2, 245.4, 29.6, 3.8}, 8, Right),
        PageText("txtTotIva", {91.0, 245.4, 29.6, 3.8}, 8, Right),
        PageText("txtTotEsente", {123.8, 245.4, 29.6, 3.8}, 8, Right),
        PageText("txtTotFattura", {156.0, 245.4, 29.6, 3.8}, 8, Right | Bold),

        // The box of the six additional texts, two columns of three rows.
        PageBox("shpDatiVeicolo", {3.0, 251.0, 184.0, 17.0}),
        down("linSepara15", 95.0, 251.0, 17.0),
        across("linSepara03", 3.0, 257.0, 184.0),
        across("linSepara04", 3.0, 262.5, 184.0),
        PageText("txtVeicolo", {5.0, 252.0, 88.0, 4.0}, 8),
        PageText("txtMarca", {97.0, 252.0, 88.0, 4.0}, 8),
        PageText("txtColore", {5.0, 258.0, 88.0, 4.0}, 8),
        PageText("txtImmatricolazione", {97.0, 258.0, 88.0, 4.0}, 8),
        PageText("txtAlimentazione", {5.0, 263.4, 88.0, 4.0}, 8),
        PageText("txtTarga", {97.0, 263.4, 88.0, 4.0}, 8),

        // The two notes at the foot; they reach 4 mm into the right margin.
        PageText("titPrivacy", {3.0, 269.0, 191.0, 3.5}, 6, Plain,
                 "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
                 "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."),
        PageText("titConai", {3.0, 272.5, 191.0, 3.2}, 6, Plain,
                 "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente "
                 "al pagamento dei corrispettivi."),
    };
    page.insert(page.end(), foot.begin(), foot.end());
    return page;
}

// `prefix` and the value, or nothing when the value is empty.
QString whenGiven(const QString &prefix, const QString &value) { return value.isEmpty() ? QString() : prefix + value; }

} // namespace

InvoiceReportTemplate::InvoiceReportTemplate() : ReportTemplate(QStringLiteral("Fattura Proforma"))
{
    // These are the template's defaults; FillInvoiceDocument sets the orientation again before
    // each fill.
    orientation = QPageLayout::Portrait;
    margins = QMarginsF(10, 10, 10, 10);
    pdfInfo = {QStringLiteral("Fattura"), QStringLiteral("Fattura"), QStringLiteral("FastReport"),
               MakerName + QStringLiteral(" Software")};
    // Objects are added in the order pageObjects gives, which is the order they are drawn.
    AddPageObjects(*this, pageObjects());
}

QList<InvoiceDocumentText> InvoiceDocumentTexts(const InvoiceTexts &invoice)
{
    // t reads one field of the invoice by its Latin-1 name.
    const auto t = [&invoice](const char *field) { return invoice.value(QString::fromLatin1(field)); };
    // Compound lines join their fields with single blanks, so CapDitta "00100", CittaDitta "Roma"
    // and ProvDitta "RM" give "00100 Roma RM", and empty fields still leave their blanks. Only the
    // client's tax code and VAT number drop their label when empty. Every other label prints even
    // before an empty field, e.g. "IBAN: ".
    QList<InvoiceDocumentText> texts{
        {QStringLiteral("txtNumFatt"), QStringLiteral("Fattura Proforma n. ") + t("NumFatt")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione:  ") + t("Data")},
        {QStringLiteral("txtDitta"), t("Ditta")},
        {QStringLiteral("txtViaDitta"), t("ViaDitta")},
        {QStringLiteral("txtCittaDitta"), t("CapDitta") + u' ' + t("CittaDitta") + u' ' + t("ProvDitta")},
        {QStringLiteral("txtIvaDitta"),
         QStringLiteral("P.IVA: ") + t("IvaDitta") + QStringLiteral("  C.F. ") + t("CodFiscDitta")},
        {QStringLiteral("txtLibero01"), t("Libero01")},
        {QStringLiteral("txtLibero02"), t("Libero02")},
        {QStringLiteral("txtCliente"), t("Cliente")},
        {QStringLiteral("txtViaCliente"), t("ViaCliente")},
        {QStringLiteral("txtCittaCliente"), t("CapCliente") + u' ' + t("CittaCliente") + u' ' + t("ProvCliente")},
        {QStringLiteral("txtCodFiscCliente"), whenGiven(QStringLiteral("C.F. "), t("CodFiscCliente"))},
        {QStringLiteral("txtIvaCliente"), whenGiven(QStringLiteral("P.IVA: "), t("IvaCliente"))},
        {QStringLiteral("txtRiferimenti"), t("Riferimenti")},
        {QStringLiteral("txtPagamento"), QStringLiteral("Pagamento: ") + t("Pagamento")},
        {QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio: ") + t("Banca")},
        {QStringLiteral("txtIban"), QStringLiteral("IBAN: ") + t("Iban")},
        {QStringLiteral("txtNote"), QStringLiteral("Note: ") + t("Note")},
    };
    // Row NN always takes line NN of the invoice: empty lines stay as empty rows. Each object is
    // named "txt" and its field.
    const auto each = [&texts, &invoice](const QString &field) {
        // The object name is "txt" followed by the field name. The article cells are therefore
        // filled only when InvoiceLineField(column, line) gives the same form as rowName, e.g.
        // "Quant03" for "txtQuant03".
        texts.append({QStringLiteral("txt") + field, invoice.value(field)});
    };
    // Cells follow the same column-by-column order in which pageObjects builds them.
    for (const char *column : {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"})
        for (int line = 1; line <= InvoiceLineCount; ++line)
            each(InvoiceLineField(column, line));
    // The six totals go in as stored, to the objects of the same name in the totals strip.
    for (const char *total : {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
        each(QString::fromLatin1(total));
    // These six objects print captions unrelated to their field names: Veicolo is printed after
    // "Animale:", Marca after "Sconti applicati:", and so on.
    texts += QList<InvoiceDocumentText>{
        {QStringLiteral("txtVeicolo"), QStringLiteral("Animale:  ") + t("Veicolo")},
        {QStringLiteral("txtMarca"), QStringLiteral("Sconti applicati:  ") + t("Marca")},
        {QStringLiteral("txtColore"), QStringLiteral("Totale terapia:  ") + t("Colore")},
        {QStringLiteral("txtImmatricolazione"), QStringLiteral("Rateazione:  ") + t("Immatricolazione")},
        {QStringLiteral("txtAlimentazione"), QStringLiteral("Stato pagamenti:  ") + t("Alimentazione")},
        {QStringLiteral("txtTarga"), QStringLiteral("Interessi di mora:  ") + t("Targa")},
    };
    return texts;
}

PreparedReport FillInvoiceDocument(InvoiceReportTemplate &report, const QImage &logo, const InvoiceTexts &invoice)
{
    // Set again on every fill, so a template whose orientation was changed after construction
    // prints portrait once more.
    report.orientation = QPageLayout::Portrait;
    // The picture is assigned on every fill, replacing the logo from the previous fill.
    report.find<ReportPicture>(QStringLiteral("imgLogo")).picture = logo;
    // Every object named in the list is given its new text, so none of these objects keeps text
    // from the previous invoice.
    for (const InvoiceDocumentText &filled : InvoiceDocumentTexts(invoice))
        report.find<ReportText>(filled.object).setValue(filled.text);
    // prepare runs only after the logo and every text are in place.
    return report.prepare();
}
